// The state of a week's plan, rule by rule: event weeks, empty weeks, unavailable and
// double-booked speakers (in the order the rules look at them), the outgoing slot that
// lacks its congregation or talk, what a complete week needs under each planning
// setting, and circuit overseer visits.
#include "schedule/week_state.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/brother_fixture.h"

namespace ambon {
namespace {

using F = test::BrotherFixture;

// One table row: the planning settings and unavailable brothers to set up, the edit to make to the
// week record, and the state weekState must then report; name becomes the test's name.
struct Case {
    const char* name;
    // Written into the document settings as 1 or 0 before the plan runs; with them on, a complete
    // week also needs a hostId and a readerId.
    bool planHospitality;
    bool planReaders;
    std::vector<std::int16_t> unavailable;  // brothers unavailable in the week
    // Fills the week record; an empty lambda leaves it blank, and a blank week is Empty.
    std::function<void(WeekRecord&)> plan;
    WeekState expected;
};

// A visiting speaker with his talk and a chairman: complete when nothing else is planned.
void localTalk(WeekRecord& w) {
    w.speakerId = F::Piet;
    w.speakerCongId = F::Emmen;
    w.talkNo = 12;
    w.chairmanId = F::Jan;
    // Any nonzero stamp counts as confirmed; CompleteButNotConfirmed sets it back to 0 to get
    // Unconfirmed instead of Complete.
    w.confirmedStamp = 1400;
}

// Fills one outgoing slot completely (speaker, Hoorn, talk 5); cases that need a gap set outCongId
// or outTalkNo to 0 afterwards.
void sendOut(WeekRecord& w, std::size_t slot, std::int16_t id) {
    w.outSpeakerId[slot] = id;
    w.outCongId[slot] = F::Hoorn;
    w.outTalkNo[slot] = 5;
}

// Many cases pit two conditions against each other, so the expected state shows which rule
// weekState looks at first.
const Case kCases[] = {
    {"NothingPlanned", true, true, {}, [](WeekRecord&) {}, WeekState::Empty},
    {"OnlyTheInUseBit",
     false,
     false,
     {},
     [](WeekRecord& w) { w.flags = WeekRecord::kInUse; },
     WeekState::Empty},
    {"AssemblyWithNothingElse",
     true,
     true,
     {},
     [](WeekRecord& w) { w.flags = WeekRecord::kAssembly; },
     WeekState::Complete},
    {"AssemblyWithAnOutgoingSpeaker",
     false,
     false,
     {},
     [](WeekRecord& w) {
         // An assembly week with nothing else is Complete even with both settings on, but sending
         // a speaker out that week is a double booking.
         w.flags = WeekRecord::kAssembly;
         sendOut(w, 0, F::Kees);
     },
     WeekState::DoubleBooked},
    {"OtherEventWinsOverAnUnavailableSpeaker",
     false,
     false,
     {F::Piet},
     [](WeekRecord& w) {
         localTalk(w);
         // The event flag outranks the unavailable local speaker: the same plan without the flag
         // gives SpeakerUnavailable.
         w.flags = WeekRecord::kOtherEvent;
     },
     WeekState::Complete},
    {"OtherEventWithAnOutgoingSpeaker",
     false,
     false,
     {},
     [](WeekRecord& w) {
         w.flags = WeekRecord::kOtherEvent;
         sendOut(w, 0, F::Kees);
     },
     WeekState::DoubleBooked},
    {"OnlyAChairman",
     false,
     false,
     {},
     [](WeekRecord& w) { w.chairmanId = F::Jan; },
     WeekState::Incomplete},
    {"OnlyAHostIsNotEmpty",
     true,
     false,
     {},
     [](WeekRecord& w) { w.hostId = 30001; },
     WeekState::Incomplete},
    {"UnavailableSpeaker", false, false, {F::Piet}, localTalk, WeekState::SpeakerUnavailable},
    {"SpeakerWhoIsAlsoChairman",
     false,
     false,
     {},
     [](WeekRecord& w) {
         localTalk(w);
         // The same brother as local speaker and as chairman is a double booking.
         w.chairmanId = F::Piet;
     },
     WeekState::DoubleBooked},
    {"UnavailableSpeakerBeforeADoubleBookedOutgoingSpeaker",
     false,
     false,
     {F::Piet},
     [](WeekRecord& w) {
         // Piet's unavailability is reported although the slot also double-books Jan, so
         // availability is checked before double booking.
         localTalk(w);
         sendOut(w, 0, F::Jan);  // Jan is the chairman as well
     },
     WeekState::SpeakerUnavailable},
    {"UnavailableOutgoingSpeakerInALaterSlot",
     false,
     false,
     {F::Henk},
     [](WeekRecord& w) {
         localTalk(w);
         // Slot 1 stays empty and is passed over; Henk in slot 2 is still checked for
         // availability.
         sendOut(w, 0, F::Kees);
         sendOut(w, 2, F::Henk);
     },
     WeekState::SpeakerUnavailable},
    {"OutgoingSpeakerWhoIsAlsoReader",
     false,
     true,
     {},
     [](WeekRecord& w) {
         localTalk(w);
         w.readerId = F::Kees;
         sendOut(w, 0, F::Kees);
     },
     WeekState::DoubleBooked},
    {"FirstSlotDecidesBeforeTheSecond",
     false,
     false,
     {F::Henk},
     [](WeekRecord& w) {
         localTalk(w);
         sendOut(w, 0, F::Jan);  // double booked: chairman too
         // Henk is unavailable, yet slot 0's double booking is reported: each slot is judged fully
         // before the next one.
         sendOut(w, 1, F::Henk);
     },
     WeekState::DoubleBooked},
    {"FirstSlotWithoutCongregation",
     false,
     false,
     {},
     [](WeekRecord& w) {
         localTalk(w);
         sendOut(w, 0, F::Kees);
         // The local talk is complete, so only the slot's missing congregation makes the week
         // OutgoingIncomplete.
         w.outCongId[0] = 0;
     },
     WeekState::OutgoingIncomplete},
    {"FirstSlotWithoutTalk",
     false,
     false,
     {},
     [](WeekRecord& w) {
         // No local talk is planned, yet the state is OutgoingIncomplete rather than Incomplete,
         // so the first slot's gap ranks above the missing local speaker.
         sendOut(w, 0, F::Kees);
         w.outTalkNo[0] = 0;
     },
     WeekState::OutgoingIncomplete},
    {"SecondSlotWithoutTalkDoesNotCount",
     false,
     false,
     {},
     [](WeekRecord& w) {
         localTalk(w);
         sendOut(w, 0, F::Kees);
         sendOut(w, 1, F::Henk);
         // Only the first slot is checked for a missing congregation or talk; the gap in slot 1
         // leaves the week Complete.
         w.outTalkNo[1] = 0;
     },
     WeekState::Complete},
    {"CompleteButNotConfirmed",
     false,
     false,
     {},
     [](WeekRecord& w) {
         localTalk(w);
         w.confirmedStamp = 0;
     },
     WeekState::Unconfirmed},
    {"CompleteAndConfirmed", false, false, {}, localTalk, WeekState::Complete},
    {"HospitalityPlannedButNoFamily", true, false, {}, localTalk, WeekState::Incomplete},
    {"ReadersPlannedButNoReader",
     true,
     true,
     {},
     [](WeekRecord& w) {
         localTalk(w);
         // The host satisfies hospitality, but planReaders is on and readerId is unset.
         w.hostId = 30001;
     },
     WeekState::Incomplete},
    {"EverythingUnderBothSettings",
     true,
     true,
     {},
     [](WeekRecord& w) {
         localTalk(w);
         w.hostId = 30001;
         w.readerId = F::Kees;
     },
     WeekState::Complete},
    {"TalkWithoutSpeaker",
     false,
     false,
     {},
     [](WeekRecord& w) {
         localTalk(w);
         // A talk number and a chairman without a speaker are not enough.
         w.speakerId = 0;
     },
     WeekState::Incomplete},
    {"CircuitVisitAloneIsNotEmpty",
     true,
     false,
     {},
     [](WeekRecord& w) {
         // The flags alone make the visit Incomplete, not Empty, because the allowed chairman and
         // family are still unfilled.
         w.flags =
             WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman | WeekRecord::kAllowHospitality;
     },
     WeekState::Incomplete},
    {"CircuitVisitWithChairmanAndFamily",
     true,
     true,
     {},
     [](WeekRecord& w) {
         w.flags =
             WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman | WeekRecord::kAllowHospitality;
         // planReaders is on, yet the visit needs no reader.
         w.chairmanId = F::Jan;
         w.hostId = 30001;
     },
     WeekState::Complete},
    {"CircuitVisitThatAllowsNoHelpers",
     true,
     true,
     {},
     [](WeekRecord& w) { w.flags = WeekRecord::kCircuitVisit; },
     WeekState::Complete},
    {"CircuitVisitMissingItsFamily",
     true,
     false,
     {},
     [](WeekRecord& w) {
         w.flags =
             WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman | WeekRecord::kAllowHospitality;
         // kAllowHospitality is set and hospitality is planned, so the missing hostId keeps the
         // visit Incomplete.
         w.chairmanId = F::Jan;
     },
     WeekState::Incomplete},
    // Without hospitality planning no page can fill the family, so the visit must not
    // wait for one.
    {"CircuitVisitWhileHospitalityIsNotPlanned",
     false,
     false,
     {},
     [](WeekRecord& w) {
         w.flags =
             WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman | WeekRecord::kAllowHospitality;
         w.chairmanId = F::Jan;
     },
     WeekState::Complete},
    {"CircuitVisitDoesNotAskAfterTheChairmansAvailability",
     true,
     false,
     {F::Jan},
     [](WeekRecord& w) {
         // Without kAllowHospitality no family is awaited although hospitality is planned.
         w.flags = WeekRecord::kCircuitVisit | WeekRecord::kAllowChairman;
         w.chairmanId = F::Jan;
     },
     WeekState::Complete},
};

// Each case gets a fresh fixture: SetUp writes the standard world and starts the document, so no
// plan or setting leaks between cases.
class WeekStateTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        f.writeStandardWorld();
        f.start();
    }
    F f;
};

TEST_P(WeekStateTest, FollowsTheRules) {
    const Case& c = GetParam();
    f.doc->settings().planHospitality = c.planHospitality ? 1 : 0;
    f.doc->settings().planReaders = c.planReaders ? 1 : 0;
    // Three weeks after the current week.
    const int n = f.doc->todayWeek() + 3;
    // Each listed brother is marked unavailable in week n, the week the plan is written into.
    for (std::int16_t id : c.unavailable)
        f.doc->unavailability().addUnavailable(id, n, f.doc->todayWeek());
    WeekRecord& w = f.week(n);
    c.plan(w);
    // The record filled through f.week(n) is the one weekState reads at n - 1, so weekState's week
    // number is one lower, and weekState(n) is the following week.
    EXPECT_EQ(weekState(*f.doc, n - 1), c.expected);
    // The neighbouring weeks are untouched and stay empty.
    EXPECT_EQ(weekState(*f.doc, n), WeekState::Empty);
}

// The callback turns Case::name into the test name; googletest needs such names unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Weeks, WeekStateTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// legendKeyOf and weekStateColour both return a value that tests false when a state has no legend
// entry or no colour.
TEST(WeekStateKeys, IncompleteOutgoingSharesTheIncompleteKeyAndDoubleBookingHasNone) {
    EXPECT_EQ(legendKeyOf(WeekState::OutgoingIncomplete), LegendKey::Incomplete);
    EXPECT_EQ(weekStateColour(WeekState::OutgoingIncomplete),
              weekStateColour(WeekState::Incomplete));
    // Double booking has a colour of its own, checked below, but no legend key.
    EXPECT_FALSE(legendKeyOf(WeekState::DoubleBooked));
    EXPECT_FALSE(legendKeyOf(WeekState::Empty));
    EXPECT_FALSE(weekStateColour(WeekState::Empty));
    EXPECT_EQ(weekStateColour(WeekState::DoubleBooked), (Rgb{255, 150, 255}));
}

}  // namespace
}  // namespace ambon
