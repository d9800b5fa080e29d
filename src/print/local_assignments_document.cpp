// The assignments of one local brother, with their pages.
#include "print/local_assignments_document.h"

#include "print/list_layout.h"
#include "reference/display_names.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"

namespace ambon {

namespace {

// The meeting date with the short month name and the year.
constexpr int kDateFlags = 10;

std::string text(int id) {
    // stringText wrapped as a std::string, so texts can be joined with +.
    return std::string(stringText(id));
}

// The measures of the list: lines a fifth of an inch apart.
PageMetrics measureList(const CAmbDoc& doc, const DrawDevice& device) {
    PageMetrics m = measurePage(doc, device, false);
    // Lines a fifth of an inch apart: with Y = 500, R is 100.
    m.R = m.Y / 5;
    return m;
}

}  // namespace

LocalAssignmentsDocument::LocalAssignmentsDocument(const CAmbDoc& doc, std::int16_t brotherId)
    : doc_(doc), brotherId_(brotherId) {
    // Nothing is listed for a congregation that is not there.
    if (doc.homeCongId() == 0 || brotherId == 0) return;
    // todayWeek() less one, the same shift between week number and week index that dateText calls
    // reverse below.
    const int from = doc.todayWeek() - 1;
    // The search ends after 55 weeks or once 22 weeks are found, whichever comes first.
    for (int i = from; i < from + kWeeksSearched && static_cast<int>(weeks_.size()) < kMaxWeeks;
         ++i) {
        // otherRole decides whether a week is listed; which lines it gets is then read from the
        // week record.
        if (otherRole(doc, brotherId, i, 0) == 0) continue;
        const WeekRecord& w = doc.getWeek(i);
        Week week;
        week.weekIndex = i;
        week.homeLine =
            w.chairmanId == brotherId || w.readerId == brotherId || w.speakerId == brotherId;
        // He may hold several outgoing slots in one week; each becomes a line of its own.
        for (int slot = 0; slot < WeekRecord::kOutSlots; ++slot)
            if (w.outSpeakerId[static_cast<std::size_t>(slot)] == brotherId)
                week.outSlots.push_back(slot);
        weeks_.push_back(week);
    }
}

std::string LocalAssignmentsDocument::title() const {
    return brotherNameById(doc_, brotherId_) + " - " + " " + text(1001);
}

int LocalAssignmentsDocument::layout(const DrawDevice& device) {
    // The pages are rebuilt on every call, since they depend on the device's measures.
    pages_.clear();
    const PageMetrics m = measureList(doc_, device);
    // A week goes to the next page when its last line would pass ten inches down; a
    // list of many busy weeks is longer than one page.
    Page current;
    int V = m.R;
    for (std::size_t i = 0; i < weeks_.size(); ++i) {
        const int lines = weeks_[i].lines();
        // A page's first week is always placed, even when it is too tall; with Y = 500, R = 100, V
        // = 4900 and three lines, 4900 + 200 = 5100 > 5000 moves the week to a new page.
        if (current.count > 0 && V + (lines - 1) * m.R > 10 * m.Y) {
            pages_.push_back(current);
            current = Page{i, 0};
            V = m.R;
        }
        ++current.count;
        // This advance must match the one in draw, or the pages found here would not fit what draw
        // prints.
        V += m.R / 2 + lines * m.R;
    }
    // The last page is always pushed, so with no weeks layout still reports one empty page.
    pages_.push_back(current);
    return static_cast<int>(pages_.size());
}

void LocalAssignmentsDocument::drawWeek(const DrawDevice& device, const PageMetrics& m,
                                        const Week& week) const {
    Canvas& canvas = device.canvas;
    const WeekRecord& w = doc_.getWeek(week.weekIndex);
    const int X = m.X;
    const int L = m.M;
    const int weekNumber = week.weekIndex + 1;
    const auto homeId = static_cast<std::int16_t>(doc_.homeCongId());
    const std::size_t home = doc_.congregations().findCongregation(homeId);
    // findCongregation's result is used less one, so 0 stands for not found, and the home day then
    // falls back to 0.
    const int homeDay = home == 0 ? 0 : doc_.meetingDay(home - 1, week.weekIndex);
    const auto at = [&](int x, int y, const std::string& s, TextAlign align = TextAlign::Left) {
        canvas.drawText(x, y, s, align, TextAnchor::Bottom);
    };
    int y = m.T + m.P + m.V;
    if (week.homeLine) {
        at(L + X / 10, y, doc_.dateText(weekNumber, kDateFlags, 0));
        if (w.chairmanId == brotherId_) at(L + X + X / 4, y, text(1038));
        if (w.readerId == brotherId_) at(L + 3 * X - X / 2, y, text(1039));
        if (w.speakerId == brotherId_) {
            at(L + 4 * X, y, text(1041) + " " + talkNumberText(doc_, w.talkNo));
            // The local talk names the home congregation at 7.5 inches, right-aligned.
            at(L + 15 * X / 2, y, text(1160) + " " + congregationNameById(doc_, homeId),
               TextAlign::Right);
        }
        y += m.R;
    }
    for (const int slot : week.outSlots) {
        const auto k = static_cast<std::size_t>(slot);
        const std::int16_t destId = w.outCongId[k];
        const std::size_t dest = doc_.congregations().findCongregation(destId);
        const int day = dest == 0 ? 0 : doc_.meetingDay(dest - 1, week.weekIndex);
        // Day 0 is handed to dateText as 7.
        at(L + X / 10, y, doc_.dateText(weekNumber, kDateFlags, day == 0 ? 7 : day));
        const std::string time = doc_.meetingTime(destId, week.weekIndex);
        if (!time.empty())
            at(L + X + X / 4, y,
               "( " + time + (day != homeDay ? " - " + weekdayName(day) : std::string()) + " )");
        at(L + 4 * X, y, text(1041) + " " + talkNumberText(doc_, w.outTalkNo[k]));
        at(L + 15 * X / 2, y, text(1160) + " " + congregationNameById(doc_, destId),
           TextAlign::Right);
        y += m.R;
    }
}

void LocalAssignmentsDocument::draw(const DrawDevice& device, std::optional<int> page) {
    // Without a home congregation not even a heading is drawn.
    if (doc_.homeCongId() == 0) return;
    // layout is run again for this device, so the page indexes used here match its measures.
    layout(device);
    PageMetrics m = measureList(doc_, device);
    const std::string heading = title();
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (page && *page != static_cast<int>(p)) continue;
        drawPageHeading(doc_, device, m, static_cast<int>(p), heading);
        device.useFont(doc_, PrintFont::Speaker);
        m.V = m.R;
        const Page& onPage = pages_[p];
        for (std::size_t i = onPage.first; i < onPage.first + onPage.count; ++i) {
            drawWeek(device, m, weeks_[i]);
            // The same advance as in layout, which keeps each page's weeks where layout counted
            // them.
            m.V += m.R / 2 + weeks_[i].lines() * m.R;
        }
    }
}

}  // namespace ambon
