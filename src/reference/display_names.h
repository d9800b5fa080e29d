// The names the printed pages and the exports show for the ids a week holds: empty text
// for an id that is 0 or names nothing.
#pragma once

#include <cstdint>
#include <string>

#include "store/amb_doc.h"

namespace ambon {

// First name first.
std::string brotherNameById(const CAmbDoc& doc, std::int16_t brotherId);
// Without prefix.
std::string congregationNameById(const CAmbDoc& doc, std::int16_t congId);
// Without the "~" that keeps a family out of the rotation.
std::string hostNameById(const CAmbDoc& doc, std::int16_t hostId);
// The talk's number as the catalogue writes it; empty for no talk.
std::string talkNumberText(const CAmbDoc& doc, int talkNo);
// The special event of a week, nullptr when the week has none on record.
const SpecialEventRecord* eventOfWeek(const CAmbDoc& doc, int weekIndex);

}  // namespace ambon
