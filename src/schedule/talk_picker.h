// The talk picker: one talk for a week (single-choice mode) or a set of talks (set
// mode, the wishlist), among talks 1 to 200, filtered by speaker or congregation, by
// topic, by how long ago a talk was planned, and optionally limited to the wishlist.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calendar/bits.h"
#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

// What the caller hands the talk picker.
struct TalkPickerOptions {
    std::string caption;
    // The preselected talk number (single-choice mode), 0 for none.
    int talkNo = 0;
    // Only the talks this brother gives (brotherId, 0 for no filter).
    std::int16_t brotherId = 0;
    // Only the talks some brother of this congregation gives (congId, 0 for no filter).
    std::int16_t congId = 0;
    bool singleChoice = true;
    // Only the talks of the set below that were not planned recently.
    bool limit = false;
    // Hides the limit check box (the limit then stays as given).
    bool hideLimit = false;
    // The week the talk is for (week index).
    int weekIndex = 0;
    // Set mode: the set being edited. Single-choice mode: the wishlist, used only for
    // the limit.
    TalkSet talks{};
};

class TalkPicker : public ScreenModel {
public:
    enum Ctl : int {
        SingleList = 1020,
        SetList = 1019,
        Topics = 1170,
        Recency = 1171,
        Limit = 1094,
        Title = 244,
        LastWeek = 1071,
        LastSpeaker = 1072,
        Priority = 1164,
        History = 3,
        Ok = 1,
        Cancel = 2,
    };
    // Width of a column of the talk lists, in dialog units.
    static constexpr int kColumnWidth = 30;
    // Only talks 1 to 200 are ever offered.
    static constexpr int kTalksOffered = 200;
    // Rows of the recency list.
    static constexpr int kRecencyRows = 8;

    struct View {
        std::string caption;
        ListView list;     // 1020, single-choice mode
        ListView setList;  // 1019, set mode, several rows selectable
        ListView topics;   // 1170
        ListView recency;  // 1171
        ControlView limit;
        ControlView title, lastWeek, lastSpeaker, priority;
        ControlView history;
        ControlView ok, cancel;
    };

    TalkPicker(CAmbDoc& doc, Platform& platform, TalkPickerOptions options);

    View view() const;

    // Single-choice list: a row was selected, or double-clicked (acts as OK).
    void selectRow(int row);
    void doubleClickRow(int row);
    // Set list: the rows selected now.
    void setSetSelection(const std::vector<int>& rows);
    // The pointer moved over a row of the shown list, or left the list.
    void hoverRow(int row);
    void hoverLeave();
    void chooseTopic(int row);
    void chooseRecency(int row);
    void setLimit(bool on);
    // Button 3: the history of the chosen talk.
    void pressHistory();
    void ok();
    void cancel();

    // After OK in single-choice mode: the talk of the selected row, or the talk as it was
    // given when no row is selected; otherwise the talk as it was given.
    int chosenTalkNo() const { return accepted() ? talkNo_ : givenTalkNo_; }
    // After OK in set mode: the edited set; otherwise the set as it was given.
    const TalkSet& talks() const { return accepted() && !singleChoice_ ? set_ : given_; }
    bool limit() const { return limit_; }
    // The talk number of each row of the talk lists.
    const std::vector<int>& rowTalks() const { return rowTalks_; }

private:
    bool eligibleForLimit(int talkNo) const;
    bool skipped(int talkNo) const;
    void fill();
    void showDetails(int talkNo);
    void chooseRow(int row);
    int rowOfTalk(int talkNo) const;

    CAmbDoc& doc_;
    Platform& platform_;
    std::string caption_;
    int givenTalkNo_;
    int talkNo_;
    std::int16_t brotherId_;
    std::int16_t congId_;
    bool singleChoice_;
    bool limit_;
    bool hideLimit_;
    int weekIndex_;
    TalkSet given_;
    // Set mode: the set with the selections made so far, so a refill keeps them.
    TalkSet set_;

    int topicRow_ = 0;
    int recencyRow_ = 0;
    std::vector<std::string> rows_;
    std::vector<int> rowTalks_;
    int selectedRow_ = -1;
    int topRow_ = -1;
    // The talk whose details the labels show, 0 for none.
    int detailTalk_ = 0;
    bool historyShown_ = false;
};

}  // namespace ambon
