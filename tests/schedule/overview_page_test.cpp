// The overview page: the texts and colours of a row in both views, the legend keys, the
// year line, the spin's limits and what it tells the other pages, the toggle captions,
// the mapping of a click to a page and a row, and the grid's geometry.
#include "schedule/overview_page.h"

#include <gtest/gtest.h>

#include "support/brother_fixture.h"
#include "support/fake_schedule_page.h"

namespace ambon {
namespace {

using F = test::BrotherFixture;
using O = OverviewPage;
using C = GridColumn;

// Scans the row's cells in order and returns the first one for the column, or null when the row
// holds no cell for it; in the names view a row can hold no cells at all.
const O::Cell* cellOf(const O::Row& row, GridColumn column) {
    for (const auto& c : row.cells)
        if (c.column == column) return &c;
    return nullptr;
}
// A missing cell reads as an empty text, so a check for "" passes whether the column has no cell
// or a blank one.
std::string textOf(const O::Row& row, GridColumn column) {
    const O::Cell* c = cellOf(row, column);
    return c ? c->text : std::string();
}
// A missing cell reads as the plain Window colour, the same as an uncoloured cell.
O::TextColour colourOf(const O::Row& row, GridColumn column) {
    const O::Cell* c = cellOf(row, column);
    return c ? c->colour : O::TextColour::Window;
}

// The standard brothers, two hospitality families, talks 5 and 7 with number texts that
// differ from their numbers, and a sheet whose other pages only write down what they are
// told.
class OverviewTest : public ::testing::Test {
protected:
    // The order matters: the extra hospitality record is written into hospital.dat before start()
    // so the document loads it, while the number texts are changed after start() on the loaded
    // talks; talk(4) and talk(6) are the ones a week's talkNo 5 and 7 display, as "5a" and "7b" in
    // the tests.
    void SetUp() override {
        f.writeStandardWorld();
        NamedIdRecord jansen;
        // The leading "~" does not reach the screen: the names view shows this family as "Fam.
        // Jansen".
        jansen.name = "~Fam. Jansen";
        // The tests put 30001 into hostId to point at this family.
        jansen.id = 30001;
        auto bytes = jansen.encode();
        f.dir.write("hospital.dat", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        f.start();
        plan(true, true);
        f.doc->talks().talk(4).numberText = "5a";
        f.doc->talks().talk(6).numberText = "7b";
        // Cached once after start, so every test measures its weeks and rows from the same first
        // week.
        today = f.doc->todayWeek();
    }

    // A new sheet for the planning settings, shown on the overview.
    void plan(bool hospitality, bool readers) {
        // The settings hold ints, so the flags are stored as 1 or 0.
        f.doc->settings().planHospitality = hospitality ? 1 : 0;
        f.doc->settings().planReaders = readers ? 1 : 0;
        // Cleared before each new sheet, so in the click test, which calls plan once per case,
        // every case starts with an empty log.
        log->clear();
        // The sheet asks the factory for each page kind; only the overview is real, and every
        // other kind gets a fake that appends "name: call" entries to the shared log; the int
        // callback is ignored.
        sheet = std::make_unique<CTabSchedule>(
            *f.doc, f.tp.platform, [](int) {},
            [this](SheetPage kind) -> std::unique_ptr<SchedulePage> {
                if (kind == SheetPage::Overview) return std::make_unique<O>(*f.doc);
                return std::make_unique<test::FakeSchedulePage>(name(kind), log);
            });
        // The sheet is shown before page 0 is read, and the static_cast holds because the factory
        // returns an O for the overview kind at index 0.
        sheet->show();
        overview = static_cast<O*>(sheet->page(0));
    }
    // Gives the prefix of each fake page's log entries, which the tests compare literally; any
    // other kind gets "?".
    static std::string name(SheetPage kind) {
        switch (kind) {
            case SheetPage::LocalTalks:
                return "local";
            case SheetPage::Chairman:
                return "chairman";
            case SheetPage::Hospitality:
                return "hospitality";
            case SheetPage::Reader:
                return "reader";
            case SheetPage::Outgoing:
                return "outgoing";
            case SheetPage::SpecialEvents:
                return "events";
            default:
                return "?";
        }
    }
    // view() is rebuilt on each call, so edits made to the document after an earlier call show in
    // the next row; at() fails the test on an index past the rows rather than reading out of
    // range.
    O::Row row(int i) const { return overview->view().rows.at(static_cast<std::size_t>(i)); }
    // Marks the brother unavailable for week n, passing today as the third argument.
    void unavailable(std::int16_t id, int n) {
        f.doc->unavailability().addUnavailable(id, n, today);
    }

    F f;
    int today = 0;
    // One log shared by every fake page, so the entries of different pages keep their order and
    // survive a rebuilt sheet.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<CTabSchedule> sheet;
    // Does not own the page; the sheet does, and each call to plan replaces both.
    O* overview = nullptr;
};

TEST_F(OverviewTest, OpensOnThisWeekInMarkView) {
    const auto v = overview->view();
    EXPECT_EQ(overview->firstShown(), today);
    EXPECT_EQ(f.doc->sheetWeek(), today);
    // Asserted so the indexing below cannot run past the rows; rows are consecutive weeks starting
    // at the first shown week.
    ASSERT_EQ(v.rows.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(v.rows[static_cast<std::size_t>(i)].weekNumber, today + i);
        EXPECT_EQ(v.rows[static_cast<std::size_t>(i)].date, f.doc->dateText(today + i, 24));
        EXPECT_EQ(v.rows[static_cast<std::size_t>(i)].state, WeekState::Empty);
        EXPECT_FALSE(v.rows[static_cast<std::size_t>(i)].dateColour);
    }
    EXPECT_EQ(v.startLabel, "Start \n" + f.doc->dateText(today, 24));
    std::vector<std::string> headings;
    for (const auto& h : v.headings) headings.push_back(h.text);
    EXPECT_EQ(headings, (std::vector<std::string>{"Plaatselijke Spreker", "Lezing", "V", "G", "L",
                                                  "Uitzendspreker"}));
    // An empty grid shows no legend key.
    for (const auto& key : v.keys) EXPECT_FALSE(key.visible) << key.caption;
    // A page built on its own, outside any sheet, has the same caption.
    EXPECT_EQ(O(*f.doc).caption(), "Overzicht");
}

TEST_F(OverviewTest, MarkViewRowShowsThePlanWithItsColours) {
    WeekRecord& w = f.week(today + 1);
    w.speakerId = F::Piet;
    w.speakerCongId = F::Emmen;
    w.talkNo = 5;
    w.chairmanId = F::Jan;
    w.hostId = 30001;
    w.readerId = F::Henk;
    // Two outgoing speakers, but a congregation and talk only for the first; the cell shows the
    // first with the talk's number text and "+ ..." for the rest.
    w.outSpeakerId = {F::Kees, F::Bert};
    w.outCongId[0] = F::Hoorn;
    w.outTalkNo[0] = 7;
    auto r = row(1);
    EXPECT_EQ(textOf(r, C::Speaker), "Piet Smit");
    // Blue because the week has no confirmedStamp yet; the date colour and the Unconfirmed state
    // come from the same fact.
    EXPECT_EQ(colourOf(r, C::Speaker), O::TextColour::Blue);  // not confirmed
    EXPECT_EQ(textOf(r, C::Talk), "5a");
    // The mark view shows only "X" for an assigned helper, not the name.
    EXPECT_EQ(textOf(r, C::Chairman), "X");
    EXPECT_EQ(textOf(r, C::Host), "X");
    EXPECT_EQ(textOf(r, C::Reader), "X");
    EXPECT_EQ(textOf(r, C::Outgoing), "Kees Visser ( 7b )   + ...");
    EXPECT_EQ(colourOf(r, C::Outgoing), O::TextColour::Window);
    EXPECT_EQ(r.state, WeekState::Unconfirmed);
    EXPECT_EQ(r.dateColour, (Rgb{135, 220, 255}));

    // Confirmed: plain; then the colours of unavailability and double roles.
    w.confirmedStamp = static_cast<std::int16_t>(today);
    // Any stamp confirms the speaker: the colour turns plain and the row becomes Complete.
    EXPECT_EQ(colourOf(row(1), C::Speaker), O::TextColour::Window);
    EXPECT_EQ(row(1).state, WeekState::Complete);
    // Unavailable brothers turn red; the same brother in two roles (speaker and reader) turns both
    // cells purple, and the row's state becomes DoubleBooked.
    unavailable(F::Jan, today + 1);
    unavailable(F::Kees, today + 1);
    w.readerId = F::Piet;  // the speaker reads as well
    r = row(1);
    EXPECT_EQ(colourOf(r, C::Chairman), O::TextColour::Red);
    EXPECT_EQ(colourOf(r, C::Outgoing), O::TextColour::Red);
    EXPECT_EQ(colourOf(r, C::Reader), O::TextColour::Purple);
    EXPECT_EQ(colourOf(r, C::Speaker), O::TextColour::Purple);
    EXPECT_EQ(r.state, WeekState::DoubleBooked);
    // outgoingFill stays off, since the first outgoing entry has both a congregation and a talk.
    EXPECT_FALSE(r.outgoingFill);
}

TEST_F(OverviewTest, MarksOfHelpersFollowThePlanningSettings) {
    WeekRecord& w = f.week(today);
    w.hostId = 30001;
    w.readerId = F::Henk;
    // The week is edited before plan rebuilds the sheet; the stored host and reader remain, the
    // settings alone hide their marks.
    plan(false, false);
    const auto r = row(0);
    EXPECT_EQ(textOf(r, C::Host), "");
    EXPECT_EQ(textOf(r, C::Reader), "");
    overview->toggleView();
    // With neither helper planned and no chairman, the names view makes no cell at all for the
    // row, not even blank ones.
    EXPECT_TRUE(overview->view().rows[0].cells.empty());
}

TEST_F(OverviewTest, QuestionMarksForACongregationWithoutSpeakerOrTalk) {
    WeekRecord& w = f.week(today);
    w.speakerCongId = F::Emmen;
    w.outSpeakerId[0] = F::Kees;  // no congregation, no talk
    const auto r = row(0);
    // The exact spacing is part of the expected text: a congregation without a speaker shows "
    // ?", and its missing talk " ?".
    EXPECT_EQ(textOf(r, C::Speaker), "  ?");
    EXPECT_EQ(textOf(r, C::Talk), " ?");
    EXPECT_EQ(textOf(r, C::Outgoing), "Kees Visser ( ??? ) ");
    EXPECT_EQ(r.state, WeekState::OutgoingIncomplete);
    EXPECT_TRUE(r.outgoingFill);
    EXPECT_EQ(r.dateColour, (Rgb{255, 255, 87}));
    // The names view paints only the date cell.
    overview->toggleView();
    // The names view keeps the date colour but drops the outgoing fill.
    EXPECT_FALSE(row(0).outgoingFill);
    EXPECT_TRUE(row(0).dateColour);
}

// Each case is stored on its own week, from today onward, so case i appears on row i.
TEST_F(OverviewTest, EventWeeksNameTheEventInsteadOfTheSpeaker) {
    struct EventCase {
        std::uint16_t flags;
        std::string who;
        std::string expected;
    };
    const EventCase cases[] = {
        {WeekRecord::kAssembly, "", "Assembly"},
        {WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman, "Br. Kringopziener", "KO Bezoek"},
        {WeekRecord::kOtherEvent, "Gemeentedag", "Gemeentedag"},
        {WeekRecord::kOtherEvent, "Dagje", "Speciale gebeurtenis"},  // five characters
    };
    int n = today;
    for (const auto& c : cases) {
        SpecialEventRecord event;
        // Special records and getWeek take the week number minus one; f.week(n) and getWeek(n - 1)
        // reach the same record, as the legend test relies on.
        event.weekIndex = static_cast<std::uint16_t>(n - 1);
        event.eventFlags = c.flags;
        event.who = c.who;
        f.doc->specials().storeSpecial(event, f.doc->weeks());
        // The speaker, not confirmed and from before the event, is hidden behind the event's name
        // and takes no blue.
        f.doc->getWeek(n - 1).speakerId = F::Piet;  // left over from before the event
        f.doc->getWeek(n - 1).outSpeakerId[0] = F::Kees;
        f.doc->getWeek(n - 1).outCongId[0] = F::Hoorn;
        f.doc->getWeek(n - 1).outTalkNo[0] = 5;
        ++n;
    }
    for (int i = 0; i < 4; ++i) {
        const auto r = row(i);
        EXPECT_EQ(textOf(r, C::Speaker), cases[i].expected) << i;
        EXPECT_EQ(colourOf(r, C::Speaker), O::TextColour::Window) << i;
    }
    // Sent out while the congregation is away: purple and double booked; during a visit
    // of the circuit overseer an outgoing speaker is fine.
    EXPECT_EQ(colourOf(row(0), C::Outgoing), O::TextColour::Purple);
    EXPECT_EQ(row(0).state, WeekState::DoubleBooked);
    EXPECT_EQ(colourOf(row(1), C::Outgoing), O::TextColour::Window);
    EXPECT_EQ(colourOf(row(2), C::Outgoing), O::TextColour::Purple);
}

TEST_F(OverviewTest, PlanningBitsLeftWithoutAnEventStillShowTheSpeaker) {
    // Only an event bit makes an event week; stray planning-allowed bits do not hide the
    // visiting speaker.
    WeekRecord& w = f.week(today);
    w.flags |= WeekRecord::kAllowChairman | WeekRecord::kAllowHospitality;
    w.speakerId = F::Piet;
    // Any nonzero stamp confirms, which keeps the expected text free of the unconfirmed handling.
    w.confirmedStamp = 1;
    EXPECT_EQ(textOf(row(0), C::Speaker), "Piet Smit");
}

TEST_F(OverviewTest, NameViewShowsTheHelpersAndTheToggleCaptionsFollow) {
    WeekRecord& w = f.week(today + 2);
    w.chairmanId = F::Jan;
    w.hostId = 30001;
    w.readerId = F::Henk;
    // The reader also going out turns the reader purple in the names view, while the outgoing cell
    // there stays empty.
    w.outSpeakerId[0] = F::Henk;  // the reader also goes out
    w.outCongId[0] = F::Hoorn;
    w.outTalkNo[0] = 5;
    // The long caption shows only before the first toggle; coming back from the names view shows
    // the short "V - G - L".
    EXPECT_EQ(overview->view().toggleCaption,
              "Klik Hier Om De Voorzitter, Gastgezin En Wachttorenlezer Te Zien - \n( V - G - W )");
    overview->toggleView();
    const auto v = overview->view();
    EXPECT_TRUE(v.nameView);
    EXPECT_EQ(v.toggleCaption, "Terug");
    std::vector<std::string> headings;
    for (const auto& h : v.headings) headings.push_back(h.text);
    EXPECT_EQ(headings, (std::vector<std::string>{"Voorzitter", "Gastgezin", "Lezers"}));
    const auto& r = v.rows[2];
    EXPECT_EQ(textOf(r, C::Chairman), "Jan Bakker");
    EXPECT_EQ(textOf(r, C::Host), "Fam. Jansen");
    EXPECT_EQ(textOf(r, C::Reader), "Henk Mol");
    EXPECT_EQ(colourOf(r, C::Reader), O::TextColour::Purple);
    EXPECT_EQ(textOf(r, C::Outgoing), "");
    overview->toggleView();
    EXPECT_FALSE(overview->view().nameView);
    EXPECT_EQ(overview->view().toggleCaption, "V - G - L");
}

TEST_F(OverviewTest, LegendKeysShowTheStatesOnTheGrid) {
    // Each shown key is rendered as its id and caption, so the order and ids of visible keys are
    // compared at once.
    auto keysShown = [this] {
        std::vector<std::string> shown;
        for (const auto& key : overview->view().keys)
            if (key.visible) shown.push_back(std::to_string(key.id) + " " + key.caption);
        return shown;
    };
    // An assembly week counts as complete without a speaker or helpers; a week with only a
    // chairman counts as incomplete.
    f.week(today + 4).flags |= WeekRecord::kAssembly;  // complete
    f.week(today + 5).chairmanId = F::Jan;             // incomplete
    EXPECT_EQ(keysShown(), (std::vector<std::string>{"1134 Compleet", "1136 Incompleet"}));

    // A double booking has no key; the outgoing-incomplete state uses "Incompleet".
    f.doc->getWeek(today + 3).outSpeakerId[0] = F::Kees;  // assembly week
    f.doc->getWeek(today + 4).chairmanId = 0;
    // A new outgoing entry without congregation keeps "Incompleet" visible through the
    // OutgoingIncomplete state.
    f.week(today + 6).outSpeakerId[0] = F::Henk;
    EXPECT_EQ(keysShown(), (std::vector<std::string>{"1136 Incompleet"}));

    // The last shown row is fully planned, so only the speaker's unavailability can give it a key
    // of its own.
    WeekRecord& w = f.week(today + 19);
    w.speakerId = F::Piet;
    w.talkNo = 5;
    w.chairmanId = F::Jan;
    w.hostId = 30001;
    w.readerId = F::Henk;
    unavailable(F::Piet, today + 19);
    // This week lies beyond the twenty rows, so it must not add a key.
    f.week(today + 20).chairmanId = F::Kees;  // past the last row
    auto keys = keysShown();
    EXPECT_EQ(keys, (std::vector<std::string>{"1136 Incompleet", "1137 Spreker Niet Beschikbaar"}));
    // With the unavailability gone, the same unconfirmed speaker now shows the unconfirmed key.
    f.doc->unavailability().removeUnavailable(F::Piet, today + 19);
    EXPECT_EQ(keysShown(),
              (std::vector<std::string>{"1135 Onbevestigde Lokale Sprekers", "1136 Incompleet"}));
}

TEST_F(OverviewTest, YearLineShowsASecondYearOnlyWhenTheShownWeeksReachIt) {
    // The twentieth week shown is the last of 2027, the week after it the first of 2028.
    F late;
    late.tp.clock = test::FixedClock(2027, 8, 11);
    late.writeStandardWorld();
    late.start();
    O page(*late.doc);
    // Called by hand because no sheet shows this page.
    page.initialise();
    const int first = late.doc->todayWeek();
    // meetingYear also takes the week number minus one, so these read the years of row 19 and of
    // the week after it.
    ASSERT_EQ(late.doc->meetingYear(first - 1 + 19), 2027);
    ASSERT_EQ(late.doc->meetingYear(first - 1 + 20), 2028);
    EXPECT_EQ(page.view().yearLines, (std::vector<std::string>{"2027"}));

    F later;
    later.tp.clock = test::FixedClock(2027, 8, 18);
    later.writeStandardWorld();
    later.start();
    O next(*later.doc);
    next.initialise();
    // One week later, the last row reaches the second year, and both years are listed.
    EXPECT_EQ(next.view().yearLines, (std::vector<std::string>{"2027", "2028"}));
}

TEST_F(OverviewTest, SpinMovesTenWeeksWithinItsLimitsAndTheOtherPagesFollow) {
    // Only pages that have been shown are told of a move, so the local talks page alone logs
    // siblingRefresh below.
    sheet->setActivePage(1);  // the local talks page is shown once
    sheet->setActivePage(0);
    log->clear();

    overview->stepForward();
    EXPECT_EQ(overview->firstShown(), today + 10);
    EXPECT_EQ(f.doc->sheetWeek(), today + 10);
    EXPECT_EQ(*log, (std::vector<std::string>{"local: siblingRefresh"}));
    EXPECT_EQ(overview->view().rows[0].weekNumber, today + 10);
    EXPECT_EQ(overview->view().startLabel, "Start \n" + f.doc->dateText(today + 10, 24));

    // The spin stops after fifteen steps of ten weeks, so twenty more steps still end at today +
    // 150.
    for (int i = 0; i < 20; ++i) overview->stepForward();
    EXPECT_EQ(overview->firstShown(), today + 150);
    log->clear();
    overview->stepForward();  // at the limit: nothing moves, nobody is disturbed
    EXPECT_EQ(overview->firstShown(), today + 150);
    EXPECT_TRUE(log->empty());

    // Back down to the first week the table holds, and no further.
    const int lowest = f.doc->firstWeek() + 1;
    for (int i = 0; i < 200; ++i) overview->stepBack();
    EXPECT_EQ(overview->firstShown(), lowest);
    EXPECT_EQ(f.doc->sheetWeek(), lowest);
    EXPECT_TRUE(f.doc->weeks().inWindow(lowest - 1));
    EXPECT_FALSE(f.doc->weeks().inWindow(lowest - 2));
}

TEST_F(OverviewTest, SpinLandsExactlyOnItsLimitsFromOffTheTenWeekRhythm) {
    const int lowest = f.doc->firstWeek() + 1;
    const int gap = today - lowest;
    // Stepping back by tens from today reaches lowest + gap % 10; for a gap of 23 that is lowest +
    // 3, and the next step must stop on lowest, not past it.
    ASSERT_NE(gap % 10, 0);  // otherwise the ten-week steps would meet the limit anyway
    for (int i = 0; i < gap / 10; ++i) overview->stepBack();
    ASSERT_EQ(overview->firstShown(), lowest + gap % 10);
    overview->stepBack();
    EXPECT_EQ(overview->firstShown(), lowest);
    // Now off the rhythm of this week, stepping forward still stops at its limit.
    for (int i = 0; i < 200; ++i) overview->stepForward();
    EXPECT_EQ(overview->firstShown(), today + 150);
    EXPECT_EQ(f.doc->sheetWeek(), today + 150);
}

struct ClickCase {
    bool hospitality, readers, nameView;
    GridColumn column;
    const char* page;  // nullptr: nothing happens
    // The expected index of the active page; with a helper not planned its page is left out of the
    // sheet and later pages move down, so reader drops from 4 to 3.
    int index;
};

TEST_F(OverviewTest, ClickOpensThePageOfTheColumnOnTheRow) {
    const ClickCase cases[] = {
        {true, true, false, C::Date, "local", 1},
        {true, true, false, C::Speaker, "local", 1},
        {true, true, false, C::Talk, "local", 1},
        {true, true, false, C::Chairman, "chairman", 2},
        {true, true, false, C::Host, "hospitality", 3},
        {true, true, false, C::Reader, "reader", 4},
        {true, true, false, C::Outgoing, "outgoing", 5},
        {false, true, false, C::Reader, "reader", 3},
        {false, true, false, C::Outgoing, "outgoing", 4},
        {false, false, false, C::Host, nullptr, 0},
        {false, false, false, C::Reader, nullptr, 0},
        {false, false, false, C::Outgoing, "outgoing", 3},
        {true, false, true, C::Date, nullptr, 0},
        {true, true, true, C::Chairman, "chairman", 2},
        {true, true, true, C::Host, "hospitality", 3},
        {true, true, true, C::Reader, "reader", 4},
        {true, false, true, C::Reader, nullptr, 0},
        {false, true, true, C::Host, nullptr, 0},
        {false, true, true, C::Reader, "reader", 3},
    };
    for (const auto& c : cases) {
        // A fresh sheet per case, so the toggle, the active page and the log start anew.
        plan(c.hospitality, c.readers);
        if (c.nameView) overview->toggleView();
        overview->clickCell(c.column, 7);
        const std::string what = std::string(c.nameView ? "names " : "marks ") +
                                 std::to_string(static_cast<int>(c.column)) + " hosp " +
                                 std::to_string(c.hospitality) + " readers " +
                                 std::to_string(c.readers);
        if (c.page == nullptr) {
            EXPECT_EQ(sheet->activePage(), 0) << what;
            EXPECT_TRUE(log->empty()) << what;
            continue;
        }
        EXPECT_EQ(sheet->activePage(), c.index) << what;
        // A click on a row initialises the target page and then selects the same row there.
        EXPECT_EQ(*log, (std::vector<std::string>{std::string(c.page) + ": initialise",
                                                  std::string(c.page) + ": selectRow 7"}))
            << what;
    }
}

TEST_F(OverviewTest, ClickInTheHeadingOnlySwitchesAndAMovedSheetIgnoresClicks) {
    // Row -1 is the heading: the page is switched to and initialised, but no row is selected.
    overview->clickCell(C::Chairman, -1);
    EXPECT_EQ(sheet->activePage(), 2);
    EXPECT_EQ(*log, (std::vector<std::string>{"chairman: initialise"}));

    sheet->setActivePage(0);
    log->clear();
    // Moving the spin tells the chairman page, already shown, and moves the sheet week along, so
    // row 0 still names the first shown week.
    overview->stepForward();
    overview->clickCell(C::Speaker, 0);
    EXPECT_EQ(*log, (std::vector<std::string>{"chairman: siblingRefresh", "local: initialise",
                                              "local: selectRow 0"}));

    // Rows count from the sheet's first week: while the grid shows other weeks, a click
    // would name the wrong week, so it does nothing.
    sheet->setActivePage(0);
    log->clear();
    // Now the sheet week differs from the first shown week, so a row number cannot be matched to
    // its week and the click is dropped.
    f.doc->setSheetWeek(today);
    overview->clickCell(C::Speaker, 3);
    EXPECT_EQ(sheet->activePage(), 0);
    EXPECT_TRUE(log->empty());
}

TEST_F(OverviewTest, ClickReachesNothingWhereTheSheetLacksThePage) {
    // A sheet of this build holds only the pages that exist.
    CTabSchedule real(*f.doc, f.tp.platform, [](int) {});
    real.show();
    auto* page = static_cast<O*>(real.page(0));
    for (GridColumn column : {C::Speaker, C::Chairman, C::Host, C::Reader, C::Outgoing}) {
        real.setActivePage(0);
        const int index = real.indexOf(*O::pageForColumn(column, false));
        page->clickCell(column, 2);
        // Where the page exists the click switches to it; where it does not, the overview stays
        // active.
        EXPECT_EQ(real.activePage(), real.page(index) != nullptr ? index : 0)
            << static_cast<int>(column);
    }
}

TEST(OverviewGridTest, ColumnsLieBetweenTheDrawnLines) {
    const auto marks = OverviewGrid::layout(660, 580, false);
    // At a width of 660 the mark view draws six column lines; an x on a line belongs to no column,
    // and the outgoing column runs to the width inclusive.
    EXPECT_EQ(marks.columnLines, (std::vector<int>{66, 292, 360, 390, 420, 450}));
    struct At {
        int x;
        std::optional<GridColumn> column;
    };
    const At markCases[] = {{0, C::Date},       {65, C::Date},       {66, std::nullopt},
                            {67, C::Speaker},   {300, C::Talk},      {375, C::Chairman},
                            {405, C::Host},     {435, C::Reader},    {451, C::Outgoing},
                            {660, C::Outgoing}, {661, std::nullopt}, {-1, std::nullopt}};
    for (const auto& c : markCases) EXPECT_EQ(marks.columnAt(c.x), c.column) << c.x;

    const auto names = OverviewGrid::layout(660, 580, true);
    // The names view draws three lines: date, chairman, host and reader.
    EXPECT_EQ(names.columnLines, (std::vector<int>{66, 292, 450}));
    const At nameCases[] = {{10, C::Date}, {100, C::Chairman}, {375, C::Host}, {500, C::Reader}};
    for (const auto& c : nameCases) EXPECT_EQ(names.columnAt(c.x), c.column) << c.x;
    // Every text starts inside its own column.
    for (bool nameView : {false, true}) {
        const auto& grid = nameView ? names : marks;
        for (const auto& span : grid.spans) {
            if (span.column == C::Date) continue;
            const int x = grid.textX(span.column, nameView);
            EXPECT_GT(x, span.left) << static_cast<int>(span.column);
            EXPECT_LE(x, span.right) << static_cast<int>(span.column);
        }
    }
}

TEST(OverviewGridTest, RowsFollowTheHorizontalLinesAndAllTwentyFit) {
    // Heights from 400 to 1000 all fit twenty rows; rowAt gives -1 in the heading and below the
    // last row.
    for (int height : {400, 464, 580, 757, 1000}) {
        const auto g = OverviewGrid::layout(700, height, false);
        EXPECT_LE(g.rowBottom(OverviewGrid::kRows - 1), height) << height;
        EXPECT_EQ(g.rowAt(g.headingBottom() - 1), -1) << height;
        EXPECT_EQ(g.rowAt(g.rowTop(0) + 1), 0) << height;
        // Half a row pitch below the top of row 7 is still row 7.
        EXPECT_EQ(g.rowAt(g.rowTop(7) + g.rowPitch / 2), 7) << height;
        EXPECT_EQ(g.rowAt(g.rowBottom(19) - 1), 19) << height;
        EXPECT_EQ(g.rowAt(g.rowBottom(19) + 1), -1) << height;
    }
}

}  // namespace
}  // namespace ambon
