// The talks with the brothers who give them.
#include "print/talk_speakers_document.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "calendar/text_services.h"
#include "print/list_pages.h"
#include "reference/display_names.h"
#include "reference/local_duties.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"

namespace ambon {

TalkSpeakersDocument::TalkSpeakersDocument(const CAmbDoc& doc) : doc_(doc) {}

std::string TalkSpeakersDocument::title() const {
    return std::string(stringText(1139));
}

// Returns, for each catalogue talk, how many brothers give it. Brothers of the home congregation
// count only if they are outgoing speakers. A home id of 0 makes no brother local.
std::vector<int> TalkSpeakersDocument::speakerCounts() const {
    std::vector<int> counts(static_cast<std::size_t>(catalogueTalkCount(doc_)), 0);
    const auto home = static_cast<std::int16_t>(doc_.homeCongId());
    for (std::size_t b = 0; b < doc_.brothers().count(); ++b) {
        const bool local = home != 0 && doc_.brothers().entry(b).congId == home;
        if (local && !isOutgoingSpeaker(doc_, b)) continue;
        for (std::size_t t = 0; t < counts.size(); ++t)
            if (givesTalk(doc_, b, static_cast<int>(t) + 1)) ++counts[t];
    }
    return counts;
}

int TalkSpeakersDocument::layout(const DrawDevice& device) {
    return pass(device, false, std::nullopt);
}

void TalkSpeakersDocument::draw(const DrawDevice& device, std::optional<int> page) {
    pass(device, true, page);
}

// Layout and drawing both run this pass, so the page count they return comes from the same steps.
// The talks are listed in catalogue order, 1-based.
int TalkSpeakersDocument::pass(const DrawDevice& device, bool draw, std::optional<int> page) const {
    ListPages pages(doc_, device, LinePitch::TextOnly, title(), {draw, page});
    PageMetrics& m = pages.m();
    const int X = m.X;
    const int R = m.R;
    const int M = m.M;
    const std::vector<int> counts = speakerCounts();
    // A speaker's line is the same under every talk he gives: made once per brother, with
    // each congregation's name looked up once, as a busy catalogue names a brother hundreds
    // of times.
    const std::size_t brotherCount = doc_.brothers().count();
    std::vector<std::optional<std::string>> labels(brotherCount);
    std::unordered_map<std::int16_t, std::string> congNames;
    auto label = [&](std::size_t b) -> const std::string& {
        std::optional<std::string>& cached = labels[b];
        if (!cached) {
            const std::int16_t congId = doc_.brothers().entry(b).congId;
            auto found = congNames.find(congId);
            if (found == congNames.end())
                found = congNames.emplace(congId, congregationNameById(doc_, congId)).first;
            std::string text = doc_.brothers().brotherName(b, false);
            if (!found->second.empty()) text += " ( " + found->second + " )";
            cached = std::move(text);
        }
        return *cached;
    };
    // The printed-speaker test is made once per brother rather than once per talk and brother.
    std::vector<char> printed(brotherCount);
    for (std::size_t b = 0; b < brotherCount; ++b) printed[b] = printedSpeaker(doc_, b, true);

    for (std::size_t t = 0; t < counts.size(); ++t) {
        const int talkNo = static_cast<int>(t) + 1;
        // The talk's heading line. It is kept as a lambda so that a page break inside the speaker
        // list can repeat it.
        auto nameLine = [&] {
            m.V += R / 2;
            const ListPages::NameLine line = pages.nameLine();
            pages.text(PrintFont::Speaker, M, line.y,
                       fillText(std::string(stringText(1134)), talkNumberText(doc_, talkNo)),
                       TextAlign::Left, line.white);
            pages.text(PrintFont::Text, M + X, line.y, talkText(doc_, talkNo, 0), TextAlign::Left,
                       line.white);
        };
        pages.beforeBlock();
        nameLine();
        m.V += R / 3 + R;
        // Only a talk with a count of 0 is left with its heading alone.
        if (counts[t] == 0) continue;

        m.V += R;
        std::vector<const std::string*> speakers;
        for (std::size_t b = 0; b < brotherCount; ++b)
            if (printed[b] && givesTalk(doc_, b, talkNo)) speakers.push_back(&label(b));
        for (std::size_t k = 0; k < speakers.size(); ++k) {
            // Speakers fill two columns: even k on the left, odd k 4 inches to the right. The text
            // is drawn two and a half lines above the running offset.
            const int x = M + X / 10 + (k % 2 == 0 ? 0 : 4 * X);
            pages.text(PrintFont::Small, x, m.T + m.P + m.V - 2 * R - R / 2, *speakers[k]);
            // A new line, and on a full page a new page, only for a speaker who needs it.
            if (k % 2 == 1 && k + 1 < speakers.size()) {
                m.V += R;
                // A page counts as full past 10 inches. The new page repeats the talk's heading
                // before the remaining speakers.
                if (m.V > 10 * m.Y) {
                    pages.newPage();
                    nameLine();
                    m.V += R / 3 + 2 * R;
                }
            }
        }
    }
    return pages.pageCount();
}

}  // namespace ambon
