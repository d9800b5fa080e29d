// The congregation picker: the circuit filter, the rows with speaker counts and last
// visitors, and the shortcut to one of the chosen congregation's speakers.
#include "schedule/congregation_picker.h"

#include "calendar/text_services.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"
#include "schedule/speaker_picker.h"

namespace ambon {

namespace {

std::string text(int id) {
    return std::string(stringText(id));
}

// Talk numbers outside 1 to kTalkCount give an empty string instead of indexing the talk table;
// inside that range, talk n is read from table index n - 1.
std::string numberText(const CAmbDoc& doc, int talkNo) {
    if (talkNo < 1 || talkNo > kTalkCount) return {};
    return doc.talks().talk(static_cast<std::size_t>(talkNo - 1)).numberText;
}

}  // namespace

CongregationPicker::CongregationPicker(CAmbDoc& doc, Platform& platform, std::string caption,
                                       int talkNo, int weekIndex)
    : doc_(doc),
      platform_(platform),
      caption_(std::move(caption)),
      talkNo_(talkNo),
      weekIndex_(weekIndex) {
    fill();
}

// Every refill drops the selected row and the chosen congregation, because the rows change with
// the circuit filter and an old row index could point at another congregation.
void CongregationPicker::fill() {
    rows_.clear();
    rowCongs_.clear();
    selectedRow_ = -1;
    chosen_ = kNone;
    // Circuit entry k > 0 stands for circuit record k - 1, and that record's id filters the
    // congregations. For example, entry 2 compares record 1's id with each congregation's
    // circuitId. Entry 0 gives id 0, which lets every congregation through.
    const std::uint16_t circuit =
        circuitEntry_ > 0
            ? doc_.circuits().records()[static_cast<std::size_t>(circuitEntry_ - 1)].id
            : std::uint16_t{0};
    const Congregations& congs = doc_.congregations();
    for (std::size_t c = 0; c < congs.count(); ++c) {
        const CongregationEntry& e = congs.entry(c);
        if (circuit != 0 && static_cast<std::uint16_t>(e.circuitId) != circuit) continue;
        // A congregation with no speaker for the talk gets no row, so rowCongs_ can skip table
        // indexes and a row number is not a table index.
        const int speakers = speakersForTalk(doc_, c, talkNo_);
        if (speakers == 0) continue;
        // The row is the name with its speaker count, a tab, the last visitor and his talk number,
        // another tab and the week's date. A congregation never visited ends right after the first
        // tab.
        std::string row = e.name + " ( " + std::to_string(speakers) + " ) " + "\t";
        // The returned week number counts from 1, hence getWeek(w - 1), while dateText takes the
        // number itself.
        if (int w = lastCongVisit(doc_, e.congId); w != 0) {
            const WeekRecord& week = doc_.getWeek(w - 1);
            // An unknown speaker id leaves the name out but still adds the talk and the date.
            if (week.speakerId != 0)
                if (std::size_t b = doc_.brothers().findBrother(week.speakerId); b != kNoBrother)
                    row += doc_.brothers().brotherName(b, false);
            if (week.talkNo != 0) row += " ( " + numberText(doc_, week.talkNo) + " ) ";
            row += "\t" + doc_.dateText(w, 10);
        }
        rows_.push_back(std::move(row));
        rowCongs_.push_back(c);
    }
}

std::int16_t CongregationPicker::chosenCongId() const {
    return chosen_ != kNone ? doc_.congregations().entry(chosen_).congId : 0;
}

CongregationPicker::View CongregationPicker::view() const {
    View v;
    v.caption = caption_;
    // The all-circuits row comes first, so combo row k matches circuitEntry_ k.
    v.circuits.rows.push_back(text(1071));
    for (std::size_t c = 0; c < doc_.circuits().count(); ++c)
        v.circuits.rows.push_back(doc_.circuits().name(c));
    v.circuits.selected.push_back(circuitEntry_);

    v.headings = {"Gemeente ( Sprekers )", "Laatste Bezoeker ( Lezing )", "Week"};
    v.list.rows = rows_;
    if (selectedRow_ >= 0) v.list.selected.push_back(selectedRow_);
    v.list.tabStops = {kVisitorTab, kWeekTab};

    if (chosen_ != kNone)
        v.pickSpeaker.text = text(1074) + doc_.congregations().entry(chosen_).name;
    v.pickSpeaker.visible = chosen_ != kNone;

    v.ok.text = "OK";
    v.cancel.text = "Annuleren";
    return v;
}

void CongregationPicker::chooseCircuit(int entry) {
    // Entry may equal the circuit count, because entries are offset by one from table indexes.
    if (entry < 0 || entry > static_cast<int>(doc_.circuits().count())) return;
    circuitEntry_ = entry;
    fill();
}

void CongregationPicker::selectRow(int row) {
    // A row out of range is ignored and the earlier choice stays.
    if (row < 0 || row >= static_cast<int>(rowCongs_.size())) return;
    selectedRow_ = row;
    chosen_ = rowCongs_[static_cast<std::size_t>(row)];
}

void CongregationPicker::doubleClickRow(int row) {
    selectRow(row);
    ok();
}

void CongregationPicker::pressPickSpeaker() {
    if (chosen_ == kNone) return;
    // The caption is the week's date plus the talk number when there is one. The speaker picker is
    // limited to the chosen congregation's id.
    std::string caption = doc_.dateText(weekIndex_ + 1, 2);
    if (talkNo_ != 0) caption += " - " + text(1041) + " " + numberText(doc_, talkNo_);
    SpeakerPicker picker(doc_, platform_, std::move(caption), talkNo_, 0, chosenCongId(),
                         weekIndex_);
    // A cancelled picker, or one with no brother chosen, leaves the week unchanged and this picker
    // open.
    if (!platform_.screens.run(picker) || picker.chosenIndex() == kNoBrother) return;
    // Only the speaker field of the stored week changes. It is committed at once, before this
    // picker closes with OK.
    WeekRecord week = doc_.getWeek(weekIndex_);
    week.speakerId = picker.chosenBrotherId();
    doc_.commitWeek(week, weekIndex_);
    ok();
}

void CongregationPicker::ok() {
    // OK with nothing chosen closes as a cancel, so an OK close always comes with chosenIndex()
    // set.
    if (chosen_ == kNone) {
        closeCancel();
        return;
    }
    closeOk();
}

void CongregationPicker::cancel() {
    closeCancel();
}

}  // namespace ambon
