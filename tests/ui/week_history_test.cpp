// The week history editor on Qt, driven by control id: it opens on the week before
// today with the combo focused, a speaker chosen through the brother list shows on his
// button, the outgoing slots follow the spin, the keyboard moves to the next week
// (writing the changed week back), and OK writes "history.dat".
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "reference/brother_list_dialog.h"
#include "schedule/week_history_dialog.h"
#include "support/brother_fixture.h"
#include "ui/schedule/week_history_dialog_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using test::BrotherFixture;
using ui::findControl;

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

// The standard brothers; Jan and Kees go out in the week before today.
struct World : BrotherFixture {
    int today = 0;
    World() {
        writeStandardWorld();
        start();
        doc->settings().planReaders = 0;
        doc->settings().planHospitality = 1;
        today = doc->todayWeek();
        WeekRecord& w = week(today - 1);
        w.outSpeakerId[0] = Jan;
        w.outCongId[0] = Emmen;
        w.outSpeakerId[1] = Kees;
        w.outCongId[1] = Hoorn;
    }
};

}  // namespace

class WeekHistoryScreenTest : public QObject {
    Q_OBJECT

private slots:
    void editsAWeekByControlId();
};

void WeekHistoryScreenTest::editsAWeekByControlId() {
    World w;
    using C = WeekHistoryDialog;
    C model(*w.doc, w.tp.platform);
    ui::WeekHistoryDialogWidget dialog(model, nullptr);
    QVERIFY(activate(&dialog));

    const QString before = QString::fromStdString(w.doc->dateText(w.today - 1, 26));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Assen - ") + before);
    auto* weeks = control<QComboBox>(&dialog, C::Weeks);
    QCOMPARE(dialog.focusWidget(), weeks);
    QCOMPARE(weeks->currentText(), before);
    QCOMPARE(weeks->itemText(weeks->count() - 1),
             QString::fromStdString(w.doc->dateText(w.today + 30, 26)));
    QVERIFY(!control<QPushButton>(&dialog, C::Reader)->isVisible());
    QVERIFY(control<QPushButton>(&dialog, C::Hospitality)->isVisible());
    QVERIFY(control<QPushButton>(&dialog, C::Clear)->isVisible());

    // The outgoing slots: two names, the spin moves to Kees and his congregation.
    auto* outgoing = control<QListWidget>(&dialog, C::Slots);
    QCOMPARE(outgoing->count(), 2);
    QCOMPARE(outgoing->item(0)->text(), QStringLiteral("Jan Bakker"));
    QCOMPARE(outgoing->currentRow(), 0);
    auto* congregation = control<QPushButton>(&dialog, C::SlotCongregation);
    QCOMPARE(ui::plainCaption(congregation->text()), QStringLiteral("Emmen"));
    auto* spin = control<QWidget>(&dialog, C::Spin);
    QVERIFY(spin->isVisible());
    QTest::mouseClick(spin->findChild<QToolButton*>(QStringLiteral("down")), Qt::LeftButton);
    QCOMPARE(outgoing->currentRow(), 1);
    QCOMPARE(ui::plainCaption(congregation->text()), QStringLiteral("Hoorn"));

    // A speaker through the brother list.
    w.tp.screens.onBrotherListDialog = [](BrotherListDialog& list) {
        if (list.options().role != BrotherListDialog::kSpeaker) return false;
        list.selectBrother(BrotherFixture::Piet);
        list.ok();
        return list.accepted();
    };
    auto* speaker = control<QPushButton>(&dialog, C::Speaker);
    QCOMPARE(ui::plainCaption(speaker->text()), QStringLiteral("Spreker"));
    QTest::mouseClick(speaker, Qt::LeftButton);
    QCOMPARE(ui::plainCaption(speaker->text()), QStringLiteral("Spreker - Piet Smit"));
    QCOMPARE(dialog.focusWidget(), weeks);

    // Down on the combo leaves the week: it goes back into the table.
    QTest::keyClick(weeks, Qt::Key_Down);
    QCOMPARE(weeks->currentIndex(), model.position());
    QCOMPARE(model.weekIndexOf(model.position()), w.today - 1);
    QCOMPARE(ui::plainCaption(speaker->text()), QStringLiteral("Spreker"));
    QCOMPARE(outgoing->count(), 0);
    QVERIFY(!congregation->isVisible());
    QVERIFY(!spin->isVisible());
    QCOMPARE(w.doc->getWeek(w.today - 2).speakerId, std::int16_t{BrotherFixture::Piet});

    // "Vorige" goes back to it; OK writes the file.
    QTest::mouseClick(control<QPushButton>(&dialog, C::Previous), Qt::LeftButton);
    QCOMPARE(weeks->currentText(), before);
    QCOMPARE(ui::plainCaption(speaker->text()), QStringLiteral("Spreker - Piet Smit"));
    QTest::mouseClick(control<QPushButton>(&dialog, C::Ok), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const auto disk = w.weeksOnDisk();
    bool found = false;
    for (const auto& r : disk)
        if (r.week == w.today - 1) found = r.speakerId == BrotherFixture::Piet;
    QVERIFY(found);
}

QTEST_MAIN(WeekHistoryScreenTest)
#include "week_history_test.moc"
