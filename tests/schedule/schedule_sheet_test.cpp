// The planning sheet: the fixed order of its pages under the planning settings, when a
// page is initialised, who hears SiblingRefresh, who is told OK and Cancel, the refused
// close box, the "Bewerk" menu, and what the sheet shows.
#include "schedule/schedule_sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "reference/brother_ops.h"
#include "schedule/overview_page.h"
#include "support/brother_fixture.h"
#include "support/fake_schedule_page.h"

namespace ambon {
namespace {

using P = SheetPage;
using Log = std::vector<std::string>;

TEST(SheetPageOrder, FollowsThePlanningSettings) {
    struct Case {
        bool hospitality, readers;
        std::vector<P> order;
    };
    const Case cases[] = {
        {false, false, {P::Overview, P::LocalTalks, P::Chairman, P::Outgoing, P::SpecialEvents}},
        {true,
         false,
         {P::Overview, P::LocalTalks, P::Chairman, P::Hospitality, P::Outgoing, P::SpecialEvents}},
        {false,
         true,
         {P::Overview, P::LocalTalks, P::Chairman, P::Reader, P::Outgoing, P::SpecialEvents}},
        {true,
         true,
         {P::Overview, P::LocalTalks, P::Chairman, P::Hospitality, P::Reader, P::Outgoing,
          P::SpecialEvents}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sheetPageOrder(c.hospitality, c.readers), c.order);
        for (std::size_t i = 0; i < c.order.size(); ++i)
            EXPECT_EQ(sheetPageIndex(c.order[i], c.hospitality, c.readers), static_cast<int>(i));
    }
    EXPECT_EQ(sheetPageIndex(P::Hospitality, false, true), -1);
    EXPECT_EQ(sheetPageIndex(P::Reader, true, false), -1);
}

// A sheet whose pages all write into one log; the factory may leave pages out.
class SheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.writeStandardWorld();
        f.start();
    }

    CTabSchedule& build(bool hospitality, bool readers, std::vector<P> absent = {}) {
        f.doc->settings().planHospitality = hospitality ? 1 : 0;
        f.doc->settings().planReaders = readers ? 1 : 0;
        sheet = std::make_unique<CTabSchedule>(
            *f.doc, f.tp.platform, [this](int command) { sent.push_back(command); },
            [this, absent](P kind) -> std::unique_ptr<SchedulePage> {
                for (P a : absent)
                    if (a == kind) return nullptr;
                auto page = std::make_unique<test::FakeSchedulePage>(name(kind), log);
                pages[kind] = page.get();
                return page;
            });
        return *sheet;
    }
    static std::string name(P kind) {
        const char* names[] = {"overview", "local",    "chairman", "hospitality",
                               "reader",   "outgoing", "events"};
        return names[static_cast<int>(kind)];
    }

    test::BrotherFixture f;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::map<P, test::FakeSchedulePage*> pages;
    std::vector<int> sent;
    std::unique_ptr<CTabSchedule> sheet;
};

TEST_F(SheetTest, HoldsThePagesInTheirFixedOrder) {
    f.doc->setSheetWeek(f.doc->todayWeek() + 30);
    auto& s = build(true, false);
    EXPECT_EQ(f.doc->sheetWeek(), f.doc->todayWeek());  // every new sheet starts this week
    ASSERT_EQ(s.indexCount(), 6);
    std::vector<std::string> captions;
    for (int i = 0; i < s.indexCount(); ++i) captions.push_back(s.page(i)->caption());
    EXPECT_EQ(captions, (std::vector<std::string>{"overview", "local", "chairman", "hospitality",
                                                  "outgoing", "events"}));
    EXPECT_EQ(s.page(P::Outgoing), pages[P::Outgoing]);
    EXPECT_EQ(s.page(6), nullptr);
    EXPECT_EQ(s.page(-1), nullptr);
    EXPECT_TRUE(log->empty());  // nothing is initialised before the sheet is shown

    const auto v = s.view();
    EXPECT_EQ(v.caption, "Plannings venster");
    EXPECT_EQ(v.ok.text, "OK");
    EXPECT_EQ(v.cancel.text, "Cancel");
    EXPECT_EQ(v.edit.text, "Bewerk");
    ASSERT_EQ(v.editMenu.size(), 2u);
    EXPECT_EQ(v.editMenu[0].text, "Gemeenten");
    EXPECT_EQ(v.editMenu[0].command, 32844);
    EXPECT_EQ(v.editMenu[1].text, "Broeders");
    EXPECT_EQ(v.editMenu[1].command, 32768);
}

TEST_F(SheetTest, PagesAreInitialisedWhenFirstShown) {
    auto& s = build(true, true);
    s.setActivePage(4);  // chooses the first page only
    EXPECT_EQ(s.activePage(), 4);
    EXPECT_TRUE(log->empty());
    s.show();
    s.setActivePage(1);
    s.setActivePage(4);  // already initialised
    s.setActivePage(9);  // no such page: stays
    EXPECT_EQ(s.activePage(), 4);
    EXPECT_EQ(*log, (Log{"reader: initialise", "local: initialise"}));
}

TEST_F(SheetTest, AbsentPagesKeepTheIndexesOfTheOthersAndAreNeverChosen) {
    auto& s = build(true, true, {P::Hospitality, P::Reader});
    EXPECT_EQ(s.indexOf(P::Outgoing), 5);
    EXPECT_EQ(s.page(3), nullptr);
    s.show();
    s.setActivePage(3);
    EXPECT_EQ(s.activePage(), 0);
    std::vector<int> tabs;
    for (const auto& tab : s.view().tabs) tabs.push_back(tab.index);
    EXPECT_EQ(tabs, (std::vector<int>{0, 1, 2, 5, 6}));
    // Without its overview a sheet opens on the first page it has.
    auto& bare = build(false, false, {P::Overview});
    EXPECT_EQ(bare.activePage(), 1);
}

TEST_F(SheetTest, SiblingRefreshReachesTheOtherShownPagesOnly) {
    auto& s = build(false, true);
    s.show();  // overview
    s.setActivePage(1);
    s.setActivePage(3);  // reader
    log->clear();
    pages[P::LocalTalks]->changeConflictMarks();
    EXPECT_EQ(*log, (Log{"overview: siblingRefresh", "reader: siblingRefresh"}));
}

TEST_F(SheetTest, OkAndCancelAreToldToTheShownPagesOnly) {
    for (bool ok : {true, false}) {
        auto& s = build(true, true);
        s.setActivePage(2);
        s.show();
        s.setActivePage(6);
        log->clear();
        if (ok)
            s.ok();
        else
            s.cancel();
        const std::string event = ok ? "ok" : "cancel";
        EXPECT_EQ(*log, (Log{"chairman: " + event, "events: " + event}));
        EXPECT_EQ(s.result(), ok ? ScreenResult::Ok : ScreenResult::Cancel);
        log->clear();
    }
}

TEST_F(SheetTest, CloseBoxIsRefusedWithAMessage) {
    auto& s = build(false, false);
    s.show();
    s.closeBox();
    EXPECT_FALSE(s.closed());
    ASSERT_EQ(f.tp.messages.shown.size(), 1u);
    EXPECT_EQ(f.tp.messages.shown[0].text,
              "Please select either OK or Cancel to close the \nconsole.");
    EXPECT_EQ(*log, (Log{"overview: initialise"}));  // no page heard of a close
}

TEST_F(SheetTest, EditMenuRunsTheListsAndThePagesRebuild) {
    auto& s = build(false, false);
    s.show();
    s.setActivePage(2);
    log->clear();
    s.chooseEditCommand(CTabSchedule::kBrothersCommand);
    s.chooseEditCommand(CTabSchedule::kCongregationsCommand);
    s.chooseEditCommand(57665);  // not in the menu
    EXPECT_EQ(sent, (std::vector<int>{32768, 32844}));
    EXPECT_EQ(*log, (Log{"overview: siblingRefresh", "chairman: siblingRefresh",
                         "overview: siblingRefresh", "chairman: siblingRefresh"}));
    EXPECT_FALSE(s.closed());
}

// The sheet with its real pages over a plan stored on disk: Piet of Emmen speaks next
// week and Jan is chairman the week after. The pages' edits are made on the week table, as
// the pages make them.
class SheetPlanTest : public ::testing::Test {
public:
    using B = test::BrotherFixture;

    void SetUp() override {
        f.writeStandardWorld();
        f.start();
        today = f.doc->todayWeek();
        WeekRecord& visit = f.week(today + 1);
        visit.speakerId = B::Piet;
        visit.speakerCongId = B::Emmen;
        visit.talkNo = 5;
        f.week(today + 2).chairmanId = B::Jan;
        ASSERT_TRUE(f.doc->saveWeeks());
        stored = f.dir.read("history.dat");
    }

    CTabSchedule& open() {
        sheet = std::make_unique<CTabSchedule>(*f.doc, f.tp.platform, [this](int) {
            if (listsDo) listsDo();
        });
        sheet->show();
        sheet->setActivePage(sheet->indexOf(SheetPage::LocalTalks));
        return *sheet;
    }
    // What the coordinator changed on the sheet and has not confirmed: Henk instead of
    // Jan, and Kees sent out to Emmen.
    void editPlan() {
        f.week(today + 2).chairmanId = B::Henk;
        WeekRecord& out = f.week(today + 3);
        out.outSpeakerId[0] = B::Kees;
        out.outCongId[0] = B::Emmen;
        out.outTalkNo[0] = 7;
    }
    // Week number n as "history.dat" holds it; a blank week when it holds none.
    WeekRecord onDisk(int n) const {
        for (const auto& w : f.weeksOnDisk())
            if (w.week == n) return w;
        return WeekRecord{};
    }
    const WeekRecord& held(int n) const { return f.doc->getWeek(n - 1); }

    B f;
    int today = 0;
    std::vector<std::uint8_t> stored;
    std::function<void()> listsDo;
    std::unique_ptr<CTabSchedule> sheet;
};

TEST_F(SheetPlanTest, CancelAsksBeforeThrowingChangesAway) {
    const std::string question =
        "De planning is gewijzigd.\n\nWil je het planningsvenster sluiten zonder de "
        "wijzigingen op te slaan?";
    struct Case {
        const char* what;
        std::function<void(SheetPlanTest&)> change;
        bool asks;
    };
    const Case cases[] = {
        {"nothing", [](SheetPlanTest&) {}, false},
        // Marked in use but still empty: nothing a save would keep.
        {"an empty week marked",
         [](SheetPlanTest& t) { t.f.doc->getWeek(t.today + 9).flags |= WeekRecord::kInUse; },
         false},
        {"a chairman", [](SheetPlanTest& t) { t.editPlan(); }, true},
        {"a special event",
         [](SheetPlanTest& t) {
             SpecialEventRecord event;
             event.weekIndex = static_cast<std::uint16_t>(t.today + 5);
             event.eventFlags = WeekRecord::kCircuitVisit;
             t.f.doc->specials().storeSpecial(event, t.f.doc->weeks());
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.dir.write("history.dat", stored);
        f.dir.write("special.dat", std::vector<std::uint8_t>{});
        f.doc->weeks().load();
        f.doc->specials().load();
        f.tp.messages.shown.clear();

        // Escape or Cancel with the default answer: the sheet stays open with the change.
        auto& s = open();
        c.change(*this);
        const auto before = sheet->planChanged();
        EXPECT_EQ(before, c.asks);
        s.cancel();
        if (!c.asks) {
            EXPECT_TRUE(f.tp.messages.shown.empty());
            EXPECT_TRUE(s.closed());
            continue;
        }
        ASSERT_EQ(f.tp.messages.shown.size(), 1u);
        EXPECT_EQ(f.tp.messages.shown[0].text, question);
        EXPECT_EQ(f.tp.messages.shown[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(f.tp.messages.shown[0].defaultButton, MsgResult::No);
        EXPECT_FALSE(s.closed());
        // Nothing was lost: OK still saves the change.
        s.ok();
        EXPECT_TRUE(s.accepted());
        EXPECT_NE(f.dir.read("history.dat"), stored);

        // Yes throws it away: the files stay, the table is read back.
        f.dir.write("history.dat", stored);
        f.dir.write("special.dat", std::vector<std::uint8_t>{});
        f.doc->weeks().load();
        f.doc->specials().load();
        auto& again = open();
        c.change(*this);
        f.tp.messages.answer(MsgResult::Yes);
        again.cancel();
        EXPECT_TRUE(again.closed());
        EXPECT_FALSE(again.accepted());
        EXPECT_EQ(f.dir.read("history.dat"), stored);
        EXPECT_EQ(f.doc->specials().count(), 0u);
        EXPECT_EQ(held(today + 2).chairmanId, B::Jan);
    }
}

// "Bewerk" opens the lists above the sheet. What they delete or move is written at once;
// the sheet's own edits are not, they follow what the lists did, and stay for OK or
// Cancel to decide.
TEST_F(SheetPlanTest, EditMenuListsWriteOnlyTheirOwnChanges) {
    struct Case {
        const char* what;
        std::function<void(B&)> lists;
        // Next week's visiting speaker on disk, and the sheet's outgoing speaker.
        std::int16_t diskSpeaker, diskSpeakerCong, heldOutSpeaker, heldOutCong;
    };
    const Case cases[] = {
        {"congregation Emmen deleted",
         [](B& w) { w.doc->deleteCongregation(w.congIndex(B::Emmen)); }, B::Piet, 0, B::Kees, 0},
        // The next congregation takes Emmen's number; the sheet's week must not go there.
        {"Emmen deleted, another added",
         [](B& w) {
             w.doc->deleteCongregation(w.congIndex(B::Emmen));
             const auto index =
                 w.doc->congregations().addCongregation(test::congregation("Zwolle", 0));
             EXPECT_EQ(w.doc->congregations().entry(index).congId, B::Emmen);
         },
         B::Piet, 0, B::Kees, 0},
        {"brother Kees deleted", [](B& w) { deleteBrother(*w.doc, w.indexOf(B::Kees)); }, B::Piet,
         B::Emmen, 0, B::Emmen},
        {"brother Piet deleted", [](B& w) { deleteBrother(*w.doc, w.indexOf(B::Piet)); }, 0,
         B::Emmen, B::Kees, B::Emmen},
        {"Piet moved to Hoorn",
         [](B& w) { moveBrother(*w.doc, w.tp.messages, w.indexOf(B::Piet), B::Hoorn, false); },
         B::Piet, B::Hoorn, B::Kees, B::Emmen},
    };
    for (const bool confirm : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (confirm ? ", then OK" : ", then Cancel"));
            sheet.reset();
            f.writeStandardWorld();
            f.dir.write("history.dat", stored);
            f.start();
            auto& s = open();
            editPlan();
            listsDo = [&] { c.lists(f); };
            s.chooseEditCommand(CTabSchedule::kCongregationsCommand);

            // On disk: the stored plan with the lists' changes, none of the sheet's edits.
            EXPECT_EQ(onDisk(today + 1).speakerId, c.diskSpeaker);
            EXPECT_EQ(onDisk(today + 1).speakerCongId, c.diskSpeakerCong);
            EXPECT_EQ(onDisk(today + 2).chairmanId, B::Jan);
            EXPECT_EQ(onDisk(today + 3).outSpeakerId[0], 0);
            // The sheet: its edits, with the lists' changes made to them too.
            EXPECT_EQ(held(today + 1).speakerId, c.diskSpeaker);
            EXPECT_EQ(held(today + 1).speakerCongId, c.diskSpeakerCong);
            EXPECT_EQ(held(today + 2).chairmanId, B::Henk);
            EXPECT_EQ(held(today + 3).outSpeakerId[0], c.heldOutSpeaker);
            EXPECT_EQ(held(today + 3).outCongId[0], c.heldOutCong);
            EXPECT_FALSE(s.closed());

            const auto afterLists = f.dir.read("history.dat");
            if (confirm) {
                s.ok();
                EXPECT_EQ(onDisk(today + 2).chairmanId, B::Henk);
                EXPECT_EQ(onDisk(today + 3).outSpeakerId[0], c.heldOutSpeaker);
                EXPECT_EQ(onDisk(today + 3).outCongId[0], c.heldOutCong);
            } else {
                f.tp.messages.answer(MsgResult::Yes);
                s.cancel();
                ASSERT_TRUE(s.closed());
                // The weeks as they were before the sheet, with the lists' changes kept.
                EXPECT_EQ(f.dir.read("history.dat"), afterLists);
                EXPECT_EQ(held(today + 1).speakerId, c.diskSpeaker);
                EXPECT_EQ(held(today + 1).speakerCongId, c.diskSpeakerCong);
                EXPECT_EQ(held(today + 2).chairmanId, B::Jan);
                EXPECT_EQ(held(today + 3).outSpeakerId[0], 0);
            }
            f.doc->weeks().setFollower(nullptr);
            listsDo = nullptr;
        }
    }
}

TEST_F(SheetTest, ThisBuildHasTheOverview) {
    f.doc->settings().planHospitality = 1;
    CTabSchedule real(*f.doc, f.tp.platform, [](int) {});
    ASSERT_NE(real.page(0), nullptr);
    EXPECT_EQ(real.page(0)->caption(), "Overzicht");
    EXPECT_TRUE(schedulePageBuilt(P::Overview));
    // A page the build lacks is not in the sheet and has no tab.
    for (int i = 0; i < real.indexCount(); ++i)
        EXPECT_EQ(real.page(i) != nullptr, schedulePageBuilt(real.pageKind(i))) << i;
    real.show();
    EXPECT_TRUE(real.page(0)->initialised());
    EXPECT_EQ(static_cast<OverviewPage*>(real.page(0))->firstShown(), f.doc->todayWeek());
}

}  // namespace
}  // namespace ambon
