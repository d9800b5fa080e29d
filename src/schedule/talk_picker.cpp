// The talk picker: its filters, the details of the talk under the pointer, and the
// single-choice and set modes.
#include "schedule/talk_picker.h"

#include <algorithm>

#include "calendar/text_services.h"
#include "reference/talk_catalogue.h"
#include "reference/talk_history_dialog.h"
#include "resources/string_table.h"
#include "schedule/schedule_queries.h"

namespace ambon {

namespace {

// Copies a string-table entry into an owned std::string.
std::string text(int id) {
    return std::string(stringText(id));
}

// Rows of the recency list: string id and the weeks a talk must not have been planned in.
struct RecencyRow {
    int textId;
    int weeks;
};
// Row 0 is no filter, since skipped only looks at rows above 0. Row 3, for example, drops talks
// for which talkPlannedWithin(doc, talk, 52) holds.
constexpr RecencyRow kRecency[TalkPicker::kRecencyRows] = {
    {1067, 0}, {1083, 0}, {1266, 26}, {1267, 52}, {1268, 78}, {1269, 104}, {1270, 156}, {1271, 208},
};

}  // namespace

// given_ and set_ both start as copies of options.talks; given_ is what talks() returns unless OK
// closed a set-mode picker, and givenTalkNo_ is what a single-choice OK returns without a
// selection.
TalkPicker::TalkPicker(CAmbDoc& doc, Platform& platform, TalkPickerOptions options)
    : doc_(doc),
      platform_(platform),
      caption_(std::move(options.caption)),
      givenTalkNo_(options.talkNo),
      talkNo_(options.talkNo),
      brotherId_(options.brotherId),
      congId_(options.congId),
      singleChoice_(options.singleChoice),
      limit_(options.limit),
      hideLimit_(options.hideLimit),
      weekIndex_(options.weekIndex),
      given_(options.talks),
      set_(options.talks) {
    if (!hideLimit_ && limit_) {
        // A limit that would leave nothing to choose is dropped.
        bool any = false;
        // Stops at the first eligible talk; only a limit that matches none of talks 1 to 200 is
        // turned off.
        for (int t = 1; t <= kTalksOffered && !any; ++t) any = eligibleForLimit(t);
        if (!any) limit_ = false;
    }
    fill();
}

// In set mode set_ follows the user's selection, so the limit follows edits made in the list.
bool TalkPicker::eligibleForLimit(int talkNo) const {
    return testBit(set_, talkNo - 1) && !talkRecentlyPlanned(doc_, talkNo);
}

// Each filter can only drop a talk; a talk that passes them all is still dropped when its title is
// blank after trimming.
bool TalkPicker::skipped(int talkNo) const {
    const std::size_t index = static_cast<std::size_t>(talkNo - 1);
    if (limit_ && !eligibleForLimit(talkNo)) return true;
    if (brotherId_ != 0) {
        const std::size_t brother = doc_.brothers().findBrother(brotherId_);
        // An unknown brother drops every talk, so the list comes out empty rather than unfiltered.
        if (brother == kNoBrother || !givesTalk(doc_, brother, talkNo)) return true;
    }
    if (congId_ != 0) {
        const std::size_t cong = doc_.congregations().findCongregation(congId_);
        // findCongregation is 1-based with 0 for not found; an unknown congregation also empties
        // the list.
        if (cong == 0 || speakersForTalk(doc_, cong - 1, talkNo) == 0) return true;
    }
    // Topic row r above 0 is topic r - 1; row 0 is the extra first row of the topics list.
    if (topicRow_ > 0 && !talkInTopic(doc_, index, static_cast<std::size_t>(topicRow_ - 1)))
        return true;
    if (recencyRow_ > 0 && talkPlannedWithin(doc_, talkNo, kRecency[recencyRow_].weeks))
        return true;
    return trimmedRight(doc_.talks().talk(index).title).empty();
}

// Every filter change comes here: rows, their talks and the selection are rebuilt from scratch and
// the list is put back at its top.
void TalkPicker::fill() {
    rows_.clear();
    rowTalks_.clear();
    selectedRow_ = -1;
    for (int t = 1; t <= kTalksOffered; ++t) {
        if (skipped(t)) continue;
        rows_.push_back("  " + doc_.talks().talk(static_cast<std::size_t>(t - 1)).numberText);
        rowTalks_.push_back(t);
    }
    topRow_ = rows_.empty() ? -1 : 0;
    // Example: talk 35 hidden by a topic leaves no row, so talkNo_ becomes 0 and the details go
    // blank; OK with no selection still returns givenTalkNo_.
    const int row = singleChoice_ ? rowOfTalk(talkNo_) : -1;
    if (row >= 0) {
        chooseRow(row);
    } else {
        talkNo_ = 0;
        historyShown_ = false;
        showDetails(0);
    }
}

// Talk 0 means none and never matches a row.
int TalkPicker::rowOfTalk(int talkNo) const {
    if (talkNo == 0) return -1;
    auto at = std::find(rowTalks_.begin(), rowTalks_.end(), talkNo);
    return at == rowTalks_.end() ? -1 : static_cast<int>(at - rowTalks_.begin());
}

// Callers pass only a valid row; the history button is offered only for a talk that lastTalkWeek
// finds planned.
void TalkPicker::chooseRow(int row) {
    selectedRow_ = row;
    talkNo_ = rowTalks_[static_cast<std::size_t>(row)];
    historyShown_ = lastTalkWeek(doc_, talkNo_, 0) != 0;
    showDetails(talkNo_);
}

void TalkPicker::showDetails(int talkNo) {
    detailTalk_ = talkNo;
}

TalkPicker::View TalkPicker::view() const {
    View v;
    v.caption = caption_;

    v.list.rows = rows_;
    if (selectedRow_ >= 0) v.list.selected.push_back(selectedRow_);
    v.list.topRow = topRow_;
    v.list.visible = singleChoice_;

    v.setList.rows = rows_;
    // The set list's selection is rebuilt from set_ on every call, so it survives a refill.
    if (!singleChoice_)
        for (std::size_t r = 0; r < rowTalks_.size(); ++r)
            if (testBit(set_, rowTalks_[r] - 1)) v.setList.selected.push_back(static_cast<int>(r));
    v.setList.topRow = topRow_;
    v.setList.visible = !singleChoice_;

    v.topics.rows.push_back(text(1051));
    for (const TopicRecord& topic : doc_.topics().records()) v.topics.rows.push_back(topic.name);
    v.topics.selected.push_back(topicRow_);
    for (const RecencyRow& r : kRecency) v.recency.rows.push_back(text(r.textId));
    v.recency.selected.push_back(recencyRow_);

    v.limit.text = "Limiet aan lezingen in Wensenlijst";
    v.limit.checked = limit_;
    v.limit.visible = !hideLimit_;

    if (detailTalk_ != 0) {
        v.title.text = talkText(doc_, detailTalk_, kTalkWithNumber);
        // lastTalkWeek gives a week number, so its week record is at index w - 1.
        if (int w = lastTalkWeek(doc_, detailTalk_, 0); w != 0) {
            v.lastWeek.text = text(1066) + doc_.dateText(w, 26);
            const WeekRecord& week = doc_.getWeek(w - 1);
            const std::size_t speaker =
                week.speakerId != 0 ? doc_.brothers().findBrother(week.speakerId) : kNoBrother;
            if (speaker != kNoBrother) {
                v.lastSpeaker.text = doc_.brothers().brotherName(speaker, false);
                const std::size_t cong =
                    doc_.congregations().findCongregation(doc_.brothers().entry(speaker).congId);
                if (cong != 0)
                    v.lastSpeaker.text +=
                        " - " + doc_.congregations().congregationName(cong - 1, false);
            }
        }
        if (limit_) v.priority.text = text(1178 + doc_.wishList().wishPriority(detailTalk_ - 1));
    }

    if (singleChoice_ && talkNo_ != 0) {
        v.history.text = fillText(
            text(1077), doc_.talks().talk(static_cast<std::size_t>(talkNo_ - 1)).numberText);
    }
    // The history button appears only in single-choice mode for a chosen talk with a planned week,
    // the same test pressHistory makes.
    v.history.visible = singleChoice_ && talkNo_ != 0 && historyShown_;

    v.ok.text = "OK";
    v.cancel.text = "Annuleren";
    return v;
}

void TalkPicker::selectRow(int row) {
    if (!singleChoice_ || row < 0 || row >= static_cast<int>(rowTalks_.size())) return;
    // topRow_ is 0 only right after a refill; any selection made by the user resets it to -1.
    topRow_ = -1;
    chooseRow(row);
}

// A double click outside the rows still acts as OK, keeping the selection made before.
void TalkPicker::doubleClickRow(int row) {
    if (!singleChoice_) return;
    selectRow(row);
    ok();
}

void TalkPicker::setSetSelection(const std::vector<int>& rows) {
    if (singleChoice_) return;
    topRow_ = -1;
    // Talks the list does not show keep their bit.
    for (std::size_t r = 0; r < rowTalks_.size(); ++r) {
        const bool selected =
            std::find(rows.begin(), rows.end(), static_cast<int>(r)) != rows.end();
        // Each shown row sets or clears its talk's bit depending on whether its index is in rows.
        setBit(set_, rowTalks_[r] - 1, selected);
    }
}

void TalkPicker::hoverRow(int row) {
    if (row < 0 || row >= static_cast<int>(rowTalks_.size())) {
        hoverLeave();
        return;
    }
    // The details follow the pointer; hoverLeave goes back to the chosen talk, which in set mode
    // is 0 and blanks them.
    showDetails(rowTalks_[static_cast<std::size_t>(row)]);
}

void TalkPicker::hoverLeave() {
    showDetails(talkNo_);
}

void TalkPicker::chooseTopic(int row) {
    // Row may equal the topic count because row 0 is the extra first row; picking the row already
    // chosen skips the refill.
    if (row < 0 || row > static_cast<int>(doc_.topics().count()) || row == topicRow_) return;
    topicRow_ = row;
    fill();
}

void TalkPicker::chooseRecency(int row) {
    if (row < 0 || row >= kRecencyRows || row == recencyRow_) return;
    recencyRow_ = row;
    fill();
}

void TalkPicker::setLimit(bool on) {
    // With the box hidden the limit stays as given; any change refills the list.
    if (hideLimit_ || on == limit_) return;
    limit_ = on;
    fill();
}

void TalkPicker::pressHistory() {
    if (!singleChoice_ || talkNo_ == 0 || !historyShown_) return;
    TalkHistoryDialog history(doc_, platform_, talkNo_, false, false, false);
    platform_.screens.run(history);
}

void TalkPicker::ok() {
    if (singleChoice_) {
        // Without a selection the week keeps its talk: the list may simply not show it
        // (the wishlist limit, a topic or a recency filter).
        talkNo_ =
            selectedRow_ >= 0 ? rowTalks_[static_cast<std::size_t>(selectedRow_)] : givenTalkNo_;
    }
    // In set mode the set already follows the list's selection.
    closeOk();
}

void TalkPicker::cancel() {
    closeCancel();
}

}  // namespace ambon
