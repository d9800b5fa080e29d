// The event editor.
#include "schedule/special_event_dialog.h"

#include "calendar/text_services.h"
#include "reference/named_lists.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// The three allow flags; chooseKind clears them together with the kind bits, so a new kind starts
// from its own defaults rather than the previous kind's choices.
constexpr std::uint16_t kAllowBits =
    WeekRecord::kAllowChairman | WeekRecord::kAllowHospitality | WeekRecord::kAllowReader;

// Builds one control's state; the defaults give a visible, unchecked control, as labels, edits and
// buttons need.
ControlView control(std::string text, bool visible = true, bool checked = false) {
    ControlView c;
    c.text = std::move(text);
    c.visible = visible;
    c.checked = checked;
    return c;
}

}  // namespace

// A new event: entry_ stays 0, so the combo shows row 0 and OK warns until a week is picked.
SpecialEventDialog::SpecialEventDialog(CAmbDoc& doc, Messages& messages)
    : doc_(doc), messages_(messages) {
    setFocus(Week);
}

SpecialEventDialog::SpecialEventDialog(CAmbDoc& doc, Messages& messages,
                                       const SpecialEventRecord& event)
    : doc_(doc), messages_(messages), event_(event) {
    // Example with todayWeek 40: weekIndex 45 gives entry 6, weekIndex 39 gives entry 0 and
    // weekIndex 38 gives -1.
    entry_ = entryOfWeekIndex(event.weekIndex);
    who_ = event.who;
    title_ = event.talkTitle;
    setFocus(Week);
}

int SpecialEventDialog::entryOfWeekIndex(int weekIndex) const {
    // Entry k is week number todayWeek + k, so week index todayWeek + k - 1. A week before
    // or after the weeks offered has no entry; the current week lands on "Selecteer Week".
    const int entry = weekIndex - doc_.todayWeek() + 1;
    // kWeeksOffered is 104, so with todayWeek 40 a weekIndex of 144 gives entry 105 and falls out
    // as -1; OK's check treats -1 like row 0.
    return entry >= 0 && entry <= kWeeksOffered ? entry : -1;
}

// Builds the whole screen from event_, entry_, who_ and title_ alone, so it can be called again
// after any setter.
SpecialEventDialog::View SpecialEventDialog::view() const {
    View v;
    v.caption = "Bewerk gebeurtenis";
    const std::uint16_t flags = event_.eventFlags;
    v.assembly = control("Grote Vergadering", true, (flags & WeekRecord::kAssembly) != 0);
    v.circuitVisit = control("Bezoek Kringopziener EN Zijn Vrouw", true,
                             (flags & WeekRecord::kCircuitVisit) != 0);
    v.other = control("Anders", true, (flags & WeekRecord::kOtherEvent) != 0);

    // Row 0 plus one row per offered week; row k shows week number todayWeek + k, so row indices
    // line up with entry_.
    v.weeks.rows.reserve(kWeeksOffered + 1);
    v.weeks.rows.emplace_back(stringText(1086));
    for (int k = 1; k <= kWeeksOffered; ++k)
        v.weeks.rows.push_back(doc_.dateText(doc_.todayWeek() + k, 10));
    // With entry_ -1 no row is selected.
    if (entry_ >= 0) v.weeks.selected = {entry_};

    v.whoLabel = control("Spreker Of Gebeurtenis");
    v.who = control(who_);
    v.titleLabel = control("Titel Van De Lezing");
    v.title = control(title_);

    // An assembly allows nobody, a circuit overseer visit never a reader; before a kind is
    // chosen there is nothing to allow either.
    const bool circuitVisit = (flags & WeekRecord::kCircuitVisit) != 0;
    const bool other = (flags & WeekRecord::kOtherEvent) != 0;
    const bool group = circuitVisit || other;
    v.allowGroup = control(" Planning Toestaan ", group);
    v.allowChairman = control("Voorzitter", group, (flags & WeekRecord::kAllowChairman) != 0);
    v.allowHospitality = control("Gastgezin", group, (flags & WeekRecord::kAllowHospitality) != 0);
    // A hidden box still shows the bit stored in the flags; only chooseKind clears allow bits when
    // the kind changes.
    v.allowReader = control("Lezer", other, (flags & WeekRecord::kAllowReader) != 0);

    v.ok = control("OK");
    v.cancel = control("Annuleren");
    return v;
}

// Entry 0 is accepted, and OK then refuses it; entries outside 0..104 are ignored and the shown
// entry stays.
void SpecialEventDialog::selectWeek(int entry) {
    if (entry < 0 || entry > kWeeksOffered) return;
    entry_ = entry;
}

// Any value but the three kinds returns at once and changes nothing; a circuit visit starts with
// chairman and hospitality allowed, the other kinds with nothing allowed.
void SpecialEventDialog::chooseKind(std::uint16_t kind) {
    std::uint16_t defaults = 0;
    int name = 0;
    switch (kind) {
        case WeekRecord::kAssembly:
            name = 1117;
            break;
        case WeekRecord::kCircuitVisit:
            defaults = WeekRecord::kAllowChairman | WeekRecord::kAllowHospitality;
            name = 1118;
            break;
        case WeekRecord::kOtherEvent:
            name = 1014;
            break;
        default:
            return;
    }
    // Bits outside the kind and allow bits survive the switch; switching from an other event with
    // the reader allowed to an assembly leaves no allow bit set.
    const auto keep =
        static_cast<std::uint16_t>(event_.eventFlags & ~(WeekRecord::kEventMask | kAllowBits));
    event_.eventFlags = static_cast<std::uint16_t>(keep | kind | defaults);
    // The stock name replaces whatever was typed as the speaker or event name.
    who_ = std::string(stringText(name));
}

// Sets or clears one bit without checking it against the kind.
void SpecialEventDialog::setFlagBit(std::uint16_t bit, bool on) {
    if (on)
        event_.eventFlags = static_cast<std::uint16_t>(event_.eventFlags | bit);
    else
        event_.eventFlags = static_cast<std::uint16_t>(event_.eventFlags & ~bit);
}

// Static, so it looks only at the week's current plan; the local talk is displaced whatever the
// flags, the assistants only when their allow bit is clear. Example: chairman 12, reader 0,
// circuit-visit defaults gives no chairman cancellation.
std::uint16_t SpecialEventDialog::cancellationsFor(const WeekRecord& week,
                                                   std::uint16_t eventFlags) {
    std::uint16_t cancel = 0;
    if (week.speakerId != 0 || week.talkNo != 0 || week.speakerCongId != 0)
        cancel |= kCancelLocalTalk;
    if (week.chairmanId != 0 && (eventFlags & WeekRecord::kAllowChairman) == 0)
        cancel |= kCancelChairman;
    if (week.hostId != 0 && (eventFlags & WeekRecord::kAllowHospitality) == 0)
        cancel |= kCancelHospitality;
    if (week.readerId != 0 && (eventFlags & WeekRecord::kAllowReader) == 0) cancel |= kCancelReader;
    return cancel;
}

// Reads the week at event_.weekIndex, so ok() sets that index before calling it.
std::string SpecialEventDialog::question(std::uint16_t cancellations) const {
    const WeekRecord& week = doc_.getWeek(event_.weekIndex);
    const Brothers& brothers = doc_.brothers();
    auto person = [&brothers](std::int16_t id) {
        return brothers.brotherName(brothers.findBrother(id), false);
    };
    // Filled in even when the event has no name, so no "%1" is ever left in the box.
    const std::string date = doc_.dateText(event_.weekIndex + 1, 2);
    std::string text = fillText(std::string(stringText(1088)), event_.who, &date);
    // Appends one filled line, with its line break, for each displaced item.
    auto line = [&text](int id, const std::string& name) {
        text += fillText(std::string(stringText(id)), name);
        text += "\n";
    };
    if (cancellations & kCancelLocalTalk) line(1089, person(week.speakerId));
    if (cancellations & kCancelChairman) line(1090, person(week.chairmanId));
    if (cancellations & kCancelHospitality) {
        // find returns a 1-based position, 0 when the host is not in the list, which leaves the
        // name empty.
        const std::size_t found = doc_.hosts().find(static_cast<std::uint16_t>(week.hostId));
        line(1091, found != 0 ? hostDisplayName(doc_.hosts().name(found - 1)) : std::string());
    }
    if (cancellations & kCancelReader) line(1092, person(week.readerId));
    text += "\n";
    text += stringText(1094);
    text += "\n\n";
    return text;
}

void SpecialEventDialog::ok() {
    // Covers both row 0 and -1 (an edited event outside the offered weeks); the dialog stays open.
    if (entry_ <= 0) {
        messages_.ok(std::string(stringText(1085)), MsgIcon::Warning);
        return;
    }
    if ((event_.eventFlags & WeekRecord::kEventMask) == 0) {
        messages_.ok(std::string(stringText(1087)), MsgIcon::Warning);
        return;
    }
    // Example: todayWeek 40 and entry 6 give week index 45, which question() and the week lookup
    // below both use.
    event_.weekIndex = static_cast<std::uint16_t>(doc_.todayWeek() + entry_ - 1);
    // Both texts are cut with utf8Left to kWhoLimit and kTitleLimit before they reach the record.
    event_.who = utf8Left(who_, kWhoLimit);
    event_.talkTitle = utf8Left(title_, kTitleLimit);

    // A reference into the document's table: the clearing below changes the plan directly, before
    // the page stores the event.
    WeekRecord& week = doc_.getWeek(event_.weekIndex);
    const std::uint16_t cancel = cancellationsFor(week, event_.eventFlags);
    if (cancel != 0) {
        // Declining returns without closing; event_ keeps the week index and texts just set.
        if (!messages_.okCancel(question(cancel), MsgIcon::Question)) return;
        // The stamps stay: they tell when the speaker was asked, which is still true.
        if (cancel & kCancelLocalTalk) {
            week.speakerId = 0;
            week.talkNo = 0;
            week.speakerCongId = 0;
        }
        if (cancel & kCancelChairman) week.chairmanId = 0;
        if (cancel & kCancelHospitality) week.hostId = 0;
        if (cancel & kCancelReader) week.readerId = 0;
    }
    // Reached only when nothing is displaced or the user agreed to the cancellations.
    closeOk();
}

}  // namespace ambon
