// The commands of the lists laid out by weeks and in grids: each shows its document with
// the parameters it asked for, a cancelled question leaves the view as it was (the
// exchange list forgets its congregation, the week runs keep their weeks), and the
// readers' list is there only while readers are planned.
#include <gtest/gtest.h>

#include "exchange/week_selection_dialog.h"
#include "print/documents.h"
#include "reference/congregation_filter_dialog.h"
#include "shell/command_ids.h"
#include "shell/main_frame.h"
#include "shell/main_menu.h"
#include "support/list_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::ListFixture;

class CountingHost : public ShellHost {
public:
    void requestWindowClose() override {}
    void openHelp(bool) override {}
    void enterContextHelp() override {}
    void refreshViews() override {}
    void viewModeChanged() override { ++modeChanges; }
    void printDocument() override {}
    void previewDocument() override {}
    bool writeDocumentPdf(const std::string&) override { return true; }
    int modeChanges = 0;
};

class ListCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.startListWorld();
        // Piet comes from Emmen next week: the two congregations exchange speakers.
        WeekRecord& w = f.weekFromNow(1);
        w.speakerId = BrotherFixture::Piet;
        w.speakerCongId = BrotherFixture::Emmen;
        w.talkNo = 5;
        frame = std::make_unique<CMainFrame>(*f.doc, f.tp.platform, view, host);
    }
    // The document the view shows now, drawn on the screen.
    test::RecordingCanvas shown() {
        std::unique_ptr<PrintDocument> document = makeDocument(*f.doc, view);
        EXPECT_NE(document, nullptr);
        return document ? ListFixture::draw(*document) : test::RecordingCanvas();
    }

    ListFixture f;
    CAmbView view;
    CountingHost host;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(ListCommandsTest, ListsWithoutQuestionsShowAtOnce) {
    struct Case {
        int command;
        int kind;
        std::string title;
    };
    const Case cases[] = {
        {cmd::TalkYears, doc_kind::TalkYears, "Lezing Titels"},
        {cmd::OutgoingPhoneList, doc_kind::OutgoingPhoneList, "Uitzendsprekers"},
        {cmd::ReaderList, doc_kind::ReaderList, "Wachttoren Lezers"},
    };
    f.doc->settings().planReaders = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        view.returnToPanel();
        ASSERT_TRUE(frame->isEnabled(c.command));
        frame->execute(c.command);
        EXPECT_EQ(view.mode(), ViewMode::Document);
        EXPECT_EQ(view.kind(), c.kind);
        EXPECT_FALSE(shown().textLines(c.title).empty());
    }
    EXPECT_TRUE(f.tp.screens.opened.empty());
    EXPECT_EQ(host.modeChanges, 3);
    // The panel's button for the talk years is the same command.
    view.returnToPanel();
    frame->pressPanelButton(panel::TalkYears);
    EXPECT_EQ(view.kind(), doc_kind::TalkYears);
}

TEST_F(ListCommandsTest, TheReadersListIsThereOnlyWhileReadersArePlanned) {
    f.doc->settings().planReaders = 0;
    EXPECT_FALSE(frame->isEnabled(cmd::ReaderList));
    frame->execute(cmd::ReaderList);
    EXPECT_EQ(view.mode(), ViewMode::Panel);
    f.doc->settings().planReaders = 1;
    EXPECT_TRUE(frame->isEnabled(cmd::ReaderList));
}

TEST_F(ListCommandsTest, ExchangeListAsksForTheCongregationAndForgetsItOnCancel) {
    std::vector<std::string> offered;
    bool answer = true;
    f.tp.screens.onCongregationFilterDialog = [&](CongregationFilterDialog& choose) {
        offered = choose.view().list.rows;
        if (!answer) {
            choose.cancel();
            return false;
        }
        choose.selectRow(0);
        choose.ok();
        return true;
    };
    view.listCongId = BrotherFixture::Hoorn;  // left by an earlier list
    frame->execute(cmd::ExchangeList);
    // Only the congregations that exchange speakers with the own one are offered.
    EXPECT_EQ(offered, std::vector<std::string>{"Emmen"});
    EXPECT_EQ(view.kind(), doc_kind::ExchangeList);
    EXPECT_EQ(view.listCongId, BrotherFixture::Emmen);
    const test::RecordingCanvas c = shown();
    EXPECT_EQ(c.textLines("Emmen - Assen Toewijzingen").size(), 1u);
    EXPECT_EQ(c.textLines("Piet Smit").size(), 1u);

    // Cancelled over another document: that document stays, the congregation goes.
    frame->execute(cmd::TalkYears);
    answer = false;
    const int changes = host.modeChanges;
    frame->execute(cmd::ExchangeList);
    EXPECT_EQ(view.mode(), ViewMode::Document);
    EXPECT_EQ(view.kind(), doc_kind::TalkYears);
    EXPECT_EQ(view.listCongId, 0);
    EXPECT_EQ(host.modeChanges, changes);
}

TEST_F(ListCommandsTest, WeekRunListsAskForTheirWeeksAndKeepThemOnCancel) {
    struct Case {
        int command;
        int kind;
        int mode;
        std::size_t counts;  // the most weeks the question offers
        std::string title;
    };
    const Case cases[] = {
        {cmd::GuestPhoneList, doc_kind::GuestPhoneList, WeekSelectionDialog::kGuestPhoneListMode,
         18, "Bellijst - Gastsprekers"},
        {cmd::LocalWorksheet, doc_kind::LocalWorksheet, WeekSelectionDialog::kLocalWorksheetMode,
         144, "Plaatselijke lezingen"},
    };
    // A visiting speaker every week, so that every chosen week shows.
    for (int i = -10; i < 30; ++i) {
        WeekRecord& w = f.weekFromNow(i);
        w.speakerId = BrotherFixture::Piet;
        w.speakerCongId = BrotherFixture::Emmen;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        view.returnToPanel();
        int chosenFirst = -1;
        bool answer = true;
        f.tp.screens.onWeekSelectionDialog = [&](WeekSelectionDialog& weeks) {
            EXPECT_EQ(weeks.mode(), c.mode);
            EXPECT_EQ(weeks.view().counts.rows.size(), c.counts);
            EXPECT_FALSE(weeks.view().exportButton.visible);
            if (!answer) {
                weeks.cancel();
                return false;
            }
            weeks.selectFirstWeek(weeks.view().firstWeeks.current() + 2);
            weeks.selectCount(4);
            weeks.ok();
            chosenFirst = weeks.firstWeek();
            return true;
        };
        frame->execute(c.command);
        EXPECT_EQ(view.kind(), c.kind);
        EXPECT_EQ(view.listFirstWeek, chosenFirst);
        EXPECT_EQ(view.listWeekCount, 5);
        // The document shows those five weeks: Piet five times, from the first chosen.
        const test::RecordingCanvas canvas = shown();
        EXPECT_EQ(canvas.textLines(c.title).size(), 1u);
        EXPECT_EQ(canvas.textLines("Piet Smit").size(), 5u);
        const std::string firstDate = f.doc->dateText(chosenFirst + 1, 10, 0);
        EXPECT_EQ(canvas.textLines(firstDate).size(), 1u) << canvas.dump();
        EXPECT_FALSE(canvas.hasText(f.doc->dateText(chosenFirst, 10, 0)));

        // Cancelled from the panel: still the panel, and the weeks are kept.
        view.returnToPanel();
        answer = false;
        frame->execute(c.command);
        EXPECT_EQ(view.mode(), ViewMode::Panel);
        EXPECT_EQ(view.listFirstWeek, chosenFirst);
        EXPECT_EQ(view.listWeekCount, 5);
    }
}

}  // namespace
}  // namespace ambon
