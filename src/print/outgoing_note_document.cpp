// The note for an outgoing speaker.
#include "print/outgoing_note_document.h"

#include "print/list_layout.h"
#include "reference/display_names.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// The meeting date with the short month name and the year.
constexpr int kDateFlags = 26;
// The talk as "Lezing - title ( number ) ".
constexpr int kTalkFlags = 3;

std::string text(int id) {
    return std::string(stringText(id));
}

}  // namespace

// An out-of-range slot falls back to 0, so draw can index the week's outgoing arrays with it
// unchecked.
OutgoingNoteDocument::OutgoingNoteDocument(const CAmbDoc& doc, int weekIndex, int slot,
                                           PictureDecoder* pictures)
    : doc_(doc),
      weekIndex_(weekIndex),
      slot_(slot < 0 || slot >= WeekRecord::kOutSlots ? 0 : slot),
      map_(doc, pictures) {}

std::string OutgoingNoteDocument::title() const {
    return text(1159);
}

// The note is always a single page.
int OutgoingNoteDocument::layout(const DrawDevice&) {
    return 1;
}

void OutgoingNoteDocument::draw(const DrawDevice& device, std::optional<int> page) {
    // Only page 0 exists; asking for any other page draws nothing.
    if (page && *page != 0) return;
    Canvas& canvas = device.canvas;
    PageMetrics m = measurePage(doc_, device, false);
    // The line pitch is forced to a quarter inch after measuring, before drawPageHeading sets V =
    // 4 R from it.
    m.R = m.Y / 4;
    drawPageHeading(doc_, device, m, 0, title());
    const int X = m.X;
    const int Y = m.Y;
    const int T = m.T;
    const int L = m.M;
    const int q = Y / 4;
    const auto at = [&](int x, int y, const std::string& s, TextAlign align = TextAlign::Left) {
        canvas.drawText(x, y, s, align, TextAnchor::Bottom);
    };

    const WeekRecord& week = doc_.getWeek(weekIndex_);
    const auto k = static_cast<std::size_t>(slot_);
    const std::int16_t destId = week.outCongId[k];
    // findCongregation gives 0 when the congregation is not found and a position one above its
    // entry index otherwise, hence every dest - 1 below.
    const std::size_t dest = doc_.congregations().findCongregation(destId);
    CongregationRecord destRecord;
    // destRead decides whether the hall section at the end is drawn at all.
    const bool destRead =
        dest != 0 && doc_.congregations().readCongregation(dest - 1, destRecord) != 0;
    const auto homeId = static_cast<std::int16_t>(doc_.homeCongId());
    const std::size_t home = doc_.congregations().findCongregation(homeId);
    // A congregation without a stored day meets on Sunday, the home one included.
    const int destDay = dest == 0 ? 0 : doc_.meetingDay(dest - 1, weekIndex_);
    const int homeDay = home == 0 ? 0 : doc_.meetingDay(home - 1, weekIndex_);

    // The date line on its bar, like a week of the schedule.
    const int yd = T + Y / 2;
    // The bar must cover both the date and talk fonts that share this line, so it is sized by the
    // taller of the two.
    const int tallest = tallerFont(doc_, device, PrintFont::Talk, PrintFont::Date);
    const bool white = drawLineBar(doc_, device, m, yd, tallest);
    device.useFont(doc_, PrintFont::Date);
    // useFont sets the stored font's own colour, so white has to be set again after each font
    // change on the bar.
    if (white) canvas.setTextColour(kWhite);
    at(m.M, yd, doc_.dateText(weekIndex_ + 1, kDateFlags, destDay == 0 ? 7 : destDay));
    device.useFont(doc_, PrintFont::Talk);
    if (white) canvas.setTextColour(kWhite);
    at(m.M + 2 * X, yd, brotherNameById(doc_, week.outSpeakerId[k]));
    // Right-aligned so the congregation text ends at 7.5 inches from the left offset.
    at(L + 15 * X / 2, yd, text(1160) + " " + congregationNameById(doc_, destId), TextAlign::Right);

    device.useFont(doc_, PrintFont::Speaker);
    at(L + X / 10, T + Y - Y / 10, doc_.meetingTime(destId, weekIndex_));
    at(L + X + X / 3, T + Y - Y / 10, talkText(doc_, week.outTalkNo[k], kTalkFlags));
    // The weekday is printed only when the destination meets on a different day than the home
    // congregation.
    if (destDay != homeDay) at(L + X / 3, T + Y + Y / 8, "( " + weekdayName(destDay) + " )");

    // Both talk coordinators, each with the ways to reach him.
    const std::int16_t homeCoordinator =
        home == 0 ? 0 : doc_.congregations().entry(home - 1).talkCoordinatorId;
    const std::int16_t destCoordinator =
        dest == 0 ? 0 : doc_.congregations().entry(dest - 1).talkCoordinatorId;
    at(L + X / 10, T + 2 * q + Y, text(1177) + " ( " + congregationNameById(doc_, homeId) + " )");
    at(L + 4 * X, T + 2 * q + Y, text(1177) + " ( " + congregationNameById(doc_, destId) + " )");
    at(L + X / 5, T + 3 * q + Y, brotherNameById(doc_, homeCoordinator));
    at(L + 4 * X + X / 10, T + 3 * q + Y, brotherNameById(doc_, destCoordinator));
    const auto contactLines = [&](std::int16_t coordinator, int x) {
        const BrotherContacts contacts = brotherContacts(doc_, coordinator);
        if (contacts.count == 0) return;
        // Only the first three places are printed; the e-mail address kept in the fourth does not
        // appear on the note.
        for (int i = 0; i < 3; ++i)
            at(x, T + (4 + i) * q + Y, contacts.place[static_cast<std::size_t>(i)]);
    };
    contactLines(homeCoordinator, L + X / 5 + X / 10);
    contactLines(destCoordinator, L + 4 * X + X / 5);

    // Without a readable destination record the telephones, hall address and map are left out.
    if (!destRead) return;
    at(L + X / 10, T + 8 * q + Y, text(1161));
    at(L + 3 * X, T + 8 * q + Y, destRecord.phone1);
    at(L + 5 * X, T + 8 * q + Y, destRecord.phone2);
    at(L + X / 5, T + 9 * q + Y, destRecord.hallAddress1);
    at(L + X / 5, T + 10 * q + Y, destRecord.hallAddress2);
    // The map fills the rectangle from 4.5 to 9.5 inches below T, from a quarter inch to 7.25
    // inches right of the left offset.
    map_.draw(destRecord.mapFile, canvas, L + X / 4, T + 4 * Y + Y / 2, L + 7 * X + X / 4,
              T + 9 * Y + Y / 2);
}

}  // namespace ambon
