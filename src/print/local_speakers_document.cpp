// The home congregation's speakers and the talks nobody there gives.
#include "print/local_speakers_document.h"

#include "calendar/bits.h"
#include "print/list_pages.h"
#include "reference/display_names.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"

namespace ambon {

LocalSpeakersDocument::LocalSpeakersDocument(const CAmbDoc& doc) : doc_(doc) {}

std::string LocalSpeakersDocument::title() const {
    // The list's title is the home congregation's name.
    return congregationNameById(doc_, static_cast<std::int16_t>(doc_.homeCongId()));
}

std::vector<std::size_t> LocalSpeakersDocument::speakers() const {
    std::vector<std::size_t> kept;
    // Without a home congregation there is nobody to list; the circuit a previous list
    // chose plays no part here.
    const auto home = static_cast<std::int16_t>(doc_.homeCongId());
    if (home == 0) return kept;
    for (std::size_t i = 0; i < doc_.brothers().count(); ++i) {
        if (doc_.brothers().entry(i).congId != home) continue;
        // false skips the outgoing-duty check, so any home brother who is not suspended and gives
        // a talk is listed.
        if (!printedSpeaker(doc_, i, false) || !givesTalk(doc_, i, 0)) continue;
        kept.push_back(i);
    }
    return kept;
}

std::optional<std::vector<int>> LocalSpeakersDocument::unassignedTalks() const {
    TalkSet given{};
    for (std::size_t i : speakers()) {
        const TalkSet& talks = doc_.brothers().entry(i).talks;
        // The union of every listed speaker's talk bits.
        for (std::size_t b = 0; b < given.size(); ++b) given[b] |= talks[b];
    }
    // Every bit of the set is counted, including the one for talk 256, which is never listed.
    if (countBits(given) == kTalkCount) return std::nullopt;
    std::vector<int> talks;
    const int count = unassignedTalkCount(doc_);
    // Talk 256 has never had a place on these lines.
    for (int talkNo = 1; talkNo <= count && talkNo < kTalkCount; ++talkNo)
        if (!testBit(given, talkNo - 1)) talks.push_back(talkNo);
    return talks;
}

int LocalSpeakersDocument::layout(const DrawDevice& device) {
    // Laying out runs the drawing code with a closed canvas; draw runs it again, so both find the
    // same page breaks.
    return pass(device, false, std::nullopt);
}

void LocalSpeakersDocument::draw(const DrawDevice& device, std::optional<int> page) {
    pass(device, true, page);
}

int LocalSpeakersDocument::pass(const DrawDevice& device, bool draw,
                                std::optional<int> page) const {
    // Each call builds its own pages and reads the speakers again.
    ListPages pages(doc_, device, LinePitch::TextAndSpeaker, title(), {draw, page});
    for (std::size_t index : speakers())
        drawSpeakerBlock(pages, speakerBlock(doc_, index, true, false));
    if (const auto unassigned = unassignedTalks()) {
        // This block has a name and talk numbers only; its empty fields are skipped by text().
        SpeakerBlock block;
        block.name = stringText(1297);
        block.talkNos = *unassigned;
        drawSpeakerBlock(pages, block);
    }
    return pages.pageCount();
}

}  // namespace ambon
