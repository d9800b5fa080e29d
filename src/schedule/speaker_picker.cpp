// The speaker picker: circuit and congregation filters, the rows with their marks and
// last visit, and the buttons that follow the chosen brother.
#include "schedule/speaker_picker.h"

#include "calendar/text_services.h"
#include "reference/contact_card.h"
#include "reference/speaker_history_dialog.h"
#include "resources/string_table.h"
#include "schedule/availability_dialog.h"
#include "schedule/schedule_queries.h"
#include "schedule/talk_picker.h"

namespace ambon {

namespace {

std::string text(int id) {
    return std::string(stringText(id));
}

// The number text of a talk, empty for none or a number outside the catalogue.
std::string numberText(const CAmbDoc& doc, int talkNo) {
    // Talks are numbered from 1 and the catalogue from 0, so talk 12 reads entry 11. Talk 0 and
    // numbers past kTalkCount give an empty text.
    if (talkNo < 1 || talkNo > kTalkCount) return {};
    return doc.talks().talk(static_cast<std::size_t>(talkNo - 1)).numberText;
}

}  // namespace

// chosen_ starts at kNoBrother and both combo entries at 0, so the first list covers every
// congregation the restriction allows. fill then applies the preselection.
SpeakerPicker::SpeakerPicker(CAmbDoc& doc, Platform& platform, std::string caption, int talkNo,
                             std::int16_t brotherId, std::int16_t congId, int weekIndex)
    : doc_(doc),
      platform_(platform),
      caption_(std::move(caption)),
      talkNo_(talkNo),
      preselectId_(brotherId),
      restriction_(congId),
      weekIndex_(weekIndex),
      chosen_(kNoBrother) {
    buildCongregationEntries();
    fill();
}

std::uint16_t SpeakerPicker::circuitFilter() const {
    // 0 means no circuit filter, and with a restriction the combo is ignored. Entry 0 is every
    // circuit, so entry n is circuit record n-1: entry 2 gives records()[1].id.
    if (restriction_ != 0 || circuitEntry_ <= 0) return 0;
    return doc_.circuits().records()[static_cast<std::size_t>(circuitEntry_ - 1)].id;
}

std::int16_t SpeakerPicker::congregationFilter() const {
    // Entry 0, and any entry past the list, gives the restriction, which is 0 when unrestricted.
    // With a restriction congEntryIndex_ is empty, so the restriction always applies.
    if (congEntry_ > 0 && congEntry_ < static_cast<int>(congEntryIndex_.size()))
        return doc_.congregations()
            .entry(congEntryIndex_[static_cast<std::size_t>(congEntry_)])
            .congId;
    return restriction_;
}

void SpeakerPicker::buildCongregationEntries() {
    congEntries_.clear();
    congEntryIndex_.clear();
    if (restriction_ != 0) return;
    const std::uint16_t circuit = circuitFilter();
    const auto& congs = doc_.congregations().entries();
    std::vector<std::size_t> members;
    for (std::size_t c = 0; c < congs.size(); ++c)
        if (circuit == 0 || static_cast<std::uint16_t>(congs[c].circuitId) == circuit)
            members.push_back(c);
    // The first entry is either text 1072 or the member count followed by the circuit's name. A
    // circuit of 3 congregations gives 4 entries, the first starting with "3 ".
    if (circuit == 0) {
        congEntries_.push_back(text(1072));
    } else {
        const std::string name = doc_.circuits().name(static_cast<std::size_t>(circuitEntry_ - 1));
        congEntries_.push_back(std::to_string(members.size()) + " " + formatText(name, 1073));
    }
    // kNoEntry for the first entry keeps congEntryIndex_ aligned with congEntries_, so a combo
    // entry indexes both.
    congEntryIndex_.push_back(kNoEntry);
    for (std::size_t c : members) {
        congEntries_.push_back(congs[c].name);
        congEntryIndex_.push_back(c);
    }
}

void SpeakerPicker::buildRows() {
    rows_.clear();
    rowBrothers_.clear();
    const std::uint16_t circuit = circuitFilter();
    const std::int16_t cong = congregationFilter();
    const Brothers& brothers = doc_.brothers();
    // Skips suspended brothers, those outside the filters, those without a congregation (congId 0)
    // and those who do not give talkNo_. rows_ and rowBrothers_ grow together, one entry for each
    // listed brother.
    for (std::size_t i = 0; i < brothers.count(); ++i) {
        const BrotherEntry& e = brothers.entry(i);
        if (e.suspended) continue;
        if (circuit != 0 && static_cast<std::uint16_t>(brotherCircuit(doc_, i)) != circuit)
            continue;
        if (cong != 0 && e.congId != cong) continue;
        if (e.congId == 0) continue;
        if (!givesTalk(doc_, i, talkNo_)) continue;

        // isAvailable takes the week counted from 1, hence weekIndex_ + 1. An unavailable brother
        // is still listed, marked "* ".
        std::string row = isAvailable(doc_, e.brotherId, weekIndex_ + 1) ? "" : "* ";
        row += brothers.brotherName(i, false);
        if (e.office == 1) row += " ( " + text(1272) + " ) ";
        row += "\t";
        // findCongregation returns the index plus one, or 0 when none is found, and the column
        // then stays empty.
        if (std::size_t c = doc_.congregations().findCongregation(e.congId); c != 0)
            row += doc_.congregations().congregationName(c - 1, false);
        row += "\t";
        // lastLocalTalk gives a week counted from 1 (0 when he never spoke here), so getWeek reads
        // w - 1. The talk number is added only when that week has one.
        if (int w = lastLocalTalk(doc_, e.brotherId, 0); w != 0) {
            row += doc_.dateText(w, 10);
            const int talk = doc_.getWeek(w - 1).talkNo;
            if (talk != 0) row += " ( " + numberText(doc_, talk) + " ) ";
        }
        rows_.push_back(std::move(row));
        rowBrothers_.push_back(i);
    }
}

void SpeakerPicker::fill() {
    buildRows();
    // Any earlier choice is dropped because the rows were rebuilt. With no preselection or no
    // rows, nothing is chosen.
    selectedRow_ = -1;
    chosen_ = kNoBrother;
    if (preselectId_ == 0 || rows_.empty()) return;
    // A preselected brother who is not listed (suspended, filtered out) leaves the
    // first row chosen, so what OK returns is always what the list shows.
    int row = 0;
    for (std::size_t r = 0; r < rowBrothers_.size(); ++r)
        if (doc_.brothers().entry(rowBrothers_[r]).brotherId == preselectId_) {
            row = static_cast<int>(r);
            break;
        }
    // offerTalk is false, so the talk button appears only after the user picks a row.
    chooseRow(row, false);
}

void SpeakerPicker::chooseRow(int row, bool offerTalk) {
    // row must index rowBrothers_. Every caller checks it or finds it first.
    selectedRow_ = row;
    chosen_ = rowBrothers_[static_cast<std::size_t>(row)];
    // The talk button is offered only when the picker was given no talk (talkNo_ 0).
    talkButtonShown_ = offerTalk && talkNo_ == 0;
    detailsShown_ = true;
    remark_.clear();
    const BrotherEntry& e = doc_.brothers().entry(chosen_);
    BrotherExtraRecord extra;
    if (doc_.brothers().readExtra(e.extraNo, e.brotherId, extra)) {
        // Leading '!' and spaces are dropped, so "!! note" shows as " - note -". A remark made
        // only of those characters, or a missing extra record, shows nothing.
        const std::size_t start = extra.remark.find_first_not_of("! ");
        if (start != std::string::npos) remark_ = " - " + extra.remark.substr(start) + " -";
    }
}

void SpeakerPicker::hideDetails() {
    detailsShown_ = false;
    talkButtonShown_ = false;
    remark_.clear();
}

std::int16_t SpeakerPicker::chosenBrotherId() const {
    return chosen_ != kNoBrother ? doc_.brothers().entry(chosen_).brotherId : 0;
}

std::string SpeakerPicker::chosenName() const {
    return doc_.brothers().brotherName(chosen_, false);
}

bool SpeakerPicker::chosenAvailable() const {
    return isAvailable(doc_, chosenBrotherId(), weekIndex_ + 1);
}

SpeakerPicker::View SpeakerPicker::view() const {
    View v;
    v.caption = caption_;

    const bool combos = restriction_ == 0;
    if (combos) {
        // Circuit row 0 is text 1071 and row n is circuit n-1, matching circuitEntry_ and
        // circuitFilter.
        v.circuits.rows.push_back(text(1071));
        for (std::size_t c = 0; c < doc_.circuits().count(); ++c)
            v.circuits.rows.push_back(doc_.circuits().name(c));
        v.circuits.selected.push_back(circuitEntry_);
        v.congregations.rows = congEntries_;
        v.congregations.selected.push_back(congEntry_);
    }
    v.circuits.visible = combos;
    v.congregations.visible = combos;

    v.headings = {"Spreker", "Gemeente", "Laatste Bezoek"};
    v.list.rows = rows_;
    if (selectedRow_ >= 0) v.list.selected.push_back(selectedRow_);
    v.list.tabStops = {kCongregationTab, kLastVisitTab};

    const bool details = detailsShown_ && chosen_ != kNoBrother;
    v.remark.text = details ? remark_ : std::string();
    if (details) {
        const BrotherEntry& e = doc_.brothers().entry(chosen_);
        const std::string name = chosenName();
        v.history.text = fillText(text(1078), name);
        // History shows only when he has spoken here, and availability only when he is unavailable
        // that week. The talk button's count is the number of set bits in his talks.
        v.history.visible = lastLocalTalk(doc_, e.brotherId, 0) != 0;
        v.availability.text = fillText(text(1080), name);
        v.availability.visible = !chosenAvailable();
        v.contact.visible = true;
        v.chooseTalk.text =
            text(1016) + " - " + name + " ( " + std::to_string(countBits(e.talks)) + " )";
        v.chooseTalk.visible = talkButtonShown_;
    } else {
        v.history.visible = false;
        v.availability.visible = false;
        v.contact.visible = false;
        v.chooseTalk.visible = false;
    }
    v.contact.text = "Gegegevens";

    v.ok.text = "OK";
    v.cancel.text = "Annuleren";
    return v;
}

void SpeakerPicker::chooseCircuit(int entry) {
    if (restriction_ != 0 || entry < 0 || entry > static_cast<int>(doc_.circuits().count())) return;
    // circuitEntry_ is set before the entries are rebuilt, since buildCongregationEntries reads it
    // through circuitFilter. congEntry_ goes back to 0 before fill, because the old entry numbers
    // no longer match.
    circuitEntry_ = entry;
    buildCongregationEntries();
    congEntry_ = 0;
    hideDetails();
    fill();
}

void SpeakerPicker::chooseCongregation(int entry) {
    if (restriction_ != 0 || entry < 0 || entry >= static_cast<int>(congEntries_.size())) return;
    congEntry_ = entry;
    hideDetails();
    fill();
}

void SpeakerPicker::selectRow(int row) {
    if (row < 0 || row >= static_cast<int>(rowBrothers_.size())) return;
    chooseRow(row, true);
}

// When row is out of range, the earlier choice stays and ok() acts on it, or cancels when there is
// none.
void SpeakerPicker::doubleClickRow(int row) {
    selectRow(row);
    ok();
}

void SpeakerPicker::pressHistory() {
    // Matches the button's visibility: nothing happens for a brother who never spoke here.
    if (chosen_ == kNoBrother || lastLocalTalk(doc_, chosenBrotherId(), 0) == 0) return;
    SpeakerHistoryDialog history(doc_, platform_, static_cast<int>(chosen_));
    platform_.screens.run(history);
}

void SpeakerPicker::pressAvailability() {
    if (chosen_ == kNoBrother) return;
    const std::int16_t id = chosenBrotherId();
    AvailabilityDialog dialog(doc_, id, false);
    if (!platform_.screens.run(dialog)) return;
    // The "* " marks and button 4 follow the weeks just changed; the choice stays.
    const std::size_t keep = chosen_;
    const bool offered = talkButtonShown_;
    // Uses buildRows rather than fill, so the preselection is not applied again. The same brother
    // is found by table index and chosen again with the talk button as before.
    buildRows();
    selectedRow_ = -1;
    chosen_ = kNoBrother;
    for (std::size_t r = 0; r < rowBrothers_.size(); ++r)
        if (rowBrothers_[r] == keep) {
            chooseRow(static_cast<int>(r), offered);
            break;
        }
    // If he is no longer listed, nothing is chosen and the details hide.
    if (chosen_ == kNoBrother) hideDetails();
}

void SpeakerPicker::pressContact() {
    if (chosen_ == kNoBrother) return;
    ContactCard card(doc_, platform_, chosenBrotherId(), doc_.brothers().entry(chosen_).congId);
    platform_.screens.run(card);
}

void SpeakerPicker::pressChooseTalk() {
    if (chosen_ == kNoBrother || !talkButtonShown_) return;
    TalkPickerOptions options;
    options.caption = doc_.dateText(weekIndex_ + 1, 2) + " - " + chosenName();
    options.talkNo = talkNo_;
    options.brotherId = chosenBrotherId();
    options.weekIndex = weekIndex_;
    options.talks = doc_.wishList().wishList().wanted;
    TalkPicker picker(doc_, platform_, options);
    // Cancelling the talk picker stores nothing and keeps this picker open.
    if (!platform_.screens.run(picker)) return;
    WeekRecord week = doc_.getWeek(weekIndex_);
    week.talkNo = static_cast<std::uint16_t>(picker.chosenTalkNo());
    // The week is committed before ok(). If ok() then refuses an unavailable brother, the talk
    // stays stored and the picker stays open.
    doc_.commitWeek(week, weekIndex_);
    ok();
}

void SpeakerPicker::ok() {
    // With nothing chosen, OK closes as Cancel.
    if (selectedRow_ < 0 || chosen_ == kNoBrother) {
        closeCancel();
        return;
    }
    // An unavailable brother is refused with a warning naming him and the week's date, and the
    // picker stays open.
    if (!chosenAvailable()) {
        platform_.messages.ok(
            formatText(chosenName(), 1081) + " - " + doc_.dateText(weekIndex_ + 1, 2),
            MsgIcon::Warning);
        return;
    }
    closeOk();
}

void SpeakerPicker::cancel() {
    closeCancel();
}

}  // namespace ambon
