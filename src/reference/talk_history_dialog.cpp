// The talk history: the talk list, the weeks in which a talk was given, and the week
// picker of the letters.
#include "reference/talk_history_dialog.h"

#include "calendar/text_services.h"
#include "reference/local_duties.h"
#include "reference/speaker_history_dialog.h"
#include "reference/talk_catalogue.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

std::string numberText(const CAmbDoc& doc, int talkNo) {
    // Talk numbers from 1 to kTalkCount map to catalogue index talkNo - 1; anything else gives
    // empty text.
    if (talkNo < 1 || talkNo > kTalkCount) return {};
    return doc.talks().talk(static_cast<std::size_t>(talkNo - 1)).numberText;
}

std::string congName(const CAmbDoc& doc, std::int16_t congId) {
    // findCongregation is 1-based with 0 for not found, so an unknown congregation yields an empty
    // name.
    std::size_t found = doc.congregations().findCongregation(congId);
    return found == 0 ? std::string() : doc.congregations().congregationName(found - 1, false);
}

// The given-name form; empty for an id that no longer resolves.
std::string speakerName(const CAmbDoc& doc, std::int16_t brotherId) {
    // Id 0 marks an empty slot and returns no name without a lookup.
    if (brotherId == 0) return {};
    std::size_t index = doc.brothers().findBrother(brotherId);
    return index == kNoBrother ? std::string() : doc.brothers().brotherName(index, false);
}

// Weeks the non-picking history reaches past the sheet's first week, and the weeks the
// picker offers.
constexpr int kWeeksAhead = 20;
// The picker offers kPickWeeks weeks starting at sheetWeek - 1. With sheetWeek 100 that is weeks
// 99 through 119.
constexpr int kPickWeeks = 21;
// Here the slot is packed as k itself, from 0 to 5, not k + 1. Week 300 in slot 2 is 300 | (2 <<
// 16) = 131372, and slot 0 leaves the high bits at 0.
constexpr int kSlotShift = 16;

}  // namespace

int countLocalTalks(const CAmbDoc& doc, std::int16_t brotherId) {
    // Id 0 counts nothing; otherwise it would match every week without a speaker. The range runs
    // from sheetWeek + kWeeksAhead down to firstWeek() + 1, both ends included.
    if (brotherId == 0) return 0;
    int count = 0;
    for (int k = doc.sheetWeek() + kWeeksAhead; k >= doc.firstWeek() + 1; --k)
        if (doc.getWeek(k).speakerId == brotherId) ++count;
    return count;
}

TalkHistoryDialog::TalkHistoryDialog(CAmbDoc& doc, Platform& platform, int talkNo,
                                     bool outgoingMode, bool letterMode, bool pickMode)
    : doc_(doc),
      platform_(platform),
      talkNo_(talkNo >= 1 && talkNo <= kTalkCount ? talkNo : 0),
      outgoing_(outgoingMode),
      letter_(letterMode),
      pick_(pickMode) {
    // Entry 0 has id 0, meaning no filter. In outgoing mode, one entry per local brother with the
    // outgoing duty follows, in localBrothers order, so speakerIds_ stays in step with
    // speakerRows_.
    speakerRows_.emplace_back("Alle sprekers");
    speakerIds_.push_back(0);
    if (outgoing_) {
        for (const LocalBrotherEntry& local : doc_.localBrothers()) {
            if (!hasDuty(local, kDutyOutgoing)) continue;
            speakerRows_.push_back(speakerName(doc_, local.brotherId));
            speakerIds_.push_back(local.brotherId);
        }
    }
    fillTalks();
    fillHistory();
    // The talk list is hidden in pick mode, so focus starts on the history.
    setFocus(pick_ ? History : TalkList);
}

void TalkHistoryDialog::fillTalks() {
    talkRows_ = {"Allen"};
    talkNos_ = {0};
    for (int t = 1; t <= kListedTalks; ++t) {
        const TalkRecord& talk = doc_.talks().talk(static_cast<std::size_t>(t - 1));
        // Talks without a real title are empty slots of the catalogue.
        if (utf8Length(talk.title) <= kShortTitle) continue;
        talkRows_.push_back(talk.numberText);
        talkNos_.push_back(t);
    }
}

void TalkHistoryDialog::addRow(int weekIndex, std::int16_t speakerId, int talkNo,
                               std::int16_t congId, int value) {
    // The row reads as date, tab, speaker, tab, congregation. The talk number appears in
    // parentheses only while all talks are listed.
    std::string text = doc_.dateText(weekIndex + 1, 26) + "\t" + speakerName(doc_, speakerId);
    if (talkNo_ == 0) text += " ( " + numberText(doc_, talkNo) + " )";
    text += "\t" + congName(doc_, congId);
    // The four vectors grow together, so one row index addresses the text, the value, the speaker
    // and the talk.
    historyRows_.push_back(std::move(text));
    values_.push_back(value);
    rowSpeakers_.push_back(speakerId);
    rowTalks_.push_back(talkNo);
}

void TalkHistoryDialog::fillHistory() {
    historyRows_.clear();
    values_.clear();
    rowSpeakers_.clear();
    rowTalks_.clear();
    // Selection, speaker and the show-history button are reset here. Only the selectRow(0) at the
    // end brings them back, and only when there are rows.
    historyRow_ = -1;
    speaker_ = 0;
    showHistory_ = false;
    talkLabel_ = talkNo_ != 0 ? talkText(doc_, talkNo_, kTalkWithNumber) : std::string();

    // With a talk chosen, only that talk matches. With all talks, any week whose talk number is
    // not 0 matches.
    auto wanted = [this](int talkNo) { return talkNo_ != 0 ? talkNo == talkNo_ : talkNo != 0; };
    auto visit = [&](int n) {
        const WeekRecord& week = doc_.getWeek(n);
        if (!outgoing_) {
            // Local mode adds at most one row per week, and its value is the bare week index.
            if (wanted(week.talkNo)) addRow(n, week.speakerId, week.talkNo, week.speakerCongId, n);
            return;
        }
        for (int k = 0; k < WeekRecord::kOutSlots; ++k) {
            const auto s = static_cast<std::size_t>(k);
            // The speaker filter applies only here in outgoing mode, and one row is added for each
            // matching slot.
            if (speakerFilter_ != 0 && week.outSpeakerId[s] != speakerFilter_) continue;
            if (!wanted(week.outTalkNo[s])) continue;
            addRow(n, week.outSpeakerId[s], week.outTalkNo[s], week.outCongId[s],
                   n | (k << kSlotShift));
        }
    };
    if (pick_) {
        // The picker offers the weeks being planned, oldest first.
        const int first = doc_.sheetWeek() - 1;
        for (int n = first; n < first + kPickWeeks; ++n) visit(n);
    } else {
        // Outside pick mode the history runs newest first, down to week 1.
        for (int n = doc_.sheetWeek() + kWeeksAhead; n >= 1; --n) visit(n);
    }
    if (!historyRows_.empty()) selectRow(0);
}

void TalkHistoryDialog::selectTalkRow(int row) {
    if (row < 0 || row >= static_cast<int>(talkNos_.size())) return;
    showHistory_ = false;
    // A new talk rebuilds the history, which clears the old selection.
    talkNo_ = talkNos_[static_cast<std::size_t>(row)];
    fillHistory();
}

void TalkHistoryDialog::chooseSpeaker(int entry) {
    if (entry < 0 || entry >= static_cast<int>(speakerIds_.size())) return;
    speakerEntry_ = entry;
    speakerFilter_ = speakerIds_[static_cast<std::size_t>(entry)];
    fillHistory();
}

void TalkHistoryDialog::selectRow(int row) {
    if (row < 0 || row >= static_cast<int>(values_.size())) return;
    const auto r = static_cast<std::size_t>(row);
    historyRow_ = row;
    // While all talks are listed, the label follows the selected row's talk.
    if (talkNo_ == 0) talkLabel_ = talkText(doc_, rowTalks_[r], kTalkWithNumber);
    // Outgoing rows never offer the speaker history.
    if (outgoing_) {
        showHistory_ = false;
        return;
    }
    speaker_ = rowSpeakers_[r];
    const std::string name = speakerName(doc_, speaker_);
    // A speaker who no longer resolves has no history to open.
    showHistory_ = !letter_ && !name.empty() && countLocalTalks(doc_, speaker_) >= 2;
    showHistoryText_ = showHistory_ ? formatText(name, 1078) : std::string();
}

void TalkHistoryDialog::openSpeakerHistory() {
    if (speaker_ == 0) return;
    // An id that is no longer in the brother table opens nothing.
    std::size_t index = doc_.brothers().findBrother(speaker_);
    if (index == kNoBrother) return;
    SpeakerHistoryDialog history(doc_, platform_, static_cast<int>(index));
    platform_.screens.run(history);
}

void TalkHistoryDialog::pressShowHistory() {
    if (showHistory_) openSpeakerHistory();
}

void TalkHistoryDialog::doubleClickRow(int row) {
    if (row < 0 || row >= static_cast<int>(values_.size())) return;
    selectRow(row);
    // In pick mode a double click confirms the row as OK.
    if (pick_) {
        ok();
        return;
    }
    // Outside pick mode, a double click opens the history under the same count rule as the button;
    // openSpeakerHistory itself ignores ids that no longer resolve.
    if (!outgoing_ && !letter_ && countLocalTalks(doc_, speaker_) > 1) openSpeakerHistory();
}

void TalkHistoryDialog::ok() {
    // Nothing to pick: the same as closing.
    if (historyRow_ < 0 || historyRow_ >= static_cast<int>(values_.size())) {
        closeCancel();
        return;
    }
    // chosen_ stays -1 whenever the screen closes through the cancel path above.
    chosen_ = values_[static_cast<std::size_t>(historyRow_)];
    closeOk();
}

TalkHistoryDialog::View TalkHistoryDialog::view() const {
    View v;
    // Pick mode in outgoing or letter mode takes its caption from string 1046; otherwise the
    // caption follows the mode.
    if (pick_ && (outgoing_ || letter_))
        v.caption = std::string(stringText(1046));
    else if (outgoing_)
        v.caption = "Geschiedenis uitzendspreker";
    else if (letter_)
        v.caption = "Local Talk History";
    else
        v.caption = "Geschiedenis Lokale Lezingen";

    v.talksLabel.text = "Lezing";
    // The talk list and its label are hidden in pick mode. The speaker combo appears only in
    // outgoing mode outside pick mode, and OK appears only in pick mode.
    v.talksLabel.visible = !pick_;
    v.talks.rows = talkRows_;
    for (std::size_t r = 0; r < talkNos_.size(); ++r)
        if (talkNos_[r] == talkNo_) v.talks.selected = {static_cast<int>(r)};
    v.talks.visible = !pick_;

    v.speakers.rows = speakerRows_;
    v.speakers.selected = {speakerEntry_};
    v.speakers.visible = outgoing_ && !pick_;

    v.headings = {"Week", "Spreker", "Gemeente"};
    v.history.rows = historyRows_;
    v.history.tabStops = {kSpeakerTab, kCongregationTab};
    if (historyRow_ >= 0) v.history.selected = {historyRow_};
    v.talkLabel.text = talkLabel_;

    v.showHistory.text = showHistoryText_;
    v.showHistory.visible = showHistory_;
    v.ok.text = "OK";
    v.ok.visible = pick_;
    v.close.text = "Sluiten";
    return v;
}

}  // namespace ambon
