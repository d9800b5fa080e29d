// The wishlist screen: its rows with priority and last-heard date, the priority buttons,
// removing and adding talks, and that only OK changes the document and "wishlist.dat".
#include "reference/wishlist_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "print/print_document.h"
#include "schedule/talk_picker.h"
#include "support/picker_fixture.h"
#include "support/recording_canvas.h"

namespace ambon {
namespace {

using Priority = WishlistDialog::Priority;

TalkSet setOf(std::initializer_list<int> talkNos) {
    TalkSet set{};
    for (int t : talkNos) setBit(set, t - 1, true);
    return set;
}

class WishlistDialogTest : public ::testing::Test, public test::PickerFixture {
protected:
    // Wanted: 5 (medium), 7 (high), 12 (low), 201 (high, beyond what the screen shows).
    WishlistDialogTest() {
        WishList wishes;
        wishes.wanted = setOf({5, 7, 12, 201});
        wishes.high = setOf({7, 201});
        wishes.low = setOf({12});
        auto bytes = wishes.encode();
        dir.write("wishlist.dat", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        startPickerWorld();
    }

    WishlistDialog open() { return WishlistDialog(*doc, tp.platform); }

    static int rowOf(const WishlistDialog& w, int talkNo) {
        for (std::size_t r = 0; r < w.rowTalks().size(); ++r)
            if (w.rowTalks()[r] == talkNo) return static_cast<int>(r);
        return -1;
    }
    WishList onDisk() const { return WishList::decode(dir.read("wishlist.dat")); }
};

TEST_F(WishlistDialogTest, RowsShowNumberPriorityLetterAndLastHeard) {
    // Talk 7 was heard long ago and is planned again 30 weeks on: the planned date shows,
    // because the search starts 78 weeks after the sheet's first week.
    week(sheet - 40).talkNo = 7;
    week(sheet + 30).talkNo = 7;
    auto w = open();
    const auto v = w.view();
    EXPECT_EQ(v.caption, "Wenselijke Lezingen");
    EXPECT_EQ(v.headings, (std::vector<std::string>{"Lezing", "Prioriteit", "Laatst Gehoord"}));
    EXPECT_EQ(v.list.tabStops, (std::vector<int>{34, 60}));
    ASSERT_EQ(v.list.rows.size(), 3u);
    // Kees gave talk 5 ten weeks before the sheet's first week.
    EXPECT_EQ(v.list.rows[0], "  5\tM\t" + doc->dateText(sheet - 10, 26));
    EXPECT_EQ(v.list.rows[1], "  7\tH\t" + doc->dateText(sheet + 30, 26));
    EXPECT_EQ(v.list.rows[2], " 12\tL\t    -");
    EXPECT_EQ(v.list.selected, std::vector<int>{0});
    EXPECT_TRUE(v.remove.visible);
    EXPECT_TRUE(v.print.visible);
    EXPECT_EQ(v.print.text, "Afdrukken");
}

TEST_F(WishlistDialogTest, SelectingARowShowsTitleAndPriority) {
    auto w = open();
    struct Case {
        int talkNo;
        bool high, medium, low;
    };
    for (const Case c :
         {Case{5, false, true, false}, Case{7, true, false, false}, Case{12, false, false, true}}) {
        SCOPED_TRACE(c.talkNo);
        w.selectRow(rowOf(w, c.talkNo));
        const auto v = w.view();
        EXPECT_EQ(v.title.text, doc->talks().talk(c.talkNo - 1).title);
        EXPECT_EQ(v.high.checked, c.high);
        EXPECT_EQ(v.medium.checked, c.medium);
        EXPECT_EQ(v.low.checked, c.low);
    }
}

TEST_F(WishlistDialogTest, APriorityButtonSetsOneSetAndClearsTheOther) {
    auto w = open();
    w.selectRow(rowOf(w, 12));
    w.choosePriority(Priority::High);
    EXPECT_TRUE(testBit(w.working().high, 11));
    EXPECT_FALSE(testBit(w.working().low, 11));
    EXPECT_EQ(w.view().list.rows[static_cast<std::size_t>(rowOf(w, 12))].substr(0, 5), " 12\tH");
    EXPECT_EQ(w.focus(), WishlistDialog::List);
    // The same row stays selected after the refill.
    EXPECT_EQ(w.view().list.selected, std::vector<int>{rowOf(w, 12)});

    w.choosePriority(Priority::Medium);
    EXPECT_FALSE(testBit(w.working().high, 11));
    EXPECT_FALSE(testBit(w.working().low, 11));
    w.choosePriority(Priority::Low);
    EXPECT_FALSE(testBit(w.working().high, 11));
    EXPECT_TRUE(testBit(w.working().low, 11));
}

TEST_F(WishlistDialogTest, RemovedAndAddedAgainATalkIsMedium) {
    auto w = open();
    w.selectRow(rowOf(w, 7));
    w.pressRemove();
    EXPECT_EQ(rowOf(w, 7), -1);
    EXPECT_FALSE(testBit(w.working().high, 6));

    tp.screens.onTalkPicker = [](TalkPicker& picker) {
        EXPECT_EQ(picker.view().caption, "Wenselijke Lezingen");
        EXPECT_FALSE(picker.view().limit.visible);
        // The set list shows the wanted talks selected; talk 7 is chosen again.
        std::vector<int> rows = picker.view().setList.selected;
        for (std::size_t r = 0; r < picker.rowTalks().size(); ++r)
            if (picker.rowTalks()[r] == 7) rows.push_back(static_cast<int>(r));
        picker.setSetSelection(rows);
        picker.ok();
        return true;
    };
    w.pressAdd();
    ASSERT_NE(rowOf(w, 7), -1);
    EXPECT_EQ(w.view().list.rows[static_cast<std::size_t>(rowOf(w, 7))].substr(0, 5), "  7\tM");
    EXPECT_TRUE(testBit(w.working().wanted, 4));
}

TEST_F(WishlistDialogTest, APickerClosedWithCancelChangesNothing) {
    auto w = open();
    tp.screens.onTalkPicker = [](TalkPicker& picker) {
        picker.setSetSelection({});
        picker.cancel();
        return false;
    };
    w.pressAdd();
    EXPECT_EQ(w.working().wanted, setOf({5, 7, 12, 201}));
}

TEST_F(WishlistDialogTest, AnEmptyListHidesRemoveAndDisablesThePriorities) {
    auto w = open();
    for (int i = 0; i < 3; ++i) {
        w.selectRow(0);
        w.pressRemove();
    }
    const auto v = w.view();
    EXPECT_TRUE(v.list.rows.empty());
    EXPECT_TRUE(v.list.selected.empty());
    EXPECT_FALSE(v.remove.visible);
    EXPECT_FALSE(v.high.enabled);
    EXPECT_EQ(v.title.text, "");
    w.choosePriority(Priority::High);  // nothing selected: nothing changes
    EXPECT_EQ(w.working().high, setOf({201}));
}

TEST_F(WishlistDialogTest, OkWritesTheFileAndTheDocumentCancelNeither) {
    const auto before = dir.read("wishlist.dat");
    {
        auto w = open();
        w.selectRow(rowOf(w, 5));
        w.pressRemove();
        w.cancel();
        EXPECT_FALSE(w.accepted());
    }
    EXPECT_EQ(dir.read("wishlist.dat"), before);
    EXPECT_TRUE(testBit(doc->wishList().wishList().wanted, 4));

    auto w = open();
    w.selectRow(rowOf(w, 5));
    w.pressRemove();
    w.selectRow(rowOf(w, 12));
    w.choosePriority(Priority::High);
    w.ok();
    EXPECT_TRUE(w.accepted());
    const auto bytes = dir.read("wishlist.dat");
    ASSERT_EQ(bytes.size(), 96u);
    // Wanted at 0, high at 32, low at 64; talk t is bit (t-1) % 8 of byte (t-1) / 8.
    EXPECT_EQ(bytes[0], 0x40);        // talk 7 (talk 5 removed)
    EXPECT_EQ(bytes[1], 0x08);        // talk 12
    EXPECT_EQ(bytes[25], 0x01);       // talk 201 kept
    EXPECT_EQ(bytes[32], 0x40);       // high: 7
    EXPECT_EQ(bytes[33], 0x08);       // high: 12
    EXPECT_EQ(bytes[32 + 25], 0x01);  // high: 201 kept
    EXPECT_EQ(bytes[65], 0x00);       // low: 12 no more
    EXPECT_EQ(doc->wishList().wishList(), onDisk());
}

TEST_F(WishlistDialogTest, AFailedWriteIsReportedAndTheDocumentKeepsTheList) {
    // A folder in the file's place cannot be replaced by the new file.
    std::filesystem::remove(dir.path() / "wishlist.dat");
    std::filesystem::create_directory(dir.path() / "wishlist.dat");
    auto w = open();
    w.selectRow(rowOf(w, 5));
    w.pressRemove();
    w.ok();
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_NE(tp.messages.shown[0].text.find("Unable to update file"), std::string::npos);
    EXPECT_FALSE(testBit(doc->wishList().wishList().wanted, 4));
    EXPECT_TRUE(w.accepted());
}

TEST_F(WishlistDialogTest, PrintSendsTheListAsItStandsToTheDefaultPrinter) {
    std::vector<std::string> printed;
    tp.printers.onPrint = [&](PrintDocument& document) {
        test::RecordingCanvas paper(300, 300);
        document.draw(DrawDevice{paper, 96, 96});
        for (const auto& line : paper.linesWith({"TEXT "}))
            printed.push_back(line.substr(line.find('"')));
    };
    auto w = open();
    // A change not yet kept with OK is printed too.
    w.selectRow(rowOf(w, 12));
    w.choosePriority(Priority::High);

    // Without a printer: the message, and nothing printed.
    w.pressPrint();
    EXPECT_EQ(tp.messages.lastText(),
              "No printer is available.  Verify that a printer \nis installed and try again.");
    EXPECT_TRUE(tp.printers.jobs.empty());

    tp.printers.printer = PrinterInfo{"Kantoor", 600, 600};
    const std::size_t messages = tp.messages.shown.size();
    w.pressPrint();
    EXPECT_EQ(tp.messages.shown.size(), messages);
    EXPECT_EQ(tp.printers.jobs, std::vector<std::string>{"Wenselijke Lezingen"});
    EXPECT_EQ(printed.front(), "\"Wenselijke Lezingen\"");
    const auto talk12 = std::find(printed.begin(), printed.end(), "\"12\"");
    ASSERT_NE(talk12, printed.end());
    EXPECT_EQ(*(talk12 + 1), "\"High\"");
    // The screen stays open with its list; nothing was kept.
    EXPECT_FALSE(w.closed());
    EXPECT_EQ(onDisk().high, setOf({7, 201}));
}

}  // namespace
}  // namespace ambon
