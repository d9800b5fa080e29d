// The three pickers on Qt, driven by control id: the talk picker's hover details,
// filters and both modes; the speaker picker's combos, refusal and its talk button
// opening the talk picker; the congregation picker handing over to the speaker picker.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "reference/talk_history_dialog.h"
#include "schedule/congregation_picker.h"
#include "schedule/speaker_picker.h"
#include "schedule/talk_picker.h"
#include "support/picker_fixture.h"
#include "ui/schedule/congregation_picker_widget.h"
#include "ui/schedule/speaker_picker_widget.h"
#include "ui/schedule/talk_picker_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using ui::findControl;

namespace {

// Looks a child widget of type W up by its control id and aborts the whole run with qFatal if it
// is missing, so every caller can dereference the result without a null check.
template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

// Any button type works here because the lookup goes through the common QAbstractButton base.
void click(QWidget* parent, int id) {
    QTest::mouseClick(control<QAbstractButton>(parent, id), Qt::LeftButton);
}

// Scrolling comes first because the rectangle of a row outside the viewport would send the click
// to a point that hits nothing; the click then lands on the row's centre in viewport coordinates.
void clickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// A real double click: press and release, then the double-click event.
void doubleClickRow(QListWidget* list, int row) {
    // The single click before it selects the row and makes it current, so the double-click event
    // reaches a row that is already chosen.
    clickRow(list, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualItemRect(list->item(row)).center());
}

// Returns the first row whose text matches exactly, or -1 when no row does.
int rowWithText(QListWidget* list, const QString& text) {
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text() == text) return r;
    return -1;
}

// A prefix match, for rows that carry trailing columns after the name; -1 when no row matches.
int rowStartingWith(QListWidget* list, const QString& text) {
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text().startsWith(text)) return r;
    return -1;
}

// Lets QCOMPARE compare two QStrings, so a failure prints both texts readably.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

// Each slot builds its own PickerFixture world, so the tests share no document state; nested
// dialogs are replaced through the fixture's screen hooks, which receive the model and return
// whether it was accepted.
class PickerScreensTest : public QObject {
    Q_OBJECT

private slots:
    void talkPickerHoversFiltersAndChooses() {
        test::PickerFixture world;
        CAmbDoc& doc = world.startPickerWorld();
        TalkPickerOptions o;
        o.caption = "Week - Kees Visser";
        o.brotherId = test::PickerFixture::Kees;
        o.talkNo = 5;
        // The options are read when the model is built, so they must be complete before this line;
        // the widget then only reflects the model's state.
        TalkPicker model(doc, world.tp.platform, o);
        ui::TalkPickerWidget w(model, nullptr);
        w.show();
        // Mouse positions computed later from item rectangles are only valid once the window is
        // actually exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Week - Kees Visser"));

        auto* list = control<QListWidget>(&w, TalkPicker::SingleList);
        QVERIFY(list->isVisible());
        QVERIFY(!control<QListWidget>(&w, TalkPicker::SetList)->isVisible());
        // With the fixture there are two talks, and the preset talk 5 is current at row 0.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QStringLiteral("  12"));
        QCOMPARE(list->currentRow(), 0);
        auto* title = control<QLabel>(&w, TalkPicker::Title);
        auto* speaker = control<QLabel>(&w, TalkPicker::LastSpeaker);
        auto* history = control<QPushButton>(&w, TalkPicker::History);
        QCOMPARE(title->text(), QStringLiteral("Openbare lezing 5 ( 5 ) "));
        QCOMPARE(speaker->text(), QStringLiteral("Kees Visser - Emmen"));
        QVERIFY(history->isVisible());
        QCOMPARE(ui::plainCaption(history->text()), QStringLiteral("Toon geschiedenis - Lezing 5"));
        QVERIFY(control<QCheckBox>(&w, TalkPicker::Limit)->isVisible());

        // The pointer over talk 12 shows it; leaving the list shows talk 5 again.
        QTest::mouseMove(list->viewport(), list->visualItemRect(list->item(1)).center());
        // The details change only once the move event has been delivered, so the check retries
        // until it matches or times out.
        QTRY_COMPARE(title->text(), QStringLiteral("Openbare lezing 12 ( 12 ) "));
        // The speaker label is empty for talk 12, while talk 5 shows its last speaker.
        QCOMPARE(speaker->text(), QString());
        // Moving onto OK leaves the list, which must bring back the details of the chosen talk
        // rather than the last hovered one.
        QTest::mouseMove(control<QPushButton>(&w, TalkPicker::Ok));
        QTRY_COMPARE(title->text(), QStringLiteral("Openbare lezing 5 ( 5 ) "));

        // Button 3 opens the talk's history.
        int historyTalk = 0;
        // The hook stands in for the history dialog: it records the talk it was opened for, and
        // returning false leaves the picker open, as the visibility check after the click
        // confirms.
        world.tp.screens.onTalkHistoryDialog = [&](TalkHistoryDialog& h) {
            historyTalk = h.chosenTalk();
            return false;
        };
        click(&w, TalkPicker::History);
        QCOMPARE(historyTalk, 5);
        QVERIFY(w.isVisible());

        // Not in the last 6 months: talk 5 (ten weeks ago) goes, the choice with it.
        auto* recency = control<QListWidget>(&w, TalkPicker::Recency);
        QCOMPARE(recency->count(), TalkPicker::kRecencyRows);
        clickRow(recency, 2);
        // Only talk 12 is left; because the chosen talk was filtered away, the history button
        // hides and the title label clears.
        QCOMPARE(list->count(), 1);
        QVERIFY(!history->isVisible());
        QCOMPARE(title->text(), QString());
        auto* topics = control<QListWidget>(&w, TalkPicker::Topics);
        // The topic filter still shows its first, all-topics entry, so only the recency filter is
        // narrowing the list.
        QCOMPARE(topics->item(0)->text(), QStringLiteral("Alle Onderwerpen"));

        // A double click chooses and accepts in one step, without OK; chosenTalkNo then reports
        // the remaining talk.
        doubleClickRow(list, 0);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(model.chosenTalkNo(), 12);
    }

    void talkPickerSetModeTogglesTalks() {
        test::PickerFixture world;
        CAmbDoc& doc = world.startPickerWorld();
        TalkPickerOptions o;
        o.caption = "Wenselijke Lezingen";
        // With singleChoice off, the widget shows the multi-column set list instead of the single
        // list.
        o.singleChoice = false;
        o.hideLimit = true;
        // Bits are indexed from zero, so index n-1 stands for talk n; testBit below uses the same
        // indexing.
        setBit(o.talks, 4, true);  // talk 5
        TalkPicker model(doc, world.tp.platform, o);
        ui::TalkPickerWidget w(model, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* set = control<QListWidget>(&w, TalkPicker::SetList);
        QVERIFY(set->isVisible());
        QVERIFY(!control<QListWidget>(&w, TalkPicker::SingleList)->isVisible());
        QVERIFY(!control<QCheckBox>(&w, TalkPicker::Limit)->isVisible());
        QVERIFY(!control<QPushButton>(&w, TalkPicker::History)->isVisible());
        // Several columns side by side.
        QVERIFY(set->visualItemRect(set->item(set->count() - 1)).left() >
                set->visualItemRect(set->item(0)).left());
        // The bit set in the options shows as a selected row at the same index.
        QVERIFY(set->item(4)->isSelected());

        // In set mode a plain click toggles one row's selection and leaves the other rows as they
        // were.
        clickRow(set, 4);  // talk 5 out
        clickRow(set, 6);  // talk 7 in
        // OK writes the selection back, which model.talks() then reports.
        click(&w, TalkPicker::Ok);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!testBit(model.talks(), 4));
        QVERIFY(testBit(model.talks(), 6));
    }

    void speakerPickerFiltersRefusesAndTakesATalk() {
        test::PickerFixture world;
        CAmbDoc& doc = world.startPickerWorld();
        // The unavailability is marked one week after weekIndex, and the refusal message later
        // quotes that same week through dateText(weekIndex + 1, 2).
        const int weekIndex = world.sheet + 1;
        world.unavailable(test::PickerFixture::Jan, weekIndex + 1);

        bool talkPickerShown = false;
        // The hook puts a real TalkPickerWidget on the nested picker, records whether it opened on
        // the two-talk single list, chooses row 1 and presses OK; its return value tells the
        // speaker picker whether a talk was taken.
        world.tp.screens.onTalkPicker = [&](TalkPicker& picker) {
            ui::TalkPickerWidget tw(picker, nullptr);
            tw.show();
            auto* list = control<QListWidget>(&tw, TalkPicker::SingleList);
            talkPickerShown = list->isVisible() && list->count() == 2;
            clickRow(list, 1);  // talk 12
            click(&tw, TalkPicker::Ok);
            return tw.result() == QDialog::Accepted;
        };

        // Both ids after the caption are zero here, unlike the next test, which passes Kees in the
        // second of them to preselect him.
        SpeakerPicker model(doc, world.tp.platform, "Kies", 0, 0, 0, weekIndex);
        ui::SpeakerPickerWidget w(model, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* list = control<QListWidget>(&w, SpeakerPicker::List);
        auto* circuits = control<QComboBox>(&w, SpeakerPicker::Circuits);
        auto* congs = control<QComboBox>(&w, SpeakerPicker::Congregations);
        // Before any speaker is chosen, all four are listed and every speaker-specific button
        // stays hidden.
        QCOMPARE(list->count(), 4);
        QCOMPARE(circuits->currentText(), QStringLiteral("Alle Kringen"));
        QCOMPARE(congs->currentText(), QStringLiteral("Alle Gemeenten"));
        for (int id : {SpeakerPicker::History, SpeakerPicker::Availability, SpeakerPicker::Contact,
                       SpeakerPicker::ChooseTalk})
            QVERIFY(!control<QPushButton>(&w, id)->isVisible());
        // The column heading is checked by scanning the texts of all labels.
        auto headings = w.findChildren<QLabel*>();
        QStringList headingTexts;
        for (QLabel* l : headings) headingTexts << l->text();
        QVERIFY(headingTexts.contains(QStringLiteral("Laatste Bezoek")));

        // Circuit Noord, then its congregation Emmen.
        circuits->setFocus();
        // Down on a focused combo box moves to the next item without opening its popup and fires
        // the same change as a user's choice; the congregation combo then starts with a summary
        // row.
        QTest::keyClick(circuits, Qt::Key_Down);
        QCOMPARE(circuits->currentText(), QStringLiteral("Noord"));
        QCOMPARE(congs->itemText(0), QStringLiteral("2 Gemeenten in kring Noord"));
        QCOMPARE(list->count(), 3);
        congs->setFocus();
        // Two steps pass the summary row and the first congregation, reaching the third entry.
        QTest::keyClick(congs, Qt::Key_Down);
        QTest::keyClick(congs, Qt::Key_Down);
        QCOMPARE(congs->currentText(), QStringLiteral("Emmen"));
        QCOMPARE(list->count(), 1);
        circuits->setFocus();
        // Stepping back to all circuits restores the full list of four speakers.
        QTest::keyClick(circuits, Qt::Key_Up);
        QCOMPARE(list->count(), 4);

        // Jan is unavailable: listed with "* ", refused on OK.
        const int jan = rowStartingWith(list, QStringLiteral("* Jan Bakker ( DB ) "));
        // The prefix includes the leading "* " that marks an unavailable speaker.
        QVERIFY(jan >= 0);
        clickRow(list, jan);
        auto* availability = control<QPushButton>(&w, SpeakerPicker::Availability);
        QVERIFY(availability->isVisible());
        QCOMPARE(ui::plainCaption(availability->text()),
                 QStringLiteral("Toon beschikbaarheid - Jan Bakker"));
        QCOMPARE(control<QLabel>(&w, SpeakerPicker::Remark)->text(),
                 QStringLiteral(" - Belt liever 's avonds -"));
        // OK on an unavailable speaker keeps the dialog open and reports through the message sink,
        // whose last text is compared next.
        click(&w, SpeakerPicker::Ok);
        QVERIFY(w.isVisible());
        QCOMPARE(qs(world.tp.messages.lastText()),
                 qs("Jan Bakker is niet beschikbaar - " + doc.dateText(weekIndex + 1, 2)));

        // Kees: his talk through button 1166 goes into the week and the picker closes.
        const int kees = rowStartingWith(list, QStringLiteral("Kees Visser"));
        // Choosing an available speaker swaps the buttons: choose-talk and history appear, and
        // availability hides.
        clickRow(list, kees);
        auto* chooseTalk = control<QPushButton>(&w, SpeakerPicker::ChooseTalk);
        QVERIFY(chooseTalk->isVisible());
        QCOMPARE(ui::plainCaption(chooseTalk->text()),
                 QStringLiteral("Kies een lezing   - Kees Visser ( 2 )"));
        QVERIFY(control<QPushButton>(&w, SpeakerPicker::History)->isVisible());
        QVERIFY(!availability->isVisible());
        // The click runs the onTalkPicker hook; the talk it chose goes into the week, and the
        // speaker picker closes as accepted with this speaker chosen.
        click(&w, SpeakerPicker::ChooseTalk);
        QVERIFY(talkPickerShown);
        QCOMPARE(int(doc.getWeek(weekIndex).talkNo), 12);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(int(model.chosenBrotherId()), int(test::PickerFixture::Kees));
    }

    // A preselected speaker starts selected and current, yet the choose-talk button only appears
    // after he is clicked.
    void clickingThePreselectedSpeakerOffersHisTalks() {
        test::PickerFixture world;
        CAmbDoc& doc = world.startPickerWorld();
        SpeakerPicker model(doc, world.tp.platform, "Kies", 0, test::PickerFixture::Kees, 0,
                            world.sheet + 1);
        ui::SpeakerPickerWidget w(model, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* list = control<QListWidget>(&w, SpeakerPicker::List);
        const int kees = rowStartingWith(list, QStringLiteral("Kees Visser"));
        QCOMPARE(list->currentRow(), kees);
        QVERIFY(list->item(kees)->isSelected());
        auto* chooseTalk = control<QPushButton>(&w, SpeakerPicker::ChooseTalk);
        QVERIFY(!chooseTalk->isVisible());
        QVERIFY(control<QPushButton>(&w, SpeakerPicker::Contact)->isVisible());
        // Clicking the row that is already current still counts as a choice and brings the
        // choose-talk button in.
        clickRow(list, kees);
        QVERIFY(chooseTalk->isVisible());
    }

    void congregationPickerHandsOverToTheSpeakerPicker() {
        test::PickerFixture world;
        CAmbDoc& doc = world.startPickerWorld();
        const int weekIndex = world.sheet + 1;

        // The hook refuses unless the handed-over speaker picker hides its circuit combo and lists
        // exactly one speaker, so acceptance proves it was narrowed to the chosen congregation; a
        // double click then accepts it.
        world.tp.screens.onSpeakerPicker = [&](SpeakerPicker& picker) {
            ui::SpeakerPickerWidget sw(picker, nullptr);
            sw.show();
            if (control<QComboBox>(&sw, SpeakerPicker::Circuits)->isVisible()) return false;
            auto* list = control<QListWidget>(&sw, SpeakerPicker::List);
            if (list->count() != 1) return false;
            doubleClickRow(list, 0);
            return sw.result() == QDialog::Accepted;
        };

        // The 5 is the talk whose speakers are sought, as the circuit Zuid check below shows.
        CongregationPicker model(doc, world.tp.platform, "Kies", 5, weekIndex);
        ui::CongregationPickerWidget w(model, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* list = control<QListWidget>(&w, CongregationPicker::List);
        QCOMPARE(list->count(), 2);
        // A row reads as the congregation name with a count in brackets and a trailing tab, and
        // Assen comes first.
        QVERIFY(rowWithText(list, QStringLiteral("Assen ( 1 ) \t")) == 0);
        auto* pick = control<QPushButton>(&w, CongregationPicker::PickSpeaker);
        QVERIFY(!pick->isVisible());

        // Circuit Zuid has no speaker of talk 5.
        auto* circuits = control<QComboBox>(&w, CongregationPicker::Circuits);
        circuits->setFocus();
        // End and Home jump to the last and first combo entries, so Zuid is the last circuit, and
        // Home returns to all circuits.
        QTest::keyClick(circuits, Qt::Key_End);
        QCOMPARE(circuits->currentText(), QStringLiteral("Zuid"));
        QCOMPARE(list->count(), 0);
        QTest::keyClick(circuits, Qt::Key_Home);
        QCOMPARE(list->count(), 2);

        clickRow(list, 0);
        QVERIFY(pick->isVisible());
        QCOMPARE(ui::plainCaption(pick->text()), QStringLiteral("Kies een spreker van Assen"));
        // The click runs the onSpeakerPicker hook; its speaker is written into the week, and the
        // picker reports the congregation it handed over.
        click(&w, CongregationPicker::PickSpeaker);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(int(doc.getWeek(weekIndex).speakerId), int(test::PickerFixture::Jan));
        QCOMPARE(int(model.chosenCongId()), int(test::PickerFixture::Assen));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot in turn; the .moc include
// supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_MAIN(PickerScreensTest)
#include "picker_screens_test.moc"
