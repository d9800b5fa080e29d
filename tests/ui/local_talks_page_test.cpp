// The local talks page on Qt, in a window of its own as the sheet's tab would hold it:
// the rows under their headings, a speaker chosen through the picker, the confirmation
// columns ticked by clicks on their brackets, a swap by clicking the target row, and the
// keyboard moving the selection. With AMBON_SCREENSHOT_DIR set it saves what it shows.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "reference/talk_catalogue.h"
#include "schedule/local_talks_page.h"
#include "schedule/speaker_picker.h"
#include "support/picker_fixture.h"
#include "ui/schedule/local_talks_page_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using ui::findControl;
using P = LocalTalksPage;

namespace {

template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

bool activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

void shoot(QWidget* w, const char* name) {
    const QString folder = qEnvironmentVariable("AMBON_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    // Lets the layout settle after the last change of shown controls.
    QTest::qWait(100);
    w->grab().save(folder + "/" + name + ".png");
}

// A few weeks planned around the picker world's brothers.
struct World : test::PickerFixture {
    World() {
        startPickerWorld();
        doc->talks().talk(4).title = "Wat is liefde?";
        doc->talks().talk(11).title = "Hoe je kunt leven in een verdeelde wereld";
        plan(0, 5, Jan, Assen);
        week(sheet).askedStamp = static_cast<std::int16_t>(sheet);
        week(sheet).confirmedStamp = static_cast<std::int16_t>(sheet);
        plan(1, 12, Kees, Emmen);
        unavailable(Kees, sheet + 1);
        week(sheet + 2).flags |= WeekRecord::kAssembly;
        plan(3, 7, Piet, Hoorn);
        week(sheet + 3).chairmanId = Piet;
        week(sheet + 5).flags |= WeekRecord::kCircuitVisit;
    }
    void plan(int row, int talk, std::int16_t speaker, std::int16_t cong) {
        WeekRecord& w = week(sheet + row);
        w.talkNo = static_cast<std::uint16_t>(talk);
        w.speakerId = speaker;
        w.speakerCongId = cong;
    }
    const WeekRecord& row(int r) const { return doc->getWeek(sheet - 1 + r); }
};

// The point of a row at a column given in dialog units (the columns stretch with the
// list's width, so the page says where they are).
QPoint at(const ui::LocalTalksPageWidget* widget, QListWidget* list, int row, int units) {
    const QRect r = list->visualItemRect(list->item(row));
    return {r.left() + widget->viewportXAt(units) + 2, r.center().y()};
}

}  // namespace

class LocalTalksPageTest : public QObject {
    Q_OBJECT

private slots:
    void showsAndPlansWeeks();
};

void LocalTalksPageTest::showsAndPlansWeeks() {
    World w;
    P page(*w.doc, w.tp.platform);
    page.initialise();
    QWidget window;
    window.setWindowTitle(QString::fromStdString(page.caption()));
    auto* widget = new ui::LocalTalksPageWidget(page, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(widget);
    window.resize(window.sizeHint().width(), 640);
    QVERIFY(activate(&window));

    auto* list = control<QListWidget>(widget, P::List);
    QCOMPARE(list->count(), 26);
    // The first week lacking a talk or a speaker, past the assembly: row 4.
    QCOMPARE(list->currentRow(), 4);
    QCOMPARE(list->item(1)->text(),
             QString::fromStdString(w.doc->dateText(w.sheet + 1, 26)) +
                 QStringLiteral("\t12\t* Kees Visser\tEmmen\t[\t]\t[\t]\t[\t]"));
    QVERIFY(control<QLabel>(widget, P::UnavailableLegend)->isVisible());
    QVERIFY(control<QLabel>(widget, P::ConflictLegend)->isVisible());
    // The column after "[ X" stays at its own tab stop: the closing bracket fits.
    QVERIFY(list->fontMetrics().horizontalAdvance(QStringLiteral("[ X")) <
            ui::dialogUnitsToPixels(list, P::kTabStops[4] - P::kTabStops[3]));
    shoot(&window, "local_talks_start");

    // The selected week's date and an empty plan.
    QCOMPARE(control<QLabel>(widget, P::Date)->text(),
             QString::fromStdString(w.doc->dateText(w.sheet + 4, 24)));
    QVERIFY(!control<QPushButton>(widget, P::ClearOrCancel)->isVisible());

    // Speaker chosen through the picker.
    w.tp.screens.onSpeakerPicker = [&](SpeakerPicker& picker) {
        for (std::size_t r = 0; r < picker.rowBrothers().size(); ++r)
            if (w.doc->brothers().entry(picker.rowBrothers()[r]).brotherId == w.Anton)
                picker.selectRow(static_cast<int>(r));
        picker.ok();
        return picker.accepted();
    };
    QTest::mouseClick(control<QPushButton>(widget, P::ChooseSpeaker), Qt::LeftButton);
    QCOMPARE(w.row(4).speakerId, w.Anton);
    QVERIFY(list->item(4)->text().contains(QStringLiteral("\tAnton Zwart\tAssen\t")));
    QCOMPARE(widget->focusWidget(), list);
    QCOMPARE(ui::plainCaption(control<QPushButton>(widget, P::ClearOrCancel)->text()),
             QStringLiteral("Maak selectie ongedaan"));

    // "Gevraagd", then "Herinnering" of row 4 by clicks on their brackets.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(widget, list, 4, 320));
    QCOMPARE(w.row(4).askedStamp, w.sheet);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(widget, list, 4, 400));
    QCOMPARE(w.row(4).remindedStamp, w.sheet);
    QVERIFY(list->item(4)->text().endsWith(QStringLiteral("[ X\t]\t[\t]\t[ X\t]")));
    // A click on the name ticks nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(widget, list, 4, 120));
    QCOMPARE(w.row(4).confirmedStamp, 0);

    // Swap Jan's week (row 0) with row 6 by clicking it; the assembly in between is no target.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(widget, list, 0, 120));
    auto* swap = control<QPushButton>(widget, P::CongregationOrSwap);
    QCOMPARE(ui::plainCaption(swap->text()), QStringLiteral("Wissel"));
    QTest::mouseClick(swap, Qt::LeftButton);
    auto* prompt = control<QLabel>(widget, P::SwapPrompt);
    QVERIFY(prompt->isVisible());
    QCOMPARE(prompt->text(),
             QStringLiteral("Selecteer een spreker om te ruilen met Jan Bakker of -> "));
    QVERIFY(!control<QPushButton>(widget, P::ChooseTalk)->isVisible());
    QCOMPARE(ui::plainCaption(control<QPushButton>(widget, P::ClearOrCancel)->text()),
             QStringLiteral("Annuleer wissel"));
    shoot(&window, "local_talks_swap");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(widget, list, 2, 120));
    QCOMPARE(page.swapSource(), w.sheet - 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at(widget, list, 6, 120));
    QCOMPARE(page.swapSource(), 0);
    QCOMPARE(w.row(6).speakerId, w.Jan);
    QCOMPARE(w.row(6).askedStamp, 0);
    QCOMPARE(w.row(0).speakerId, 0);
    QVERIFY(!prompt->isVisible());
    QCOMPARE(list->currentRow(), 6);
    QVERIFY(list->item(6)->text().contains(QStringLiteral("\t5\tJan Bakker\tAssen\t[\t]")));

    // The keyboard moves the selection, and the labels follow.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(page.selectedRow(), 5);
    QVERIFY(!control<QPushButton>(widget, P::ChooseSpeaker)->isVisible());
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(page.selectedRow(), 3);
    QCOMPARE(control<QLabel>(widget, P::Title)->text(),
             QString::fromStdString(talkText(*w.doc, 7, kTalkWithNumber)));
    QVERIFY(control<QLabel>(widget, P::Title)->text().endsWith(QStringLiteral(" ( 7 ) ")));
    QVERIFY(control<QLabel>(widget, P::ConflictLegend)->text().endsWith("Voorzitter - Spreker"));
    shoot(&window, "local_talks_conflict");

    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(page.selectedRow(), 1);
    QVERIFY(control<QPushButton>(widget, P::Availability)->isVisible());
    QCOMPARE(ui::plainCaption(control<QPushButton>(widget, P::Availability)->text()),
             QStringLiteral("Toon beschikbaarheid - Kees Visser"));
    QVERIFY(!control<QLabel>(widget, P::UnavailableLegend)->isVisible());
    QCOMPARE(control<QLabel>(widget, P::Title)->text(),
             QStringLiteral("Hoe je kunt leven in een verdeelde wereld ( 12 ) "));
    shoot(&window, "local_talks_unavailable");
}

QTEST_MAIN(LocalTalksPageTest)
#include "local_talks_page_test.moc"
