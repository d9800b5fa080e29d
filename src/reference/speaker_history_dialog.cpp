// The history of one speaker, with the brother list and its circuit and congregation
// filters.
#include "reference/speaker_history_dialog.h"

#include <algorithm>
#include <utility>

#include "calendar/text_services.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"

namespace ambon {

namespace {

// The talk's number as the catalogue shows it; empty for no talk.
std::string numberText(const CAmbDoc& doc, int talkNo) {
    // Talk numbers run from 1 to kTalkCount and map to catalogue index talkNo - 1, so talk 5 reads
    // entry 4. A 0 or any out-of-range number gives empty text and is never looked up.
    if (talkNo < 1 || talkNo > kTalkCount) return {};
    return doc.talks().talk(static_cast<std::size_t>(talkNo - 1)).numberText;
}

std::string congName(const CAmbDoc& doc, std::int16_t congId) {
    // findCongregation gives a 1-based position, with 0 for an unknown id, so found - 1 is the
    // table index. An id that no longer resolves yields an empty name.
    std::size_t found = doc.congregations().findCongregation(congId);
    return found == 0 ? std::string() : doc.congregations().congregationName(found - 1, false);
}

// A history row's value packs the week index into the low 16 bits and the outgoing slot + 1 above
// them. Week 300 in slot k = 1 becomes 300 | (2 << 16) = 131372. A local talk keeps 0 in the high
// bits, so its value is just 300.
constexpr int kSlotShift = 16;
constexpr int kWeekMask = 0xFFFF;

}  // namespace

SpeakerHistoryDialog::SpeakerHistoryDialog(CAmbDoc& doc, Platform& platform, int brotherIndex)
    : doc_(doc), platform_(platform) {
    // An index outside the brother table leaves current_ at -1, and the dialog then opens with no
    // brother shown.
    if (brotherIndex >= 0 && static_cast<std::size_t>(brotherIndex) < doc_.brothers().count())
        current_ = brotherIndex;
    // The congregation combo is built first because fillCongregations resets congFilter_, which
    // listsBrother reads while fillBrothers runs.
    fillCongregations();
    fillBrothers();
    // The brother asked for is shown even when the filters would not list him (a brother
    // of the own congregation without talks, say), as long as there is a list at all.
    if (brotherRows_.empty()) current_ = -1;
    fillHistory();
    setFocus(BrotherList);
}

// Rebuilds the congregation combo for the current circuit filter, keeping congIndexes_ in step
// with congRows_. Entry 0 is string 1072 when there is no filter, otherwise the member count
// followed by string 1073 filled with the circuit's name. The congregation filter returns to entry
// 0.
void SpeakerHistoryDialog::fillCongregations() {
    congRows_.clear();
    congIndexes_.clear();
    const Congregations& congs = doc_.congregations();
    std::vector<int> members;
    for (std::size_t i = 0; i < congs.count(); ++i) {
        // circuitId is compared as an unsigned 16-bit value because circuitFilter_ is uint16_t.
        if (circuitFilter_ != 0 &&
            static_cast<std::uint16_t>(congs.entry(i).circuitId) != circuitFilter_)
            continue;
        members.push_back(static_cast<int>(i));
    }
    if (circuitFilter_ == 0) {
        congRows_.emplace_back(stringText(1072));
    } else {
        // A found value of 0 means the circuit id is not in the table, and the heading then gets
        // an empty name. Four members of a circuit give "4 " followed by the filled text.
        std::size_t found = doc_.circuits().find(circuitFilter_);
        std::string circuit = found == 0 ? std::string() : doc_.circuits().name(found - 1);
        congRows_.push_back(std::to_string(members.size()) + " " +
                            fillText(std::string(stringText(1073)), circuit));
    }
    congIndexes_.push_back(-1);
    for (int i : members) {
        congRows_.push_back(congs.congregationName(static_cast<std::size_t>(i), false));
        congIndexes_.push_back(i);
    }
    congEntry_ = 0;
    congFilter_ = 0;
}

bool SpeakerHistoryDialog::listsBrother(std::size_t index) const {
    const BrotherEntry& e = doc_.brothers().entry(index);
    if (circuitFilter_ != 0 &&
        static_cast<std::uint16_t>(brotherCircuit(doc_, index)) != circuitFilter_)
        return false;
    // Once a congregation is chosen, every brother of it is listed, including own-congregation
    // brothers who are hidden in the unfiltered list.
    if (congFilter_ != 0) return e.congId == congFilter_;
    // In the full list the own congregation shows its speakers only; the congregation
    // filter shows all its brothers.
    if (doc_.homeCongId() != 0 && e.congId == doc_.homeCongId() && !givesTalk(doc_, index, 0))
        return false;
    return true;
}

void SpeakerHistoryDialog::fillBrothers() {
    const Brothers& brothers = doc_.brothers();
    std::vector<std::pair<std::string, std::size_t>> rows;
    for (std::size_t i = 0; i < brothers.count(); ++i) {
        if (!listsBrother(i)) continue;
        std::string text = brothers.brotherName(i, true);
        // A brother with office 1 gets string 1272 in parentheses after his name.
        if (brothers.entry(i).office == 1) text += " ( " + std::string(stringText(1272)) + " ) ";
        rows.emplace_back(std::move(text), i);
    }
    // The list is sorted by what it shows, also when the table is in first-name order.
    const NameOrder& order = doc_.nameOrder();
    // stable_sort keeps table order for rows that the name order counts as equal.
    std::stable_sort(rows.begin(), rows.end(), [&order](const auto& a, const auto& b) {
        return order.less(a.first, b.first);
    });
    brotherRows_.clear();
    brotherIndexes_.clear();
    // Both vectors are rebuilt together, so list row r stands for brother table index
    // brotherIndexes_[r].
    for (auto& [text, index] : rows) {
        brotherRows_.push_back(std::move(text));
        brotherIndexes_.push_back(index);
    }
}

// Called after a filter change, because the brother shown before may have left the list.
void SpeakerHistoryDialog::showFirstBrother() {
    current_ = brotherIndexes_.empty() ? -1 : static_cast<int>(brotherIndexes_.front());
    fillHistory();
}

// Everything is cleared first, so a missing or unknown brother leaves an empty screen instead of
// the last brother's history.
void SpeakerHistoryDialog::fillHistory() {
    caption_.clear();
    historyRows_.clear();
    values_.clear();
    historyRow_ = -1;
    talkLabel_.clear();
    placeLabel_.clear();
    if (current_ < 0 || static_cast<std::size_t>(current_) >= doc_.brothers().count()) return;

    const auto index = static_cast<std::size_t>(current_);
    const BrotherEntry& brother = doc_.brothers().entry(index);
    caption_ = "Geschiedenis - " + doc_.brothers().brotherName(index, false);
    // The congregation is added to the caption only while the brother's congId still resolves.
    if (doc_.congregations().findCongregation(brother.congId) != 0)
        caption_ += " - " + congName(doc_, brother.congId);

    // An empty week has no speaker; id 0 is nobody's history.
    const std::int16_t id = brother.brotherId;
    if (id == 0) return;
    const bool ownCongregation = brother.congId == doc_.homeCongId();
    const std::string outgoing(stringText(1182));
    // Walks newest first, from kWeeksAhead weeks past the sheet's first week down to week 1. With
    // sheetWeek 400 it visits weeks 452 down to 1; week 0 is never visited.
    for (int n = doc_.sheetWeek() + kWeeksAhead; n >= 1; --n) {
        const WeekRecord& week = doc_.getWeek(n);
        if (week.speakerId == id) {
            historyRows_.push_back(doc_.dateText(n + 1, 26) + "\t" + numberText(doc_, week.talkNo));
            values_.push_back(n);
        }
        // Outgoing slots are read only for a brother of the own congregation. One week can then
        // add several rows: one for the local talk and one for each matching slot.
        if (!ownCongregation) continue;
        for (int k = 0; k < WeekRecord::kOutSlots; ++k) {
            if (week.outSpeakerId[static_cast<std::size_t>(k)] != id) continue;
            historyRows_.push_back(doc_.dateText(n + 1, 26) + outgoing + "\t" +
                                   numberText(doc_, week.outTalkNo[static_cast<std::size_t>(k)]));
            values_.push_back(n | ((k + 1) << kSlotShift));
        }
    }
    // Selecting the first row fills the talk and place labels for the newest entry.
    if (!historyRows_.empty()) selectHistoryRow(0);
}

void SpeakerHistoryDialog::chooseCircuit(int entry) {
    const NamedIdTable& circuits = doc_.circuits();
    // Entries run from 0 to count inclusive because entry 0 is the unfiltered row. Entry 3 filters
    // on the id of circuits.records()[2]. The congregation combo, the brother list and the shown
    // brother are then rebuilt in that order.
    if (entry < 0 || entry > static_cast<int>(circuits.count())) return;
    circuitEntry_ = entry;
    circuitFilter_ = entry == 0 ? 0 : circuits.records()[static_cast<std::size_t>(entry - 1)].id;
    fillCongregations();
    fillBrothers();
    showFirstBrother();
}

void SpeakerHistoryDialog::chooseCongregation(int entry) {
    if (entry < 0 || entry >= static_cast<int>(congRows_.size())) return;
    congEntry_ = entry;
    // Entry 0 maps to -1 and clears the filter; any other entry gives its congregation's congId.
    const int index = congIndexes_[static_cast<std::size_t>(entry)];
    congFilter_ =
        index < 0 ? 0 : doc_.congregations().entry(static_cast<std::size_t>(index)).congId;
    fillBrothers();
    showFirstBrother();
}

void SpeakerHistoryDialog::selectBrother(int row) {
    if (row < 0 || row >= static_cast<int>(brotherIndexes_.size())) return;
    current_ = static_cast<int>(brotherIndexes_[static_cast<std::size_t>(row)]);
    fillHistory();
}

void SpeakerHistoryDialog::selectHistoryRow(int row) {
    if (row < 0 || row >= static_cast<int>(values_.size())) return;
    historyRow_ = row;
    // For the value 131372, n = 131372 & 0xFFFF = 300 and slot = 2, so outgoing slot k = 1 is
    // shown. Slot 0 is a local talk: it has no place label, and its talk label stays empty when
    // the week has no talk.
    const int value = values_[static_cast<std::size_t>(row)];
    const int n = value & kWeekMask;
    const int slot = value >> kSlotShift;
    const WeekRecord& week = doc_.getWeek(n);
    const std::string date = doc_.dateText(n + 1, 2);
    if (slot == 0) {
        talkLabel_ = week.talkNo == 0 ? std::string()
                                      : date + " - " + talkText(doc_, week.talkNo, kTalkWithNumber);
        placeLabel_.clear();
    } else {
        const auto k = static_cast<std::size_t>(slot - 1);
        talkLabel_ = date + " - " + talkText(doc_, week.outTalkNo[k], kTalkWithNumber);
        // An outgoing row names, after string 1160, the congregation where the talk was given.
        placeLabel_ = std::string(stringText(1160)) + " " + congName(doc_, week.outCongId[k]);
    }
}

SpeakerHistoryDialog::View SpeakerHistoryDialog::view() const {
    View v;
    v.caption = caption_;
    // Entry 0 of the circuit combo is string 1071, followed by each circuit in table order; this
    // matches the entry numbering that chooseCircuit expects.
    v.circuits.rows.emplace_back(stringText(1071));
    for (const auto& c : doc_.circuits().records()) v.circuits.rows.push_back(c.name);
    v.circuits.selected = {circuitEntry_};
    v.congregations.rows = congRows_;
    v.congregations.selected = {congEntry_};
    v.brothers.rows = brotherRows_;
    // The selection is found by searching for current_. A brother shown but left out of the
    // filtered list gets no selected row.
    for (std::size_t r = 0; r < brotherIndexes_.size(); ++r)
        if (static_cast<int>(brotherIndexes_[r]) == current_)
            v.brothers.selected = {static_cast<int>(r)};
    v.history.rows = historyRows_;
    v.history.tabStops = {kTalkTab, kLastTab};
    if (historyRow_ >= 0) v.history.selected = {historyRow_};
    v.talkLabel.text = talkLabel_;
    v.placeLabel.text = placeLabel_;
    v.close.text = "Sluiten";
    return v;
}

}  // namespace ambon
