// Names by id for printouts and exports.
#include "reference/display_names.h"

#include "reference/named_lists.h"

namespace ambon {

// Id 0 means no brother; findBrother reports a miss with kNoBrother rather than with a 1-based
// position.
std::string brotherNameById(const CAmbDoc& doc, std::int16_t brotherId) {
    if (brotherId == 0) return {};
    const std::size_t index = doc.brothers().findBrother(brotherId);
    if (index == kNoBrother) return {};
    return doc.brothers().brotherName(index, false);
}

std::string congregationNameById(const CAmbDoc& doc, std::int16_t congId) {
    if (congId == 0) return {};
    const std::size_t found = doc.congregations().findCongregation(congId);
    // findCongregation answers a 1-based position, with 0 for not found.
    return found == 0 ? std::string() : doc.congregations().congregationName(found - 1, false);
}

std::string hostNameById(const CAmbDoc& doc, std::int16_t hostId) {
    if (hostId == 0) return {};
    const std::size_t found = doc.hosts().find(static_cast<std::uint16_t>(hostId));
    return found == 0 ? std::string() : hostDisplayName(doc.hosts().name(found - 1));
}

std::string talkNumberText(const CAmbDoc& doc, int talkNo) {
    // Talk numbers run from 1 to kTalkCount and map to table index talkNo - 1, so talk 1 is entry
    // 0; any other number gives empty text.
    if (talkNo < 1 || talkNo > kTalkCount) return {};
    return doc.talks().talk(static_cast<std::size_t>(talkNo - 1)).numberText;
}

const SpecialEventRecord* eventOfWeek(const CAmbDoc& doc, int weekIndex) {
    const std::size_t found = doc.specials().findSpecial(weekIndex);
    // The pointer refers into the document's special event table, at the 0-based position of the
    // 1-based answer.
    return found == 0 ? nullptr : &doc.specials().event(found - 1);
}

}  // namespace ambon
