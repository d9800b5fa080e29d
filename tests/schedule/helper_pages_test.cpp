// The chairman, hospitality and reader pages over real files: row texts and marks, the
// controls of the selected week, manual choice through the duty list and the family list,
// the rotation of the automatic fill, clearing, swapping, the sibling refresh when the
// conflict marks change, and what the sheet's OK and Cancel leave on disk.
#include "schedule/helper_pages.h"

#include <gtest/gtest.h>

#include "calendar/text_services.h"
#include "reference/helper_role_dialog.h"
#include "reference/name_list_dialog.h"
#include "support/brother_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;

constexpr std::uint8_t kChairDuty = 1 << 2;
constexpr std::uint8_t kReaderDuty = 1 << 4;

// Records what a page asks of the sheet.
class FakeLink : public SheetLink {
public:
    void refreshSiblings(const SchedulePage& from) override { senders.push_back(&from); }
    void setActivePage(int) override {}
    SchedulePage* page(int) override { return nullptr; }
    std::vector<const SchedulePage*> senders;
};

// Assen is the own congregation. Chairmen in table order: Aart Appel, Bram Berg, Cor
// Claes (and Evert Eik, suspended); readers: Bram Berg and Dirk Dam. Piet Smit of Emmen
// is a visiting speaker. Families: Fam. Appel, Fam. Claes and ~Fam. Berg (left out of the
// rotation). The sheet starts at this week; weeks are counted by row (0 = first shown).
class HelperPagesTest : public ::testing::Test {
protected:
    enum : std::int16_t { Aart = 1, Bram = 2, Cor = 3, Dirk = 4, Evert = 5, Piet = 6 };
    enum : std::int16_t { Assen = 1, Emmen = 2 };
    enum : std::int16_t { Appel = 30001, Berg = 30002, Claes = 30003 };

    void SetUp() override {
        f.writeCongregations(
            {test::congregation("Assen", Assen), test::congregation("Emmen", Emmen)});
        auto aart = test::brother("Aart", "Appel", Aart, Assen);
        aart.roles = kChairDuty;
        auto bram = test::brother("Bram", "Berg", Bram, Assen);
        bram.roles = kChairDuty | kReaderDuty;
        auto cor = test::brother("Cor", "Claes", Cor, Assen);
        cor.roles = kChairDuty;
        auto dirk = test::brother("Dirk", "Dam", Dirk, Assen);
        dirk.roles = kReaderDuty;
        auto evert = test::brother("Evert", "Eik", Evert, Assen);
        evert.roles = kChairDuty;
        evert.flags = BrotherRecord::kSuspendedBit;
        f.writeBrothers({aart, bram, cor, dirk, evert, test::brother("Piet", "Smit", Piet, Emmen)});
        std::vector<std::uint8_t> hosts;
        for (const auto& [name, id] : std::vector<std::pair<std::string, std::uint16_t>>{
                 {"Fam. Appel", Appel}, {"Fam. Claes", Claes}, {"~Fam. Berg", Berg}}) {
            NamedIdRecord r;
            r.name = name;
            r.id = id;
            auto bytes = r.encode();
            hosts.insert(hosts.end(), bytes.begin(), bytes.end());
        }
        f.dir.write("hospital.dat", hosts);
        f.writeHomeCongregation(Assen);
        f.start();
        f.doc->setSheetWeek(f.doc->todayWeek());
        first = f.doc->sheetWeek() - 1;
    }

    // Week index of a row, its record (marked in use, as a planned week is), and dates.
    int at(int row) const { return first + row; }
    WeekRecord& week(int row) { return f.week(at(row) + 1); }
    const WeekRecord& table(int row) const { return f.doc->getWeek(at(row)); }
    std::string date(int row, int flags) const { return f.doc->dateText(at(row) + 1, flags); }
    // Plans a chairman (or reader) in every shown week from row `from` on.
    void planAll(int from, std::int16_t chairman) {
        for (int r = from; r < HelperPage::kRows; ++r) week(r).chairmanId = chairman;
    }
    void unavailable(std::int16_t brotherId, int row) {
        f.doc->unavailability().addUnavailable(brotherId, at(row) + 1, f.doc->todayWeek());
    }

    template <class P>
    P& open() {
        auto page = std::make_unique<P>(*f.doc, f.tp.platform);
        page->setLink(&link);
        P& p = *page;
        pages.push_back(std::move(page));
        p.initialise();
        return p;
    }

    std::vector<std::int16_t> chairmen(int from, int to) const {
        std::vector<std::int16_t> out;
        for (int r = from; r <= to; ++r) out.push_back(table(r).chairmanId);
        return out;
    }

    BrotherFixture f;
    FakeLink link;
    std::vector<std::unique_ptr<HelperPage>> pages;
    int first = 0;
};

TEST_F(HelperPagesTest, RowsShowTheEventOrThePersonWithItsMarks) {
    week(0).chairmanId = Aart;
    week(1).flags |= WeekRecord::kAssembly;
    week(1).chairmanId = Bram;  // left over from before the assembly: not shown
    week(2).flags |= WeekRecord::kCircuitVisit;
    week(3).flags |=
        WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman | WeekRecord::kAllowReader;
    week(3).chairmanId = Cor;
    week(4).flags |= WeekRecord::kOtherEvent;
    week(5).flags |= WeekRecord::kOtherEvent | WeekRecord::kAllowChairman;
    // Bram is unavailable and also reads: only "* ". Cor speaks here: "# ".
    week(6).chairmanId = Bram;
    week(6).readerId = Bram;
    unavailable(Bram, 6);
    week(7).chairmanId = Cor;
    week(7).speakerId = Cor;
    week(8).chairmanId = 99;  // no such brother: an empty name

    CChair& chair = open<CChair>();
    const auto v = chair.view();
    ASSERT_EQ(v.list.rows.size(), 26u);
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Aart Appel"},
        {1, "Assembly"},
        {2, "KO Bezoek"},
        {3, "Cor Claes"},
        {4, "Speciale gebeurtenis"},
        {5, ""},
        {6, "* Bram Berg"},
        {7, "# Cor Claes"},
        {8, ""},
        {25, ""},
    };
    for (const auto& [row, tail] : cases)
        EXPECT_EQ(v.list.rows[static_cast<std::size_t>(row)], date(row, 26) + "\t  " + tail)
            << "row " << row;
    EXPECT_EQ(v.headings, (std::vector<std::string>{"Week", "Voorzitter"}));
    EXPECT_EQ(v.list.tabStops, (std::vector<int>{70, 220, 230}));
    EXPECT_EQ(chair.caption(), "Voorzitter");
    EXPECT_TRUE(v.legend.visible);
    EXPECT_TRUE(v.conflict.visible);

    // The reader page: every circuit overseer visit reads "KO Bezoek", allowed or not;
    // Bram reads in row 6 and is unavailable there too.
    CReader& reader = open<CReader>();
    const auto r = reader.view();
    EXPECT_EQ(r.list.rows[2], date(2, 26) + "\t  KO Bezoek");
    EXPECT_EQ(r.list.rows[3], date(3, 26) + "\t  KO Bezoek");
    EXPECT_EQ(r.list.rows[6], date(6, 26) + "\t  * Bram Berg");
    EXPECT_EQ(r.headings[1], "Lezer");
    EXPECT_EQ(reader.caption(), "Wachttoren Lezers");
    EXPECT_TRUE(r.legend.visible);
    EXPECT_TRUE(r.conflict.visible);

    // The hospitality page: the family's name without its "~", no marks, no legends.
    week(0).hostId = Berg;
    week(7).hostId = Appel;
    CHosp& hosp = open<CHosp>();
    const auto h = hosp.view();
    EXPECT_EQ(h.list.rows[0], date(0, 26) + "\t  Fam. Berg");
    EXPECT_EQ(h.list.rows[7], date(7, 26) + "\t  Fam. Appel");
    EXPECT_EQ(h.list.rows[3], date(3, 26) + "\t  KO Bezoek");  // hospitality not allowed there
    EXPECT_EQ(h.headings[1], "Gastgezin");
    EXPECT_EQ(hosp.caption(), "Gastgezin");
    EXPECT_FALSE(h.legend.visible || h.conflict.visible || h.swap.visible || h.swapPrompt.visible);
    EXPECT_EQ(hosp.legendId(), 0);
}

TEST_F(HelperPagesTest, SelectedWeekDrivesCaptionsLegendAndConflictText) {
    week(0).chairmanId = Aart;
    week(1).chairmanId = Bram;
    week(2).chairmanId = Cor;
    week(2).outSpeakerId[0] = Cor;
    week(4).chairmanId = Bram;
    unavailable(Bram, 4);
    CChair& chair = open<CChair>();

    // The first open week is selected; the automatic fill would cover only it.
    EXPECT_EQ(chair.selectedRow(), 3);
    auto v = chair.view();
    EXPECT_EQ(v.list.selected, std::vector<int>{3});
    EXPECT_EQ(v.autoOrClear.text, "Automatisch selecteren " + date(3, 24));
    EXPECT_TRUE(v.autoOrClear.visible && v.manual.visible);
    EXPECT_EQ(v.manual.text, "Handmatig Selecteren");
    EXPECT_FALSE(v.swap.visible);
    EXPECT_EQ(v.legend.text, "* = Toegewezen voorzitter is niet beschikbaar !");
    EXPECT_EQ(v.conflict.text, "# Schema Conflict");

    // Further down the open run starts after the last planned week.
    chair.selectRow(7);
    EXPECT_EQ(chair.view().autoOrClear.text,
              "Automatisch selecteren " + date(5, 24) + " - " + date(7, 24));

    // A planned week offers to clear its run and to swap.
    chair.selectRow(0);
    v = chair.view();
    EXPECT_EQ(v.autoOrClear.text, "Clear " + date(0, 24) + " - " + date(2, 24));
    EXPECT_TRUE(v.swap.visible);
    EXPECT_EQ(v.swap.text, "Ruil Aart Appel");

    // Cor goes out in row 2: the conflict text names the date, him and both roles.
    chair.selectRow(2);
    EXPECT_EQ(chair.view().conflict.text,
              "# Schema Conflict  " + date(2, 8) + "\nCor Claes\n" + "Uitzendspreker - Voorzitter");

    // Bram is unavailable in row 4: the legend names him, with "-" for every "*".
    chair.selectRow(4);
    v = chair.view();
    EXPECT_EQ(v.legend.text, "Bram Berg - Niet beschikbaar - " + date(4, 2));
    EXPECT_EQ(v.autoOrClear.text, "Clear " + date(4, 24));

    // An assembly week needs no chairman: neither choice is offered, and a double click
    // on it opens nothing (there is no script for the duty list).
    week(6).flags |= WeekRecord::kAssembly;
    chair.selectRow(6);
    v = chair.view();
    EXPECT_FALSE(v.manual.visible || v.autoOrClear.visible);
    chair.doubleClickRow(6);
    chair.pressAutoOrClear();
    EXPECT_EQ(table(6).chairmanId, 0);
    EXPECT_TRUE(f.tp.screens.opened.empty());
}

TEST_F(HelperPagesTest, ManualChoiceThroughTheDutyListAndTheFamilyList) {
    week(0).chairmanId = Bram;
    CChair& chair = open<CChair>();
    chair.selectRow(0);

    // The duty list opens for chairmen, on the week, with Bram preselected; Cor is chosen.
    std::string caption, legend;
    std::vector<std::string> rows;
    std::vector<int> preselected;
    unavailable(Aart, 0);
    f.tp.screens.onHelperRoleDialog = [&](HelperRoleDialog& d) {
        const auto v = d.view();
        caption = v.caption;
        legend = v.legend.text;
        rows = v.viewList.rows;
        preselected = v.viewList.selected;
        d.selectViewRow(2);
        d.ok();
        return d.accepted();
    };
    chair.pressManual();
    EXPECT_EQ(caption, "Voorzitter");
    EXPECT_EQ(legend, "* Niet beschikbaar - " + date(0, 2));
    EXPECT_EQ(rows, (std::vector<std::string>{"* Aart Appel", "Bram Berg", "Cor Claes",
                                              "* Evert Eik (Suspended)"}));
    EXPECT_EQ(preselected, std::vector<int>{1});
    EXPECT_EQ(table(0).chairmanId, Cor);
    // After the choice the selection is on the first open week again.
    EXPECT_EQ(chair.selectedRow(), 1);

    // An open week without a current holder; Cancel changes nothing.
    f.tp.screens.onHelperRoleDialog = [&](HelperRoleDialog& d) {
        preselected = d.view().viewList.selected;
        caption = d.view().caption;
        d.cancel();
        return false;
    };
    chair.pressManual();
    EXPECT_TRUE(preselected.empty());
    EXPECT_EQ(table(1).chairmanId, 0);

    // The reader page asks the readers' list, and a choice is committed into the week.
    CReader& reader = open<CReader>();
    f.tp.screens.onHelperRoleDialog = [&](HelperRoleDialog& d) {
        caption = d.view().caption;
        rows = d.view().viewList.rows;
        d.selectViewRow(1);
        d.ok();
        return true;
    };
    reader.pressManual();
    EXPECT_EQ(caption, "Lezers");
    EXPECT_EQ(rows, (std::vector<std::string>{"Bram Berg", "Dirk Dam"}));
    EXPECT_EQ(table(0).readerId, Dirk);

    // A family left out of the rotation can still be chosen by hand.
    CHosp& hosp = open<CHosp>();
    ASSERT_EQ(hosp.selectedRow(), 0);
    bool pickMode = false;
    f.tp.screens.onNameListDialog = [&](NameListDialog& d) {
        pickMode = d.pickMode();
        rows = d.view().list.rows;
        d.selectRow(2);
        d.ok();
        return d.accepted();
    };
    hosp.pressManual();
    EXPECT_TRUE(pickMode);
    EXPECT_EQ(rows.back(), "~Fam. Berg");
    EXPECT_EQ(table(0).hostId, Berg);
    EXPECT_EQ(hosp.view().list.rows[0], date(0, 26) + "\t  Fam. Berg");
    EXPECT_EQ(hosp.selectedRow(), 1);

    // A double click chooses for the clicked row.
    f.tp.screens.onNameListDialog = [&](NameListDialog& d) {
        d.selectRow(0);
        d.ok();
        return true;
    };
    hosp.doubleClickRow(5);
    EXPECT_EQ(table(5).hostId, Appel);
}

TEST_F(HelperPagesTest, AutomaticFillRotatesThroughTheQualifiedInTableOrder) {
    // Five open weeks: nobody has served, so the table order decides, then the oldest turn.
    CChair& chair = open<CChair>();
    chair.selectRow(4);
    EXPECT_EQ(chair.view().autoOrClear.text,
              "Automatisch selecteren " + date(0, 24) + " - " + date(4, 24));
    chair.pressAutoOrClear();
    EXPECT_EQ(chairmen(0, 4), (std::vector<std::int16_t>{Aart, Bram, Cor, Aart, Bram}));
    EXPECT_EQ(chair.selectedRow(), 5);
    // Every filled week is committed, so it is in use and will be saved.
    for (int r = 0; r <= 4; ++r) EXPECT_TRUE(table(r).flags & WeekRecord::kInUse) << r;

    // The next week goes to Cor, whose last turn is now the oldest.
    chair.pressAutoOrClear();
    EXPECT_EQ(table(5).chairmanId, Cor);
}

TEST_F(HelperPagesTest, AutomaticFillSkipsWhoCannotServeAndStopsAtEvents) {
    // Row 1: Aart unavailable, Bram reads -> Cor. Row 2: Aart speaks, Cor goes out -> Bram.
    unavailable(Aart, 1);
    week(1).readerId = Bram;
    week(2).speakerId = Aart;
    week(2).outSpeakerId[3] = Cor;
    // Row 3 is an assembly: the run of row 6 starts after it. Row 4 is a circuit overseer
    // visit with the chairman allowed, so it needs one and is filled.
    week(3).flags |= WeekRecord::kAssembly;
    week(4).flags |= WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman;
    // Aart chaired long ago, Bram more recently: Aart's turn is older.
    f.week(first - 20 + 1).chairmanId = Bram;
    f.week(first - 30 + 1).chairmanId = Aart;
    f.week(first - 10 + 1).chairmanId = Cor;

    CChair& chair = open<CChair>();
    chair.selectRow(2);
    chair.pressAutoOrClear();
    EXPECT_EQ(chairmen(0, 2), (std::vector<std::int16_t>{Aart, Cor, Bram}));

    chair.selectRow(6);
    EXPECT_EQ(chair.view().autoOrClear.text,
              "Automatisch selecteren " + date(4, 24) + " - " + date(6, 24));
    chair.pressAutoOrClear();
    EXPECT_EQ(chairmen(3, 6), (std::vector<std::int16_t>{0, Aart, Cor, Bram}));

    // The suspended Evert is never chosen, however long he has waited: with the other
    // three unavailable the week stays open.
    for (std::int16_t b : {Aart, Bram, Cor}) unavailable(b, 9);
    chair.selectRow(9);
    chair.pressAutoOrClear();
    EXPECT_EQ(table(9).chairmanId, 0);
    EXPECT_EQ(HelperPage::autoPick(*f.doc, HelperDuty::Chairman, at(9)), 0);

    // The reader page never fills a circuit overseer visit, even one that allows readers.
    // Bram read in row 1 and Dirk in row 2: Bram's turn is older, unless he chairs.
    week(12).flags |= WeekRecord::kCircuitVisit | WeekRecord::kAllowReader;
    week(2).readerId = Dirk;
    week(13).chairmanId = Bram;
    EXPECT_EQ(HelperPage::autoPick(*f.doc, HelperDuty::Reader, at(12)), 0);
    EXPECT_EQ(HelperPage::autoPick(*f.doc, HelperDuty::Reader, at(13)), Dirk);
    EXPECT_EQ(HelperPage::autoPick(*f.doc, HelperDuty::Reader, at(14)), Bram);
}

TEST_F(HelperPagesTest, HospitalityRotationLeavesOutTheTildeFamilies) {
    week(3).flags |= WeekRecord::kOtherEvent | WeekRecord::kAllowHospitality;
    week(4).flags |= WeekRecord::kOtherEvent | WeekRecord::kAllowChairman;
    CHosp& hosp = open<CHosp>();
    hosp.selectRow(3);
    hosp.pressAutoOrClear();
    std::vector<std::int16_t> hosts;
    for (int r = 0; r <= 4; ++r) hosts.push_back(table(r).hostId);
    EXPECT_EQ(hosts, (std::vector<std::int16_t>{Appel, Claes, Appel, Claes, 0}));
    // Row 4 needs no family: it is skipped for the first open week.
    EXPECT_EQ(hosp.selectedRow(), 5);
}

TEST_F(HelperPagesTest, ClearTakesTheRunOfPlannedWeeksFromTheSelection) {
    for (int r : {2, 3, 4, 5, 8}) week(r).chairmanId = Aart;
    CChair& chair = open<CChair>();

    chair.selectRow(3);
    EXPECT_EQ(chair.view().autoOrClear.text, "Clear " + date(3, 24) + " - " + date(5, 24));
    chair.pressAutoOrClear();
    EXPECT_EQ(chairmen(2, 8), (std::vector<std::int16_t>{Aart, 0, 0, 0, 0, 0, Aart}));
    // Cleared weeks stay in use, so the file forgets the chairman too.
    EXPECT_TRUE(table(3).flags & WeekRecord::kInUse);

    // A week whose next week has no chairman: only that week.
    chair.selectRow(8);
    EXPECT_EQ(chair.view().autoOrClear.text, "Clear " + date(8, 24));
    chair.pressAutoOrClear();
    EXPECT_EQ(table(8).chairmanId, 0);

    // Planned on past the window: only the selected week is cleared.
    planAll(20, Bram);
    f.week(at(26) + 1).chairmanId = Bram;
    chair.selectRow(22);
    EXPECT_EQ(chair.view().autoOrClear.text, "Clear " + date(22, 24));
    chair.pressAutoOrClear();
    EXPECT_EQ(chairmen(20, 25), (std::vector<std::int16_t>{Bram, Bram, 0, Bram, Bram, Bram}));
}

TEST_F(HelperPagesTest, SwapNeedsAWeekWithAPerson) {
    week(0).chairmanId = Aart;
    // A planned week that a foreign file left without its in-use mark.
    f.doc->getWeek(at(2)).chairmanId = Cor;
    CChair& chair = open<CChair>();
    chair.selectRow(0);
    chair.pressSwap();
    ASSERT_EQ(chair.swapSource(), at(0));
    auto v = chair.view();
    EXPECT_EQ(v.swapPrompt.text, "Selecteer een voorzitter om te ruilen met\nAart Appel\nof");
    EXPECT_TRUE(v.swapPrompt.visible);
    EXPECT_EQ(v.swap.text, "Annuleer wissel");
    EXPECT_FALSE(v.manual.visible || v.autoOrClear.visible);

    // An open week leaves the swap pending; neither button acts meanwhile.
    chair.selectRow(1);
    EXPECT_EQ(chair.swapSource(), at(0));
    chair.pressAutoOrClear();
    chair.pressManual();  // no script: a dialog would fail the test
    EXPECT_EQ(table(1).chairmanId, 0);

    chair.selectRow(2);
    EXPECT_FALSE(chair.swapSource());
    EXPECT_EQ(table(0).chairmanId, Cor);
    EXPECT_EQ(table(2).chairmanId, Aart);
    EXPECT_EQ(chair.selectedRow(), 1);
    // Both weeks are committed, so Aart's move reaches the file with the sheet's OK.
    EXPECT_TRUE(table(2).flags & WeekRecord::kInUse);

    // Cancelling with the same button.
    chair.selectRow(2);
    chair.pressSwap();
    chair.pressSwap();
    EXPECT_FALSE(chair.swapSource());
    EXPECT_EQ(chair.view().swap.text, "Ruil Aart Appel");

    // The reader page has its own prompt; the hospitality page does not swap.
    week(4).readerId = Dirk;
    CReader& reader = open<CReader>();
    reader.selectRow(4);
    reader.pressSwap();
    EXPECT_EQ(reader.view().swapPrompt.text, "Selecteer een lezer om te ruilen met\nDirk Dam\nof");
    week(4).hostId = Appel;
    CHosp& hosp = open<CHosp>();
    hosp.selectRow(4);
    hosp.pressSwap();
    EXPECT_FALSE(hosp.swapSource());
}

TEST_F(HelperPagesTest, RefreshOfTheSheetNeverCarriesOutAPendingSwap) {
    // Every week planned: a rebuild selects row 0, which has a chairman.
    planAll(0, Aart);
    week(5).chairmanId = Bram;
    CChair& chair = open<CChair>();
    chair.selectRow(5);
    chair.pressSwap();
    chair.siblingRefresh();
    EXPECT_EQ(chair.selectedRow(), 0);
    EXPECT_EQ(chair.swapSource(), at(5));
    EXPECT_EQ(table(0).chairmanId, Aart);
    EXPECT_EQ(table(5).chairmanId, Bram);
    // The overview's row click is the user's choice and does carry it out.
    chair.selectRow(0);
    EXPECT_EQ(table(0).chairmanId, Bram);
    EXPECT_EQ(table(5).chairmanId, Aart);
}

TEST_F(HelperPagesTest, AChangeOfTheConflictMarksRefreshesTheSiblings) {
    week(0).chairmanId = Aart;
    week(0).speakerId = Aart;
    CChair& chair = open<CChair>();
    // The first build found a conflict where there was none before.
    ASSERT_EQ(link.senders.size(), 1u);
    EXPECT_EQ(link.senders[0], &chair);

    // A rebuild with the same marks says nothing; a refresh never passes one on.
    chair.selectRow(3);
    chair.pressAutoOrClear();
    EXPECT_EQ(link.senders.size(), 1u);
    week(0).speakerId = 0;
    chair.siblingRefresh();
    EXPECT_EQ(link.senders.size(), 1u);
    EXPECT_FALSE(chair.view().conflict.visible);

    // Choosing a chairman who already reads that week is a change of the page's own.
    week(5).readerId = Cor;
    f.tp.screens.onHelperRoleDialog = [](HelperRoleDialog& d) {
        d.selectViewRow(2);
        d.ok();
        return true;
    };
    chair.selectRow(5);
    chair.pressManual();
    ASSERT_EQ(table(5).chairmanId, Cor);
    EXPECT_EQ(link.senders.size(), 2u);
    EXPECT_TRUE(chair.view().conflict.visible);

    // The hospitality page has no marks and never refreshes the others.
    week(7).hostId = Appel;
    open<CHosp>().pressAutoOrClear();
    EXPECT_EQ(link.senders.size(), 2u);
}

TEST_F(HelperPagesTest, SheetOkWritesTheWeeksAndCancelReadsThemBack) {
    week(0).chairmanId = Aart;
    SpecialEventRecord event;
    event.weekIndex = static_cast<std::uint16_t>(at(3));
    event.eventFlags = WeekRecord::kAssembly;
    event.who = "Kringvergadering";
    f.doc->specials().storeSpecial(event, f.doc->weeks());
    ASSERT_TRUE(f.doc->saveWeeks());
    CChair& chair = open<CChair>();
    chair.selectRow(1);
    chair.pressAutoOrClear();
    chair.sheetOk();

    // history.dat: weeks 0, 1 and 3 in use, in order; week 1 carries Bram at offset 14.
    const auto bytes = f.dir.read("history.dat");
    ASSERT_EQ(bytes.size(), 3u * 64u);
    auto u16 = [&](std::size_t pos) { return bytes[pos] | bytes[pos + 1] << 8; };
    EXPECT_EQ(u16(0), at(0) + 1);
    EXPECT_EQ(u16(14), Aart);
    EXPECT_EQ(u16(64), at(1) + 1);
    EXPECT_EQ(u16(64 + 14), Bram);
    EXPECT_EQ(u16(64 + 20), WeekRecord::kInUse);
    EXPECT_EQ(u16(128), at(3) + 1);
    EXPECT_EQ(u16(128 + 20), WeekRecord::kInUse | WeekRecord::kAssembly);
    EXPECT_EQ(u16(128 + 14), 0);
    EXPECT_EQ(f.dir.read("special.dat").size(), SpecialEventRecord::kSize);

    // Cancel after more changes: the table is as the files hold it.
    chair.selectRow(0);
    chair.pressAutoOrClear();  // clears rows 0 and 1
    f.doc->specials().removeSpecial(0, f.doc->weeks());
    ASSERT_EQ(table(0).chairmanId, 0);
    chair.sheetCancel();
    EXPECT_EQ(table(0).chairmanId, Aart);
    EXPECT_EQ(table(1).chairmanId, Bram);
    EXPECT_TRUE(table(3).isAssembly());
    EXPECT_EQ(f.doc->specials().count(), 1u);
    EXPECT_EQ(f.dir.read("history.dat"), bytes);
}

}  // namespace
}  // namespace ambon
