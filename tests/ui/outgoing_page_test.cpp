// The outgoing speakers page on Qt, driven by control id in a window of its own: the
// rows and legends of a small plan, a click on a week and on a speaker, adding a speaker
// through the brother list, and a swap between two weeks. With AMBON_SCREENSHOTS set to
// a folder, the page is saved there as PNG files at each step.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "reference/brother_list_dialog.h"
#include "schedule/outgoing_page.h"
#include "support/brother_fixture.h"
#include "ui/schedule/outgoing_page_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using test::BrotherFixture;
using ui::findControl;
using B = BrotherFixture;

namespace {

template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

void shoot(QWidget* w, const char* name) {
    const QByteArray folder = qgetenv("AMBON_SCREENSHOTS");
    if (folder.isEmpty()) return;
    w->grab().save(QString::fromLocal8Bit(folder) + "/" + name + ".png");
}

// Every part of its text shows inside the widget, in one line per line of text.
bool textFits(const QWidget* w, const QString& text) {
    const QFontMetrics m(w->font());
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, m.horizontalAdvance(line));
    return widest <= w->width();
}

// The standard brothers; Jan goes out in the sheet's first week and Kees (talk 7, with a
// long title), chairman there too, in the third; an assembly in the fifth week, a circuit overseer
// in the sixth.
struct World : BrotherFixture {
    int sheet = 0;
    World() {
        writeStandardWorld();
        start();
        // A title as long as they come.
        doc->talks().talk(6).title =
            "Hoe kunt u werkelijk gelukkig worden in een wereld vol problemen en zorgen?";
        sheet = doc->sheetWeek();
        WeekRecord& first = week(sheet);
        first.outSpeakerId[0] = Jan;
        first.outCongId[0] = Emmen;
        first.outTalkNo[0] = 5;
        WeekRecord& third = week(sheet + 2);
        third.outSpeakerId[0] = Kees;
        third.outCongId[0] = Hoorn;
        third.outTalkNo[0] = 7;
        third.chairmanId = Kees;
        week(sheet + 4).flags |= WeekRecord::kAssembly;
        week(sheet + 5).flags |= WeekRecord::kCircuitVisit;
        doc->unavailability().addUnavailable(Jan, sheet + 3, doc->todayWeek());
    }
};

}  // namespace

class OutgoingPageScreenTest : public QObject {
    Q_OBJECT

private slots:
    void plansOutgoingSpeakersByControlId();
};

void OutgoingPageScreenTest::plansOutgoingSpeakersByControlId() {
    World w;
    using C = CSched;
    C model(*w.doc, w.tp.platform);
    model.initialise();
    QWidget window;
    window.setWindowTitle(QString::fromStdString(model.caption()));
    auto* page = new ui::CSchedWidget(model, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    shoot(&window, "outgoing_initial");

    auto* weeks = control<QListWidget>(page, C::Weeks);
    QCOMPARE(weeks->count(), 26);
    QCOMPARE(weeks->currentRow(), 1);
    QCOMPARE(weeks->item(2)->text(), QString::fromStdString(w.doc->dateText(w.sheet + 2, 26)) +
                                         QStringLiteral("\t7\t# Kees Visser\tHoorn"));
    QCOMPARE(weeks->item(4)->text().section('\t', 2, 2), QStringLiteral("Assembly"));
    auto* conflict = control<QLabel>(page, C::Conflict);
    QVERIFY(conflict->isVisible());
    QCOMPARE(conflict->text(), QStringLiteral("# Schema Conflict"));
    QVERIFY(!control<QLabel>(page, C::UnavailableLegend)->isVisible());
    auto* add = control<QPushButton>(page, C::Add);
    QVERIFY(add->isVisible());
    QVERIFY(!control<QPushButton>(page, C::Remove)->isVisible());

    // A click on Kees's week: his conflict is spelt out over three lines that fit.
    QTest::mouseClick(weeks->viewport(), Qt::LeftButton, {},
                      weeks->visualItemRect(weeks->item(2)).center());
    QCOMPARE(model.selectedRow(), 2);
    QVERIFY(
        conflict->text().endsWith(QStringLiteral("\nKees Visser\nVoorzitter - Uitzendspreker")));
    QVERIFY(textFits(conflict, conflict->text()));
    auto* speakers = control<QListWidget>(page, C::Slots);
    QCOMPARE(speakers->count(), 1);
    QCOMPARE(speakers->item(0)->text(), QStringLiteral("Kees Visser"));
    auto* talk = control<QPushButton>(page, C::SlotTalk);
    QVERIFY(talk->isVisible());
    QVERIFY(ui::plainCaption(talk->text()).startsWith(QStringLiteral("Lezing - ")));
    QCOMPARE(ui::plainCaption(control<QPushButton>(page, C::SlotCongregation)->text()),
             QStringLiteral("Hoorn"));
    QCOMPARE(page->focusWidget(), weeks);
    shoot(&window, "outgoing_conflict");

    // The keyboard: down to the week Jan cannot serve in; he is added there.
    QTest::keyClick(weeks, Qt::Key_Down);
    QCOMPARE(model.selectedRow(), 3);
    w.tp.screens.onBrotherListDialog = [](BrotherListDialog& list) {
        list.selectBrother(B::Jan);
        list.ok();
        return list.accepted();
    };
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(speakers->count(), 1);
    QCOMPARE(weeks->item(3)->text().section('\t', 2, 2), QStringLiteral("* Jan Bakker"));
    auto* availability = control<QPushButton>(page, C::Availability);
    QVERIFY(availability->isVisible());
    QCOMPARE(ui::plainCaption(availability->text()),
             QStringLiteral("Toon beschikbaarheid - Jan Bakker"));
    QVERIFY(!control<QLabel>(page, C::UnavailableLegend)->isVisible());
    QCOMPARE(page->focusWidget(), weeks);

    // A swap: Jan of the first week with Kees of the third.
    QTest::mouseClick(weeks->viewport(), Qt::LeftButton, {},
                      weeks->visualItemRect(weeks->item(0)).center());
    auto* swap = control<QPushButton>(page, C::Swap);
    QCOMPARE(ui::plainCaption(swap->text()), QStringLiteral("Wissel"));
    QTest::mouseClick(swap, Qt::LeftButton);
    QCOMPARE(ui::plainCaption(swap->text()), QStringLiteral("Annuleer wissel"));
    auto* prompt = control<QLabel>(page, C::SwapPrompt);
    QVERIFY(prompt->isVisible());
    QVERIFY(!add->isVisible());
    QTest::mouseClick(weeks->viewport(), Qt::LeftButton, {},
                      weeks->visualItemRect(weeks->item(2)).center());
    QCOMPARE(speakers->count(), 2);
    QCOMPARE(speakers->item(1)->text(), QStringLiteral(" +..."));
    auto* doSwap = control<QPushButton>(page, C::DoSwap);
    QVERIFY(doSwap->isVisible());
    QVERIFY(ui::plainCaption(doSwap->text()).contains(QStringLiteral(" <-> Kees Visser (")));
    shoot(&window, "outgoing_swap");
    QTest::mouseClick(doSwap, Qt::LeftButton);
    QVERIFY(!doSwap->isVisible());
    QVERIFY(!prompt->isVisible());
    QCOMPARE(weeks->item(0)->text().section('\t', 1), QStringLiteral("7\tKees Visser\tHoorn"));
    QCOMPARE(weeks->item(2)->text().section('\t', 1), QStringLiteral("5\tJan Bakker\tEmmen"));
    QCOMPARE(w.doc->getWeek(w.sheet - 1).outSpeakerId[0], std::int16_t{B::Kees});

    // The circuit overseer's week takes no new speaker.
    QTest::mouseClick(weeks->viewport(), Qt::LeftButton, {},
                      weeks->visualItemRect(weeks->item(5)).center());
    QVERIFY(!add->isVisible());
    QCOMPARE(weeks->item(5)->text().section('\t', 2, 2), QStringLiteral("KO Bezoek"));
    shoot(&window, "outgoing_after");
}

QTEST_MAIN(OutgoingPageScreenTest)
#include "outgoing_page_test.moc"
