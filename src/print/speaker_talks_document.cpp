// The speakers with their talks, and the block about the chosen congregation.
#include "print/speaker_talks_document.h"

#include "calendar/text_services.h"
#include "print/list_pages.h"
#include "reference/display_names.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"

namespace ambon {

SpeakerTalksDocument::SpeakerTalksDocument(const CAmbDoc& doc, std::int16_t congId,
                                           std::uint16_t circuitId)
    : doc_(doc), congId_(congId), circuitId_(circuitId) {}

// A chosen congregation gives the title its name. Otherwise the general title is used, followed by
// the circuit's name when a circuit is chosen and found (find is 1-based, with 0 meaning not
// found).
std::string SpeakerTalksDocument::title() const {
    if (congId_ != 0) return congregationNameById(doc_, congId_);
    std::string result(stringText(1060));
    if (circuitId_ != 0) {
        const std::size_t found = doc_.circuits().find(circuitId_);
        if (found != 0) result += " - " + doc_.circuits().name(found - 1);
    }
    return result;
}

// Keeps brothers in table order who pass the printed-speaker test, match the chosen congregation
// and circuit, and pass givesTalk with talk 0. Each filter set to 0 lets every brother through.
std::vector<std::size_t> SpeakerTalksDocument::speakers() const {
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < doc_.brothers().count(); ++i) {
        const BrotherEntry& brother = doc_.brothers().entry(i);
        if (!printedSpeaker(doc_, i, true)) continue;
        if (congId_ != 0 && brother.congId != congId_) continue;
        if (circuitId_ != 0 && static_cast<std::uint16_t>(brotherCircuit(doc_, i)) != circuitId_)
            continue;
        if (!givesTalk(doc_, i, 0)) continue;
        kept.push_back(i);
    }
    return kept;
}

int SpeakerTalksDocument::layout(const DrawDevice& device) {
    return pass(device, false, std::nullopt);
}

void SpeakerTalksDocument::draw(const DrawDevice& device, std::optional<int> page) {
    pass(device, true, page);
}

// Layout and drawing run this same pass, so the page count it returns comes from exactly the steps
// that draw. With draw false, ListPages only counts the pages. With a page set, it draws only that
// page.
int SpeakerTalksDocument::pass(const DrawDevice& device, bool draw, std::optional<int> page) const {
    ListPages pages(doc_, device, LinePitch::TextAndSpeaker, title(), {draw, page});
    if (congId_ != 0) drawCongregation(pages);
    for (std::size_t index : speakers())
        drawSpeakerBlock(pages, speakerBlock(doc_, index, congId_ != 0, true));
    return pages.pageCount();
}

// Draws nothing if the congregation is not in the table. The coordinator record stays
// default-constructed when his id is 0 or he is not found, so his address rows print what that
// default holds.
void SpeakerTalksDocument::drawCongregation(ListPages& pages) const {
    const std::size_t found = doc_.congregations().findCongregation(congId_);
    if (found == 0) return;
    const CongregationEntry& cong = doc_.congregations().entry(found - 1);
    CongregationRecord hall;
    doc_.congregations().readCongregation(found - 1, hall);
    BrotherRecord coordinator;
    const std::size_t coordinatorIndex = doc_.brothers().findBrother(cong.talkCoordinatorId);
    if (cong.talkCoordinatorId != 0 && coordinatorIndex != kNoBrother)
        doc_.brothers().readBrother(coordinatorIndex, coordinator);
    const BrotherContacts contacts = brotherContacts(doc_, cong.talkCoordinatorId);

    PageMetrics& m = pages.m();
    const int X = m.X;
    const int R = m.R;
    const int M = m.M;
    const int left = M + X / 10;
    const int middle = M + 3 * X;
    const int right = M + 5 * X + X / 2;
    // The rows stand one and a half lines below the title and one line apart.
    auto row = [&](int k) { return m.T + m.P + k * R + R / 2; };

    // A meeting time with the year it holds for, this year's and next year's alike; a
    // time of fewer than four characters counts as none.
    auto meetingTimeText = [&](int weekIndex) {
        // The meeting time of this week and of the week 52 later show this year's and next year's
        // times side by side, each with its year.
        std::string text = doc_.meetingTime(congId_, weekIndex) + " ( " +
                           meetingYearText(doc_.dateContext(), weekIndex) + " )";
        return utf8Length(text) > 12 ? text : std::string();
    };
    const int thisWeek = doc_.todayWeek();

    pages.text(PrintFont::Text, left, row(1), stringText(1161));
    pages.text(PrintFont::Text, middle, row(1), meetingTimeText(thisWeek));
    pages.text(PrintFont::Text, right, row(1), brotherNameById(doc_, cong.talkCoordinatorId));

    pages.text(PrintFont::Text, left, row(2), hall.hallAddress1);
    pages.text(PrintFont::Text, middle, row(2), meetingTimeText(thisWeek + 52));
    pages.text(PrintFont::Text, right, row(2), coordinator.address1);

    pages.text(PrintFont::Text, left, row(3), hall.hallAddress2);
    pages.text(PrintFont::Text, right, row(3), coordinator.address2);

    pages.text(PrintFont::Text, left, row(4), hall.phone1);
    pages.text(PrintFont::Text, right, row(4), contacts.place[0]);

    pages.text(PrintFont::Text, left, row(5), hall.phone2);
    pages.text(PrintFont::Text, middle, row(5), contacts.place[3]);
    pages.text(PrintFont::Text, right, row(5), contacts.place[1]);

    // Moves the running offset down by four lines, so the speaker blocks start below the
    // congregation block.
    m.V += 4 * R;
}

}  // namespace ambon
