// The congregations with their talk coordinators.
#include "print/talk_coordinators_document.h"

#include "print/list_pages.h"
#include "reference/display_names.h"
#include "resources/string_table.h"

namespace ambon {

TalkCoordinatorsDocument::TalkCoordinatorsDocument(const CAmbDoc& doc) : doc_(doc) {}

std::string TalkCoordinatorsDocument::title() const {
    return std::string(stringText(1299));
}

int TalkCoordinatorsDocument::layout(const DrawDevice& device) {
    return pass(device, false, std::nullopt);
}

void TalkCoordinatorsDocument::draw(const DrawDevice& device, std::optional<int> page) {
    pass(device, true, page);
}

// Layout and drawing both run this pass, so page count and drawing follow the same steps.
// Congregations come in table order, one block each.
int TalkCoordinatorsDocument::pass(const DrawDevice& device, bool draw,
                                   std::optional<int> page) const {
    ListPages pages(doc_, device, LinePitch::TextAndSpeaker, title(), {draw, page});
    PageMetrics& m = pages.m();
    const int X = m.X;
    const int R = m.R;
    const int M = m.M;
    const int contactX = M + 7 * X + X / 2;

    for (const CongregationEntry& cong : doc_.congregations().entries()) {
        pages.beforeBlock();
        const ListPages::NameLine line = pages.nameLine();
        const std::int16_t coordinatorId = cong.talkCoordinatorId;
        std::string name = brotherNameById(doc_, coordinatorId);
        // A congregation without a known coordinator shows a dash in place of his name.
        if (name.empty()) name = "  -";
        pages.text(PrintFont::Speaker, M, line.y, name, TextAlign::Left, line.white);
        pages.text(PrintFont::Text, M + 2 * X + X / 2, line.y, cong.name, TextAlign::Left,
                   line.white);

        const BrotherContacts contacts = brotherContacts(doc_, coordinatorId);
        // The address and contact rows appear only when the coordinator has at least one contact.
        if (contacts.count > 0) {
            pages.text(PrintFont::Text, contactX, line.y, contacts.place[0], TextAlign::Right,
                       line.white);
            BrotherRecord coordinator;
            doc_.brothers().readBrother(doc_.brothers().findBrother(coordinatorId), coordinator);
            // Two rows follow the name line, a quarter of the date line's height below it and then
            // one line further down.
            const int y1 = line.y + m.D / 4;
            const int y2 = y1 + R;
            pages.text(PrintFont::Text, M + X / 10, y1, coordinator.address1);
            pages.text(PrintFont::Text, contactX, y1, contacts.place[1], TextAlign::Right);
            pages.text(PrintFont::Text, M + X / 10, y2, coordinator.address2);
            pages.text(PrintFont::Text, M + 3 * X, y2, contacts.place[3]);
            pages.text(PrintFont::Text, contactX, y2, contacts.place[2], TextAlign::Right);
        }
        // The two steps move on by four lines per block in all. With R = 40, that is 160.
        m.V += R / 2 + 2 * R;
        m.V += R / 2 + R;
    }
    return pages.pageCount();
}

}  // namespace ambon
