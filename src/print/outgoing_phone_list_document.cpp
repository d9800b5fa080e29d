// The entries and pages of the outgoing speakers' list.
#include "print/outgoing_phone_list_document.h"

#include <algorithm>

#include "print/list_layout.h"
#include "reference/display_names.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

constexpr int kDateFlags = 10;

}  // namespace

// todayWeek() - 1 turns the current week number into its index, so the list starts at this week.
// The entries are gathered once here, so changes made after construction are not shown.
OutgoingPhoneListDocument::OutgoingPhoneListDocument(const CAmbDoc& doc) : doc_(doc) {
    const int from = doc.todayWeek() - 1;
    for (int i = from; i < from + kWeeks; ++i) {
        const WeekRecord& w = doc.getWeek(i);
        for (int slot = 0; slot < WeekRecord::kOutSlots; ++slot) {
            const auto k = static_cast<std::size_t>(slot);
            // A slot is listed only when its talk, speaker and congregation are all set.
            if (w.outTalkNo[k] != 0 && w.outSpeakerId[k] != 0 && w.outCongId[k] != 0)
                entries_.push_back({i, slot});
        }
    }
}

std::string OutgoingPhoneListDocument::title() const {
    return std::string(stringText(1031));
}

int OutgoingPhoneListDocument::layout(const DrawDevice&) {
    // Pages follow the entry count alone: 18 entries fill one page and the 19th starts a second.
    return pagesFor(static_cast<int>(entries_.size()), kEntriesPerPage);
}

void OutgoingPhoneListDocument::drawEntry(const DrawDevice& device, const PageMetrics& m,
                                          const Entry& e) const {
    Canvas& canvas = device.canvas;
    const WeekRecord& w = doc_.getWeek(e.weekIndex);
    const auto k = static_cast<std::size_t>(e.slot);
    const int X = m.X;
    const int R = m.R;
    const int y1 = m.T + m.P + m.V;
    // Each entry's second line stands R - R/8 below its first.
    const int y2 = y1 + R - R / 8;

    const std::size_t dest = doc_.congregations().findCongregation(w.outCongId[k]);
    // The destination's meeting day falls back to 0 (Sunday) when the congregation is unknown, and
    // is passed to dateText as 7.
    const int day = dest == 0 ? 0 : doc_.meetingDay(dest - 1, e.weekIndex);
    const std::size_t home =
        doc_.congregations().findCongregation(static_cast<std::int16_t>(doc_.homeCongId()));
    // Without a home congregation on record the home meeting is on Sunday.
    const int homeDay = home == 0 ? 0 : doc_.meetingDay(home - 1, e.weekIndex);

    canvas.drawText(m.M + X / 10, y1,
                    doc_.dateText(e.weekIndex + 1, kDateFlags, day == 0 ? 7 : day), TextAlign::Left,
                    TextAnchor::Bottom);
    canvas.drawText(m.M + X + X / 3, y1, brotherNameById(doc_, w.outSpeakerId[k]), TextAlign::Left,
                    TextAnchor::Bottom);
    canvas.drawText(m.M + 4 * X - X / 3, y1,
                    std::string(stringText(1044)) + " " + talkNumberText(doc_, w.outTalkNo[k]),
                    TextAlign::Left, TextAnchor::Bottom);
    canvas.drawText(m.M + 5 * X, y1, congregationNameById(doc_, w.outCongId[k]), TextAlign::Left,
                    TextAnchor::Bottom);

    std::string when = doc_.meetingTime(w.outCongId[k], e.weekIndex);
    // The weekday is added only when it differs from the home congregation's day, as on the
    // outgoing note.
    if (day != homeDay) when += " - " + weekdayName(day);
    canvas.drawText(m.M + X / 2, y2, when, TextAlign::Left, TextAnchor::Bottom);
}

void OutgoingPhoneListDocument::draw(const DrawDevice& device, std::optional<int> page) {
    const int pages = layout(device);
    PageMetrics m = measureQuarterInchList(doc_, device);
    for (int p = 0; p < pages; ++p) {
        // Pages other than the requested one are skipped, but their entries keep their page
        // positions.
        if (page && *page != p) continue;
        drawPageHeading(doc_, device, m, p, title());
        device.useFont(doc_, PrintFont::Speaker);
        // V is reset to one line below the title, replacing the 4 R that drawPageHeading leaves.
        m.V = m.R;
        const auto first = static_cast<std::size_t>(p * kEntriesPerPage);
        const std::size_t last = std::min(entries_.size(), first + kEntriesPerPage);
        for (std::size_t i = first; i < last; ++i) {
            drawEntry(device, m, entries_[i]);
            // Each entry takes two lines, so 18 entries use 36 line pitches.
            m.V += 2 * m.R;
        }
    }
}

}  // namespace ambon
