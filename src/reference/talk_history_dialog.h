// Who gave a talk, and when: the local talks of the weeks around the schedule, or the
// talks the own congregation's speakers gave elsewhere; also the week picker of the
// letters, which returns the chosen row's week (and outgoing slot).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

// The weeks from week index sheetWeek + 20 back to the table's second week in which the
// brother gave the local talk.
int countLocalTalks(const CAmbDoc& doc, std::int16_t brotherId);

class TalkHistoryDialog : public ScreenModel {
public:
    enum Ctl : int {
        TalkList = 1102,
        TalksLabel = 1147,
        History = 1103,
        TalkLabel = 244,
        SpeakerCombo = 1037,
        ShowHistory = 3,
        Ok = 1,
        Close = 2,
    };
    // Tab stops of the history list, in dialog units.
    static constexpr int kSpeakerTab = 60;
    static constexpr int kCongregationTab = 170;
    // The talk list offers talks 1..kListedTalks whose title is longer than kShortTitle.
    static constexpr int kListedTalks = 200;
    static constexpr std::size_t kShortTitle = 9;

    struct View {
        std::string caption;
        ControlView talksLabel;  // 1147
        ListView talks;          // 1102
        ListView speakers;       // combo box 1037
        // The column headings above the history list, one per tab-stop column.
        std::vector<std::string> headings;
        ListView history;       // 1103
        ControlView talkLabel;  // 244
        ControlView showHistory, ok, close;
    };

    // talkNo 0: all talks. outgoingMode lists the talks given elsewhere; letterMode the
    // local talks, for the guest-speaker letter; pickMode turns the screen into a week
    // picker over the 21 weeks from the sheet's first week.
    TalkHistoryDialog(CAmbDoc& doc, Platform& platform, int talkNo, bool outgoingMode,
                      bool letterMode, bool pickMode);

    View view() const;

    void selectTalkRow(int row);
    // Combo entry 0 clears the speaker filter; entry k filters on that speaker.
    void chooseSpeaker(int entry);
    void selectRow(int row);
    void doubleClickRow(int row);
    // Button 3: the history of the selected row's speaker.
    void pressShowHistory();
    void ok();
    void cancel() { closeCancel(); }

    // After OK in pick mode: the chosen row's value (week index in the low 16 bits, the
    // outgoing slot 0..5 in the high 16 bits); -1 when nothing was chosen.
    int chosenValue() const { return chosen_; }
    // Each history row's value, in the same form.
    const std::vector<int>& historyValues() const { return values_; }
    int chosenTalk() const { return talkNo_; }

private:
    void fillTalks();
    void fillHistory();
    void addRow(int weekIndex, std::int16_t speakerId, int talkNo, std::int16_t congId, int value);
    void openSpeakerHistory();

    CAmbDoc& doc_;
    Platform& platform_;
    int talkNo_;
    bool outgoing_;
    bool letter_;
    bool pick_;
    std::vector<std::string> talkRows_;
    std::vector<int> talkNos_;  // each talk row's talk, 0 for "Allen"
    std::vector<std::string> speakerRows_;
    std::vector<std::int16_t> speakerIds_;  // each combo entry's brotherId, 0 for all
    int speakerEntry_ = 0;
    std::int16_t speakerFilter_ = 0;
    std::vector<std::string> historyRows_;
    std::vector<int> values_;
    std::vector<std::int16_t> rowSpeakers_;
    std::vector<int> rowTalks_;
    int historyRow_ = -1;
    std::string talkLabel_;
    std::int16_t speaker_ = 0;  // the selected row's speaker
    bool showHistory_ = false;
    std::string showHistoryText_;
    int chosen_ = -1;
};

}  // namespace ambon
