// How complete the plan of one week is, as the overview paints it: the state of a week
// follows from its record, the planning settings and the availability and double-booking
// queries, and is computed afresh every time (it is never stored).
#pragma once

#include <cstdint>
#include <optional>

#include "store/amb_doc.h"

namespace ambon {

enum class WeekState : int {
    Empty = 0,               // nothing planned
    Complete = 1,            // everything needed is planned
    Incomplete = 2,          // something is missing
    SpeakerUnavailable = 3,  // the local or an outgoing speaker is unavailable that week
    Unconfirmed = 4,         // complete, but the visiting speaker has not confirmed
    DoubleBooked = 5,        // a speaker with two roles, or sent out in an event week
    OutgoingIncomplete = 6,  // the first outgoing speaker lacks a congregation or a talk
};

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The state of week index k (week number k + 1).
WeekState weekState(const CAmbDoc& doc, int weekIndex);

// The colour of a week's date cell; nothing for an empty week.
std::optional<Rgb> weekStateColour(WeekState state);

// The legend keys of the overview, in the order they stand.
enum class LegendKey : int { Complete = 0, Unconfirmed, Incomplete, SpeakerUnavailable };
constexpr int kLegendKeyCount = 4;
// The key that explains a state; a double booking and an empty week have none.
std::optional<LegendKey> legendKeyOf(WeekState state);

}  // namespace ambon
