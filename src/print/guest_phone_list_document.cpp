// The entries of the visiting speakers' telephone list.
#include "print/guest_phone_list_document.h"

#include "print/list_layout.h"
#include "reference/display_names.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// The date style handed to dateText for each entry's first line; the local assignments list passes
// the same value.
constexpr int kDateFlags = 10;

}  // namespace

// A negative count is taken as zero, so draw then prints the heading and no entries.
GuestPhoneListDocument::GuestPhoneListDocument(const CAmbDoc& doc, int firstWeek, int weekCount)
    : doc_(doc), firstWeek_(firstWeek), weekCount_(weekCount < 0 ? 0 : weekCount) {}

std::string GuestPhoneListDocument::title() const {
    return std::string(stringText(1045));
}

// The list is never split: draw stops after kMaxEntries entries, so one page is reported without
// measuring anything.
int GuestPhoneListDocument::layout(const DrawDevice&) {
    return 1;
}

void GuestPhoneListDocument::drawEntry(const DrawDevice& device, const PageMetrics& m,
                                       int weekIndex) const {
    Canvas& canvas = device.canvas;
    const WeekRecord& w = doc_.getWeek(weekIndex);
    const int X = m.X;
    const int R = m.R;
    // The second line of an entry stands a little less than one line pitch below the first: with R
    // = 120, y2 is y1 + 100.
    const int y1 = m.T + m.P + m.V;
    const int y2 = y1 + R - R / 6;
    // dateText takes the one-based week number, so the week index is shifted up by one.
    canvas.drawText(m.M + X / 10, y1, doc_.dateText(weekIndex + 1, kDateFlags, 0), TextAlign::Left,
                    TextAnchor::Bottom);
    canvas.drawText(m.M + X + X / 3, y1, brotherNameById(doc_, w.speakerId), TextAlign::Left,
                    TextAnchor::Bottom);
    // Contacts and the congregation are drawn only for a speaker found in the brothers table; for
    // any other speaker an entry shows just the date, the name and the talk.
    if (doc_.brothers().findBrother(w.speakerId) != kNoBrother) {
        const BrotherContacts contacts = brotherContacts(doc_, w.speakerId);
        // The telephone-like places are filled from the first on; the last one ends at
        // 7.5 inches and each earlier one 1.2 inches further left.
        int phones = 0;
        while (phones < 3 && !contacts.place[static_cast<std::size_t>(phones)].empty()) ++phones;
        // With two filled places, place 0 ends at 6.3 inches and place 1 at 7.5 inches, both
        // right-aligned.
        for (int i = 0; i < phones; ++i)
            canvas.drawText(m.M + 15 * X / 2 - (phones - 1 - i) * (X + X / 5), y1,
                            contacts.place[static_cast<std::size_t>(i)], TextAlign::Right,
                            TextAnchor::Bottom);
        canvas.drawText(m.M + 15 * X / 2, y2, contacts.place[3], TextAlign::Right,
                        TextAnchor::Bottom);
        canvas.drawText(m.M + 3 * X / 2, y2, congregationNameById(doc_, w.speakerCongId),
                        TextAlign::Left, TextAnchor::Bottom);
    }
    // The talk line is drawn for every entry, found speaker or not.
    canvas.drawText(m.M + X / 3, y2,
                    std::string(stringText(1044)) + " " + talkNumberText(doc_, w.talkNo),
                    TextAlign::Left, TextAnchor::Bottom);
}

void GuestPhoneListDocument::draw(const DrawDevice& device, std::optional<int> page) {
    // Page 0 is the only page; a request for any other page draws nothing.
    if (page && *page != 0) return;
    PageMetrics m = measureQuarterInchList(doc_, device);
    drawPageHeading(doc_, device, m, 0, title());
    device.useFont(doc_, PrintFont::Speaker);
    m.V = m.R;
    int entries = 0;
    // Weeks without a speaker (speakerId 0) are skipped and do not count toward kMaxEntries; each
    // drawn entry moves V down two line pitches.
    for (int i = firstWeek_; i < firstWeek_ + weekCount_ && entries < kMaxEntries; ++i) {
        if (doc_.getWeek(i).speakerId == 0) continue;
        drawEntry(device, m, i);
        ++entries;
        m.V += 2 * m.R;
    }
}

}  // namespace ambon
