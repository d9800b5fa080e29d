// The completeness of a week's plan.
#include "schedule/week_state.h"

#include "schedule/schedule_queries.h"

namespace ambon {

// The checks run in a fixed order and the first match decides: event week, empty week, each
// speaker's availability and double booking, the first outgoing slot's details, then completeness.
// A week whose speaker is unavailable and which also lacks a chairman is therefore reported as
// SpeakerUnavailable.
WeekState weekState(const CAmbDoc& doc, int weekIndex) {
    const WeekRecord& w = doc.getWeek(weekIndex);
    // Availability is asked by one-based week number, while getWeek and otherRole take the
    // zero-based index; for example, index 0 is asked as week 1.
    const int weekNumber = weekIndex + 1;
    const bool planHospitality = doc.settings().planHospitality != 0;
    const bool planReaders = doc.settings().planReaders != 0;
    // Only slot 0 is tested for a booking in an event week and for OutgoingIncomplete; later slots
    // are checked in the loop below for availability and double booking only.
    const std::int16_t firstOut = w.outSpeakerId[0];

    // The congregation is away: nobody else needs planning, but nobody can be sent out.
    if (w.isAssembly() || w.isOtherEvent())
        return firstOut != 0 ? WeekState::DoubleBooked : WeekState::Complete;

    // A circuit visit counts as planned content even with every field zero, so such a week is
    // never Empty.
    if (w.talkNo == 0 && w.speakerId == 0 && firstOut == 0 && w.chairmanId == 0 && w.hostId == 0 &&
        w.readerId == 0 && !w.isCircuitVisit())
        return WeekState::Empty;

    if (w.speakerId != 0) {
        if (!isAvailable(doc, w.speakerId, weekNumber)) return WeekState::SpeakerUnavailable;
        // Any role otherRole finds besides the one given, for this week, makes the week
        // DoubleBooked.
        if (otherRole(doc, w.speakerId, weekIndex, kLocalSpeaker) != kNoRole)
            return WeekState::DoubleBooked;
    }
    // Slots holding 0 are skipped rather than ending the scan, so a gap in the slots hides no
    // later speaker.
    for (std::size_t slot = 0; slot < WeekRecord::kOutSlots; ++slot) {
        const std::int16_t id = w.outSpeakerId[slot];
        if (id == 0) continue;
        if (!isAvailable(doc, id, weekNumber)) return WeekState::SpeakerUnavailable;
        if (otherRole(doc, id, weekIndex, kOutgoingSpeaker) != kNoRole)
            return WeekState::DoubleBooked;
    }

    if (firstOut != 0 && (w.outCongId[0] == 0 || w.outTalkNo[0] == 0))
        return WeekState::OutgoingIncomplete;

    // Family and reader count only while their planning setting is on; with planReaders at 0, a
    // week with talk, speaker and chairman but no reader can still be Complete. It is Unconfirmed
    // while confirmedStamp is 0.
    if (w.talkNo != 0 && w.speakerId != 0 && w.chairmanId != 0 &&
        (w.hostId != 0 || !planHospitality) && (w.readerId != 0 || !planReaders))
        return w.confirmedStamp != 0 ? WeekState::Complete : WeekState::Unconfirmed;

    // A circuit overseer visit needs only the helpers the visit leaves to the congregation.
    // A family is not needed while hospitality is not planned at all: no page could
    // fill it, and the week would stay incomplete for good.
    if (w.isCircuitVisit() && (w.chairmanId != 0 || (w.flags & WeekRecord::kAllowChairman) == 0) &&
        (w.hostId != 0 || (w.flags & WeekRecord::kAllowHospitality) == 0 || !planHospitality))
        return WeekState::Complete;

    // This includes a circuit visit that still lacks a chairman or family the visit allows.
    return WeekState::Incomplete;
}

// An empty week gets no colour, so its cell keeps its default; both incomplete states share the
// same yellow.
std::optional<Rgb> weekStateColour(WeekState state) {
    switch (state) {
        case WeekState::Empty:
            return std::nullopt;
        case WeekState::Complete:
            return Rgb{128, 255, 128};
        case WeekState::Incomplete:
        case WeekState::OutgoingIncomplete:
            return Rgb{255, 255, 87};
        case WeekState::SpeakerUnavailable:
            return Rgb{255, 150, 150};
        case WeekState::Unconfirmed:
            return Rgb{135, 220, 255};
        case WeekState::DoubleBooked:
            return Rgb{255, 150, 255};
    }
    // Reached only for a value outside the listed states.
    return std::nullopt;
}

// DoubleBooked has a colour of its own but no legend key.
std::optional<LegendKey> legendKeyOf(WeekState state) {
    switch (state) {
        case WeekState::Complete:
            return LegendKey::Complete;
        case WeekState::Unconfirmed:
            return LegendKey::Unconfirmed;
        case WeekState::Incomplete:
        case WeekState::OutgoingIncomplete:
            return LegendKey::Incomplete;
        case WeekState::SpeakerUnavailable:
            return LegendKey::SpeakerUnavailable;
        case WeekState::Empty:
        case WeekState::DoubleBooked:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace ambon
