// The commands of the letters, the note and the assignment list: each asks for its week
// (and slot) or brother with the screens that pick them, shows its document with what was
// picked, and a cancelled question leaves the view as it was and forgets the stored
// choice; the wishlist shows as a document too.
#include <gtest/gtest.h>

#include "print/documents.h"
#include "reference/helper_role_dialog.h"
#include "reference/talk_history_dialog.h"
#include "shell/command_ids.h"
#include "shell/main_frame.h"
#include "support/letter_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;
using test::LetterFixture;
using test::ListFixture;

class QuietHost : public ShellHost {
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

class LetterCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.startLetterWorld();
        // In two weeks Piet comes from Emmen with talk 5 and Jan goes there with talk 7,
        // in the second slot.
        WeekRecord& w = f.weekFromNow(2);
        w.speakerId = BrotherFixture::Piet;
        w.speakerCongId = BrotherFixture::Emmen;
        w.talkNo = 5;
        w.outSpeakerId[1] = BrotherFixture::Jan;
        w.outCongId[1] = BrotherFixture::Emmen;
        w.outTalkNo[1] = 7;
        frame = std::make_unique<CMainFrame>(*f.doc, f.tp.platform, view, host);
    }
    // The shown document as the window draws it (with its maps).
    test::RecordingCanvas shown() {
        auto document = frame->shownDocument();
        EXPECT_NE(document, nullptr);
        return document ? ListFixture::draw(*document) : test::RecordingCanvas();
    }
    // Picks the history row of the week, or cancels when there is none.
    void pickWeek(bool answer, std::string* caption = nullptr,
                  std::vector<std::string>* rows = nullptr) {
        f.tp.screens.onTalkHistoryDialog = [=, this](TalkHistoryDialog& pick) {
            if (caption) *caption = pick.view().caption;
            if (rows) *rows = pick.view().history.rows;
            if (!answer || pick.historyValues().empty()) {
                pick.cancel();
                return false;
            }
            pick.selectRow(0);
            pick.ok();
            return true;
        };
    }

    LetterFixture f;
    CAmbView view;
    QuietHost host;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(LetterCommandsTest, TheNotePicksAnOutgoingTalk) {
    ASSERT_TRUE(frame->isEnabled(cmd::OutgoingNote));
    EXPECT_TRUE(frame->isPanelButtonEnabled(panel::SpeakerNote));
    std::string caption;
    std::vector<std::string> rows;
    pickWeek(true, &caption, &rows);
    frame->execute(cmd::OutgoingNote);
    EXPECT_EQ(caption, "Selecteer Spreker");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].find("Jan Bakker"), std::string::npos);
    EXPECT_EQ(view.mode(), ViewMode::Document);
    EXPECT_EQ(view.kind(), doc_kind::OutgoingNote);
    EXPECT_EQ(view.letterWeek, f.thisWeek() + 2);
    EXPECT_EQ(view.letterSlot, 1);
    const test::RecordingCanvas c = shown();
    EXPECT_TRUE(c.hasText("Lezing toewijzing"));
    EXPECT_TRUE(c.hasText("in Emmen"));
    EXPECT_EQ(c.linesWith({"PICTURE"}).size(), 1u);

    // Cancelled over another document: it stays, the week and slot are forgotten.
    frame->execute(cmd::TalkYears);
    const int changes = host.modeChanges;
    pickWeek(false);
    frame->execute(cmd::OutgoingNote);
    EXPECT_EQ(view.kind(), doc_kind::TalkYears);
    EXPECT_EQ(view.letterWeek, 0);
    EXPECT_EQ(view.letterSlot, 0);
    EXPECT_EQ(host.modeChanges, changes);
}

TEST_F(LetterCommandsTest, TheLetterPicksALocalTalkAndNeedsAHomeCongregation) {
    ASSERT_TRUE(frame->isEnabled(cmd::GuestLetter));
    std::string caption;
    std::vector<std::string> rows;
    pickWeek(true, &caption, &rows);
    frame->execute(cmd::GuestLetter);
    EXPECT_EQ(caption, "Selecteer Spreker");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].find("Piet Smit"), std::string::npos);
    EXPECT_EQ(view.kind(), doc_kind::GuestLetter);
    EXPECT_EQ(view.letterWeek, f.thisWeek() + 2);
    const test::RecordingCanvas c = shown();
    EXPECT_TRUE(c.hasText("Geliefde broeder Smit,"));
    EXPECT_EQ(c.linesWith({"PICTURE"}).size(), 1u);

    // With no rows to pick, OK is a cancel: the letter stays, its week is forgotten.
    view.letterWeek = 7;
    f.weekFromNow(2).talkNo = 0;
    pickWeek(true);
    frame->execute(cmd::GuestLetter);
    EXPECT_EQ(view.kind(), doc_kind::GuestLetter);
    EXPECT_EQ(view.letterWeek, 0);

    f.doc->settings().homeCongId = 0;
    EXPECT_FALSE(frame->isEnabled(cmd::GuestLetter));
}

TEST_F(LetterCommandsTest, TheAssignmentListPicksABrotherWithAssignments) {
    ASSERT_TRUE(frame->isEnabled(cmd::LocalAssignments));
    std::string caption;
    std::vector<std::string> rows;
    bool answer = true;
    f.tp.screens.onHelperRoleDialog = [&](HelperRoleDialog& pick) {
        caption = pick.view().caption;
        rows = pick.view().viewList.rows;
        if (!answer) {
            pick.cancel();
            return false;
        }
        pick.selectViewRow(0);
        pick.ok();
        return true;
    };
    frame->execute(cmd::LocalAssignments);
    EXPECT_EQ(caption, "Select");
    // Only Jan has anything to do in the coming weeks.
    EXPECT_EQ(rows, std::vector<std::string>{"Jan Bakker"});
    EXPECT_EQ(view.kind(), doc_kind::LocalAssignments);
    EXPECT_EQ(view.letterBrotherId, BrotherFixture::Jan);
    const test::RecordingCanvas c = shown();
    EXPECT_TRUE(c.hasText("Jan Bakker -  Toewijzingen"));
    EXPECT_TRUE(c.hasText("in Emmen"));

    frame->execute(cmd::TalkSpeakers);
    answer = false;
    frame->execute(cmd::LocalAssignments);
    EXPECT_EQ(view.kind(), doc_kind::TalkSpeakers);
    EXPECT_EQ(view.letterBrotherId, 0);
}

TEST_F(LetterCommandsTest, TheWishlistShowsAsADocument) {
    WishList wishes;
    setBit(wishes.wanted, 4, true);
    f.doc->wishList().setWishList(wishes);
    ASSERT_TRUE(frame->isEnabled(cmd::ViewWishList));
    frame->execute(cmd::ViewWishList);
    EXPECT_EQ(view.kind(), doc_kind::WishList);
    EXPECT_TRUE(f.tp.screens.opened.empty());
    const test::RecordingCanvas c = shown();
    EXPECT_TRUE(c.hasText("Wenselijke Lezingen"));
    EXPECT_TRUE(c.hasText("Medium"));
}

}  // namespace
}  // namespace ambon
