// The two history screens on Qt, driven by control id: the talk history chooses a talk,
// shows its weeks and opens the speaker history from button 3; the speaker history
// filters by circuit and congregation from the keyboard and shows a row's talk and
// place; the picker returns its week on Enter.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "reference/speaker_history_dialog.h"
#include "reference/talk_history_dialog.h"
#include "support/brother_fixture.h"
#include "ui/reference/speaker_history_dialog_widget.h"
#include "ui/reference/talk_history_dialog_widget.h"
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

void clickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

bool activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

int rowWithText(QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text) return i;
    return -1;
}

// The standard brothers with circuits, and a few planned weeks around the sheet.
struct World : BrotherFixture {
    int s = 0;
    World() {
        writeStandardWorld();
        writeCongregations({test::congregation("Assen", Assen, 30001),
                            test::congregation("Emmen", Emmen, 30001),
                            test::congregation("Hoorn", Hoorn, 30002)});
        writeCircuits({{"Noord", 30001}, {"Zuid", 30002}});
        start();
        s = doc->sheetWeek();
        doc->talks().talk(4).title = "Wat is liefde?";
        plan(s, Kees, 5, Assen);
        plan(s - 10, Kees, 5, Assen);
        plan(s - 3, Piet, 7, Emmen);
        // Jan goes out in the week before the sheet's first week (index s - 2).
        WeekRecord& w = week(s - 1);
        w.outSpeakerId[1] = Jan;
        w.outCongId[1] = Hoorn;
        w.outTalkNo[1] = 5;
    }
    void plan(int index, std::int16_t speaker, int talk, std::int16_t cong) {
        WeekRecord& w = week(index + 1);
        w.speakerId = speaker;
        w.talkNo = static_cast<std::uint16_t>(talk);
        w.speakerCongId = cong;
    }
};

}  // namespace

class HistoryScreensTest : public QObject {
    Q_OBJECT

private slots:
    void talkHistoryOpensTheSpeakerHistory();
    void speakerHistoryFiltersFromTheKeyboard();
    void pickerReturnsTheWeekOnEnter();
};

void HistoryScreensTest::talkHistoryOpensTheSpeakerHistory() {
    World w;
    using T = TalkHistoryDialog;
    T model(*w.doc, w.tp.platform, 0, false, false, false);
    ui::TalkHistoryDialogWidget dialog(model, nullptr);
    QVERIFY(activate(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Geschiedenis Lokale Lezingen"));
    QCOMPARE(control<QLabel>(&dialog, T::TalksLabel)->text(), QStringLiteral("Lezing"));
    QVERIFY(!control<QComboBox>(&dialog, T::SpeakerCombo)->isVisible());
    QVERIFY(!control<QPushButton>(&dialog, T::Ok)->isVisible());
    auto* talks = control<QListWidget>(&dialog, T::TalkList);
    auto* history = control<QListWidget>(&dialog, T::History);
    QCOMPARE(dialog.focusWidget(), talks);
    QCOMPARE(talks->item(0)->text(), QStringLiteral("Allen"));
    QCOMPARE(history->count(), 3);
    QVERIFY(history->item(0)->text().contains(QStringLiteral("\tKees Visser ( 5 )\tAssen")));

    // Talk 5 from the talk list: Kees twice, so button 3 offers his history.
    clickRow(talks, rowWithText(talks, QStringLiteral("5")));
    QCOMPARE(history->count(), 2);
    QCOMPARE(control<QLabel>(&dialog, T::TalkLabel)->text(),
             QStringLiteral("Wat is liefde? ( 5 ) "));
    auto* three = control<QPushButton>(&dialog, T::ShowHistory);
    QVERIFY(three->isVisible());
    QCOMPARE(ui::plainCaption(three->text()), QStringLiteral("Toon geschiedenis - Kees Visser"));

    bool shown = false;
    w.tp.screens.onSpeakerHistoryDialog = [&](SpeakerHistoryDialog& m) {
        ui::SpeakerHistoryDialogWidget speaker(m, nullptr);
        if (!activate(&speaker)) return false;
        if (speaker.windowTitle() != QStringLiteral("Geschiedenis - Kees Visser - Assen"))
            return false;
        auto* rows = control<QListWidget>(&speaker, SpeakerHistoryDialog::History);
        if (rows->count() != 2) return false;
        // Escape closes it.
        QTest::keyClick(&speaker, Qt::Key_Escape);
        shown = !speaker.isVisible();
        return false;
    };
    QTest::mouseClick(three, Qt::LeftButton);
    QVERIFY(shown);
    QCOMPARE(w.tp.screens.opened, std::vector<std::string>{"SpeakerHistoryDialog"});

    // Back on "Allen": Piet's single talk gives no button.
    clickRow(talks, 0);
    QVERIFY(history->item(1)->text().contains(QStringLiteral("Piet Smit ( 7 )")));
    clickRow(history, 1);
    QVERIFY(!three->isVisible());

    QTest::mouseClick(control<QPushButton>(&dialog, T::Close), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void HistoryScreensTest::speakerHistoryFiltersFromTheKeyboard() {
    World w;
    using S = SpeakerHistoryDialog;
    S model(*w.doc, w.tp.platform, static_cast<int>(w.indexOf(BrotherFixture::Jan)));
    ui::SpeakerHistoryDialogWidget dialog(model, nullptr);
    QVERIFY(activate(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Geschiedenis - Jan Bakker - Assen"));
    auto* brothers = control<QListWidget>(&dialog, S::BrotherList);
    QCOMPARE(dialog.focusWidget(), brothers);
    QCOMPARE(brothers->currentRow(), 0);

    // Jan went out once: the row, its talk and where he went.
    auto* history = control<QListWidget>(&dialog, S::History);
    QCOMPARE(history->count(), 1);
    QVERIFY(history->item(0)->text().endsWith(QStringLiteral("  ( Outgoing )\t5")));
    QVERIFY(control<QLabel>(&dialog, S::TalkLabel)
                ->text()
                .endsWith(QStringLiteral(" - Wat is liefde? ( 5 ) ")));
    QCOMPARE(control<QLabel>(&dialog, S::PlaceLabel)->text(), QStringLiteral("in Hoorn"));

    // Down in the brother list moves to Bert, then Piet by his first letter.
    QTest::keyClick(brothers, Qt::Key_Down);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Geschiedenis - Bert de Vries - Assen"));
    QTest::keyClick(brothers, Qt::Key_S);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Geschiedenis - Piet Smit - Emmen"));
    QCOMPARE(history->count(), 1);
    QCOMPARE(control<QLabel>(&dialog, S::PlaceLabel)->text(), QString());

    // The circuit combo from the keyboard: Noord, then Zuid (no brothers at all).
    auto* circuits = control<QComboBox>(&dialog, S::CircuitCombo);
    auto* congs = control<QComboBox>(&dialog, S::CongregationCombo);
    circuits->setFocus();
    QTest::keyClick(circuits, Qt::Key_Down);
    QCOMPARE(circuits->currentText(), QStringLiteral("Noord"));
    QCOMPARE(congs->itemText(0), QStringLiteral("2 Gemeenten in kring Noord"));
    QCOMPARE(brothers->count(), 4);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Geschiedenis - Jan Bakker - Assen"));
    QTest::keyClick(circuits, Qt::Key_Down);
    QCOMPARE(brothers->count(), 0);
    QCOMPARE(history->count(), 0);

    // Back to all circuits, then the own congregation lists Henk (no talks) too.
    QTest::keyClick(circuits, Qt::Key_Home);
    QCOMPARE(circuits->currentIndex(), 0);
    QCOMPARE(brothers->count(), 5);
    congs->setFocus();
    QTest::keyClick(congs, Qt::Key_Down);
    QCOMPARE(congs->currentText(), QStringLiteral("Assen"));
    QVERIFY(rowWithText(brothers, QStringLiteral("Mol, Henk")) >= 0);

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void HistoryScreensTest::pickerReturnsTheWeekOnEnter() {
    World w;
    using T = TalkHistoryDialog;
    T model(*w.doc, w.tp.platform, 0, false, true, true);
    ui::TalkHistoryDialogWidget dialog(model, nullptr);
    QVERIFY(activate(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Selecteer Spreker"));
    QVERIFY(!control<QListWidget>(&dialog, T::TalkList)->isVisible());
    QVERIFY(!control<QLabel>(&dialog, T::TalksLabel)->isVisible());
    QVERIFY(control<QPushButton>(&dialog, T::Ok)->isVisible());
    auto* history = control<QListWidget>(&dialog, T::History);
    QCOMPARE(dialog.focusWidget(), history);
    // Only the sheet's own week is in the picker's range.
    QCOMPARE(history->count(), 1);
    QTest::keyClick(history, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model.chosenValue(), w.s);
}

QTEST_MAIN(HistoryScreensTest)
#include "history_screens_test.moc"
