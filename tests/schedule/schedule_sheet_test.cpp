// The planning sheet: the fixed order of its pages under the planning settings, when a
// page is initialised, who hears SiblingRefresh, who is told OK and Cancel, the refused
// close box, the "Bewerk" menu, and what the sheet shows.
#include "schedule/schedule_sheet.h"

#include <gtest/gtest.h>

#include <map>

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
