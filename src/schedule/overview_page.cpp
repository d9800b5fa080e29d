// The overview page and the geometry of its grid.
#include "schedule/overview_page.h"

#include <algorithm>
#include <utility>

#include "calendar/text_services.h"
#include "reference/named_lists.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"

namespace ambon {

namespace {

std::string text(int id) {
    return std::string(stringText(id));
}

// Date texts of the grid: short month names.
constexpr int kGridDateFlags = 24;

// The part of the grid's height the rows use: twenty rows and the heading band are
// 21 row pitches plus the heading offset, which must not run past the bottom.
int usableHeight(int height) {
    // Negative heights are clamped to zero. For a height of 580 the rows use 560, so the pitch is
    // 26 and the heading offset 20, and the last row's bottom line, 21 * 26 + 20 = 566, stays
    // above 580.
    return std::max(0, height) * 28 / 29;
}

}  // namespace

// ---- the grid ----

OverviewGrid OverviewGrid::layout(int width, int height, bool nameView, int border) {
    OverviewGrid g;
    g.width = std::max(0, width);
    g.height = std::max(0, height);
    g.border = border;
    const int used = usableHeight(g.height);
    // Twenty rows and the heading band take 21 pitches. With a pitch of 0, which happens for
    // heights under 22, rowAt finds no row.
    g.rowPitch = used / 21;
    g.headingOffset = used / 28;

    const int W = g.width;
    // For a width of 880 the lines fall at 88 (date), 4 * 97 = 388 (names), and steps of 40, so
    // the mark columns end at 480, 520, 560 and 600.
    const int dateLine = W / 10;
    const int nameLine = 4 * (W / 9);
    const int step = W / 22;
    if (nameView) {
        // The name view has three lines and four spans. The host span runs from the name line to
        // the fifteenth step.
        g.columnLines = {dateLine, nameLine, 15 * step};
        g.spans = {{GridColumn::Date, 0, dateLine},
                   {GridColumn::Chairman, dateLine, nameLine},
                   {GridColumn::Host, nameLine, 15 * step},
                   {GridColumn::Reader, 15 * step, W}};
    } else {
        // The mark view has six lines and seven spans. Each span lies between the lines around it;
        // the first starts at 0 and the last ends at the width.
        g.columnLines = {dateLine, nameLine, 12 * step, 13 * step, 14 * step, 15 * step};
        g.spans = {
            {GridColumn::Date, 0, dateLine},          {GridColumn::Speaker, dateLine, nameLine},
            {GridColumn::Talk, nameLine, 12 * step},  {GridColumn::Chairman, 12 * step, 13 * step},
            {GridColumn::Host, 13 * step, 14 * step}, {GridColumn::Reader, 14 * step, 15 * step},
            {GridColumn::Outgoing, 15 * step, W}};
    }
    return g;
}

int OverviewGrid::textX(GridColumn column, bool nameView) const {
    const int W = width;
    // The helpers' marks start just right of their lines. For a width of 880, marks is 440 + 44 =
    // 484, so the chairman, host, reader and outgoing texts start at 484, 524, 564 and 604, each 4
    // px past its line.
    const int marks = W / 2 + W / 20;
    switch (column) {
        case GridColumn::Date:
            return 5 * border;
        case GridColumn::Speaker:
            return W / 9;
        case GridColumn::Talk:
            // The talk number is right-aligned, so this is where its text ends, not where it
            // starts.
            return W / 2;
        case GridColumn::Chairman:
            return nameView ? W / 9 : marks;
        case GridColumn::Host:
            return nameView ? W / 8 + W / 3 : marks + W / 22;
        case GridColumn::Reader:
            return nameView ? marks + 3 * (W / 22) : marks + 2 * (W / 22);
        case GridColumn::Outgoing:
            return marks + 3 * (W / 22);
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

int OverviewGrid::headingX(GridColumn column, bool nameView) const {
    const int W = width;
    switch (column) {
        case GridColumn::Speaker:
            return W / 8;
        case GridColumn::Talk:
            return W / 2 - W / 24;
        case GridColumn::Chairman:
            // In the mark view the chairman and host headings start where their marks do.
            return nameView ? W / 8 : textX(column, false);
        case GridColumn::Host:
            return nameView ? W / 2 - W / 24 : textX(column, false);
        default:
            // The date, reader and outgoing headings start where their texts start.
            return textX(column, nameView);
    }
}

int OverviewGrid::textLimit(GridColumn column) const {
    // The text stops two borders short of the column's right line. A column absent from the
    // current view, such as the speaker in the name view, falls back to the whole width.
    for (const Span& s : spans)
        if (s.column == column) return s.right - 2 * border;
    return width;
}

std::optional<GridColumn> OverviewGrid::columnAt(int x) const {
    // Nothing is hit outside the grid.
    if (x < 0 || x > width) return std::nullopt;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        // A click on a drawn line belongs to neither side.
        const bool afterLeft = i == 0 ? x >= s.left : x > s.left;
        const bool beforeRight = i + 1 == spans.size() ? x <= s.right : x < s.right;
        if (afterLeft && beforeRight) return s.column;
    }
    return std::nullopt;
}

int OverviewGrid::rowAt(int y) const {
    // A zero pitch would divide by zero. A y on or above the heading line gives no row.
    if (rowPitch <= 0 || y <= headingBottom()) return -1;
    // With a pitch of 26 and a heading bottom of 46, y from 47 to 71 gives row 0 and y = 72 gives
    // row 1.
    const int row = (y - headingBottom()) / rowPitch;
    // Below the twentieth row, for example at the strip left by usableHeight, no row is found.
    return row < kRows ? row : -1;
}

// ---- the page ----

OverviewPage::OverviewPage(CAmbDoc& doc) : doc_(doc), firstShown_(doc.todayWeek()) {}

std::string OverviewPage::caption() const {
    return "Overzicht";
}

void OverviewPage::initialise() {
    // A fresh start shows this week in the mark view, and the toggle button gets its first caption
    // again.
    firstShown_ = doc_.todayWeek();
    nameView_ = false;
    toggled_ = false;
    markInitialised();
}

void OverviewPage::moveTo(int week) {
    // An unchanged week skips both the sheet update and the refresh of the other pages.
    if (week == firstShown_) return;
    firstShown_ = week;
    doc_.setSheetWeek(week);
    refreshSiblings();
}

void OverviewPage::stepBack() {
    // The first week the table holds: a week before it cannot be planned, a plan typed
    // into it on the pages would be lost.
    const int lowest = doc_.firstWeek() + 1;
    // With lowest 1 and kStep 10, a first week of 15 moves to 5 and a first week of 8 moves to 1.
    // A step of 10 is taken only when it cannot pass below lowest.
    moveTo(firstShown_ > lowest + kStep - 1 ? firstShown_ - kStep : lowest);
}

void OverviewPage::stepForward() {
    const int highest = doc_.todayWeek() + kMaxWeeksAhead;
    // With this week at 100 the limit is 250. A first week of 245 moves to 250; a first week past
    // 250 is pulled back to 250.
    moveTo(firstShown_ < highest ? std::min(firstShown_ + kStep, highest) : highest);
}

void OverviewPage::toggleView() {
    nameView_ = !nameView_;
    // Only initialise clears toggled_, so the caption never returns to its first text after a
    // switch.
    toggled_ = true;
}

std::optional<SheetPage> OverviewPage::pageForColumn(GridColumn column, bool nameView) {
    // In the name view the date has no page.
    if (nameView) {
        switch (column) {
            case GridColumn::Chairman:
                return SheetPage::Chairman;
            case GridColumn::Host:
                return SheetPage::Hospitality;
            case GridColumn::Reader:
                return SheetPage::Reader;
            default:
                return std::nullopt;
        }
    }
    switch (column) {
        case GridColumn::Date:
        case GridColumn::Speaker:
        case GridColumn::Talk:
            return SheetPage::LocalTalks;
        case GridColumn::Chairman:
            return SheetPage::Chairman;
        case GridColumn::Host:
            return SheetPage::Hospitality;
        case GridColumn::Reader:
            return SheetPage::Reader;
        case GridColumn::Outgoing:
            return SheetPage::Outgoing;
    }
    return std::nullopt;
}

void OverviewPage::clickCell(GridColumn column, int row) {
    // Rows count from the sheet's first week; while the grid shows other weeks a row
    // would name the wrong week.
    if (firstShown_ != doc_.sheetWeek()) return;
    SheetLink* sheet = link();
    if (sheet == nullptr) return;
    const auto kind = pageForColumn(column, nameView_);
    if (!kind) return;
    // Whether the hospitality and reader pages are on the sheet changes the page indices. A
    // negative index means the page is not on the sheet.
    const int index = sheetPageIndex(*kind, doc_.settings().planHospitality != 0,
                                     doc_.settings().planReaders != 0);
    if (index < 0) return;
    SchedulePage* target = sheet->page(index);
    if (target == nullptr) return;
    sheet->setActivePage(index);
    // The page is activated first. A heading click, row -1, only activates it.
    if (row >= 0 && row < OverviewGrid::kRows) target->selectRow(row);
}

namespace {

// The colour of a helper's name or mark: red when he is unavailable, purple when he has
// another role that week.
OverviewPage::TextColour helperColour(const CAmbDoc& doc, std::int16_t id, int weekNumber,
                                      int role) {
    // Unavailability takes precedence over another role. isAvailable gets the 1-based week number,
    // while otherRole gets the table index one lower, matching n and k in buildRow.
    if (!isAvailable(doc, id, weekNumber)) return OverviewPage::TextColour::Red;
    if (otherRole(doc, id, weekNumber - 1, role) != kNoRole)
        return OverviewPage::TextColour::Purple;
    return OverviewPage::TextColour::Window;
}

std::string nameOf(const CAmbDoc& doc, std::int16_t brotherId) {
    // An id of 0 gives empty text, so add() leaves the cell out.
    if (brotherId == 0) return {};
    return doc.brothers().brotherName(doc.brothers().findBrother(brotherId), false);
}

std::string talkNumber(const CAmbDoc& doc, int talkNo) {
    // Talks are stored from index 0. Numbers outside 1..kTalkCount give empty text.
    if (talkNo < 1 || talkNo > kTalkCount) return {};
    return doc.talks().talk(static_cast<std::size_t>(talkNo - 1)).numberText;
}

}  // namespace

OverviewPage::Row OverviewPage::buildRow(int n) const {
    // n is the 1-based week number and k is its index in the week table.
    const int k = n - 1;
    const WeekRecord& w = std::as_const(doc_).getWeek(k);
    const bool planHospitality = doc_.settings().planHospitality != 0;
    const bool planReaders = doc_.settings().planReaders != 0;

    Row row;
    row.weekNumber = n;
    row.state = weekState(doc_, k);
    row.dateColour = weekStateColour(row.state);
    row.outgoingFill = row.state == WeekState::OutgoingIncomplete && !nameView_;
    row.date = doc_.dateText(n, kGridDateFlags, 0);
    auto add = [&row](GridColumn column, std::string t, TextColour colour = TextColour::Window) {
        // Empty text adds no cell, so that part of the grid stays blank.
        if (!t.empty()) row.cells.push_back({column, std::move(t), colour});
    };

    if (nameView_) {
        if (w.chairmanId != 0)
            add(GridColumn::Chairman, nameOf(doc_, w.chairmanId),
                helperColour(doc_, w.chairmanId, n, kChairman));
        if (planHospitality && w.hostId != 0) {
            // find returns a 1-based position, 0 when no host is found.
            if (std::size_t found = doc_.hosts().find(static_cast<std::uint16_t>(w.hostId)))
                add(GridColumn::Host, hostDisplayName(doc_.hosts().name(found - 1)));
        }
        if (planReaders && w.readerId != 0)
            add(GridColumn::Reader, nameOf(doc_, w.readerId),
                helperColour(doc_, w.readerId, n, kReader));
        return row;
    }

    // The visiting speaker, or what takes the place of his talk.
    std::string speaker;
    TextColour speakerColour = TextColour::Window;
    if (!w.hasEvent()) {
        speaker = nameOf(doc_, w.speakerId);
        if (w.speakerId != 0) {
            speakerColour = helperColour(doc_, w.speakerId, n, kLocalSpeaker);
            // Blue marks an unconfirmed visitor only when neither red nor purple applies.
            if (speakerColour == TextColour::Window && w.confirmedStamp == 0)
                speakerColour = TextColour::Blue;
        }
    } else if (w.isAssembly()) {
        speaker = text(1117);
    } else if (w.isCircuitVisit()) {
        speaker = text(1118);
    } else {
        speaker = text(1014);
        // The event's own description replaces the default text only when it is longer than five
        // UTF-8 characters.
        if (std::size_t found = doc_.specials().findSpecial(k)) {
            const std::string& who = doc_.specials().event(found - 1).who;
            if (utf8Length(who) > 5) speaker = who;
        }
    }
    // A congregation without a speaker shows a question mark, so the gap is visible in the grid.
    if (speaker.empty() && w.speakerCongId != 0) speaker = "  ?";
    add(GridColumn::Speaker, speaker, speakerColour);

    std::string talk = w.talkNo != 0 ? talkNumber(doc_, w.talkNo) : std::string();
    if (talk.empty() && w.speakerCongId != 0) talk = " ?";
    add(GridColumn::Talk, talk);

    if (w.chairmanId != 0)
        add(GridColumn::Chairman, "X", helperColour(doc_, w.chairmanId, n, kChairman));
    if (planHospitality && w.hostId != 0) add(GridColumn::Host, "X");
    if (planReaders && w.readerId != 0)
        add(GridColumn::Reader, "X", helperColour(doc_, w.readerId, n, kReader));

    const std::int16_t out = w.outSpeakerId[0];
    if (out != 0) {
        const std::string number = w.outTalkNo[0] != 0 ? talkNumber(doc_, w.outTalkNo[0]) : "???";
        std::string t = nameOf(doc_, out) + " ( " + number + " ) ";
        if (w.outSpeakerId[1] != 0) t += "  + ...";
        TextColour colour = TextColour::Window;
        // The outgoing speaker is red when unavailable. He is purple when the week holds an
        // assembly or another event, or when he has another role that week.
        if (!isAvailable(doc_, out, n))
            colour = TextColour::Red;
        else if (w.isAssembly() || w.isOtherEvent() ||
                 otherRole(doc_, out, k, kOutgoingSpeaker) != kNoRole)
            colour = TextColour::Purple;
        add(GridColumn::Outgoing, t, colour);
    }
    return row;
}

OverviewPage::View OverviewPage::view() const {
    View v;
    v.nameView = nameView_;

    const int first = firstShown_;
    const DateContext ctx = doc_.dateContext();
    v.yearLines.push_back(meetingYearText(ctx, first - 1));
    // The last week shown decides whether the weeks run into another year.
    const int last = first + OverviewGrid::kRows - 1;
    // With 20 rows, a first week of 40 ends at 59. A second year line appears only when weeks 40
    // and 59 fall in different meeting years.
    if (doc_.meetingYear(last - 1) != doc_.meetingYear(first - 1))
        v.yearLines.push_back(meetingYearText(ctx, last - 1));

    if (nameView_) {
        v.headings = {{GridColumn::Chairman, text(1038)},
                      {GridColumn::Host, text(1192)},
                      {GridColumn::Reader, text(1033)}};
    } else {
        v.headings = {{GridColumn::Speaker, text(1095)},  {GridColumn::Talk, text(1044)},
                      {GridColumn::Chairman, text(1053)}, {GridColumn::Host, text(1054)},
                      {GridColumn::Reader, text(1055)},   {GridColumn::Outgoing, text(1037)}};
    }

    // All keys start hidden. Each key becomes visible when at least one shown row has its state.
    v.keys = {Key{KeyComplete, "Compleet", *weekStateColour(WeekState::Complete), false},
              Key{KeyUnconfirmed, "Onbevestigde Lokale Sprekers",
                  *weekStateColour(WeekState::Unconfirmed), false},
              Key{KeyIncomplete, "Incompleet", *weekStateColour(WeekState::Incomplete), false},
              Key{KeyUnavailable, "Spreker Niet Beschikbaar",
                  *weekStateColour(WeekState::SpeakerUnavailable), false}};

    for (int i = 0; i < OverviewGrid::kRows; ++i) {
        Row row = buildRow(first + i);
        if (auto key = legendKeyOf(row.state))
            v.keys[static_cast<std::size_t>(*key)].visible = true;
        v.rows.push_back(std::move(row));
    }

    v.startLabel = formatText(doc_.dateText(first, kGridDateFlags, 0), 1274);
    // The toggle caption has three forms: one for the name view, a short one after the first
    // switch, and a long hint before any switch.
    if (nameView_)
        v.toggleCaption = text(1058);
    else if (toggled_)
        v.toggleCaption = text(1056);
    else
        v.toggleCaption =
            "Klik Hier Om De Voorzitter, Gastgezin En Wachttorenlezer Te Zien - \n( V - G - W )";
    return v;
}

}  // namespace ambon
