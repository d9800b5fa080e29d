// The local talks page of the planning sheet: 26 weeks from the sheet's first week, each
// with its talk, visiting speaker and congregation and the three confirmation columns
// ("Gevraagd", "Bevestigd", "Herinnering"). The page edits the document's week table in
// place; the sheet's OK writes the week and event files, its Cancel reads them back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "schedule/schedule_page.h"
#include "store/amb_doc.h"

namespace ambon {

class LocalTalksPage : public SchedulePage {
public:
    enum Ctl : int {
        List = 1075,
        Date = 1091,
        Title = 1090,
        ChooseTalk = 1077,
        ChooseSpeaker = 1078,
        CongregationOrSwap = 1079,
        ClearOrCancel = 1092,
        Contact = 1109,
        Availability = 4,
        SpeakerHistory = 3,
        TalkHistory = 5,
        UnavailableLegend = 1127,
        ConflictLegend = 1148,
        SwapPrompt = 1165,
    };
    static constexpr int kRows = 26;
    // Tab stops of the list in dialog units: talk, speaker, congregation, then the opening
    // and closing bracket of each confirmation column. A closing bracket stands 14 units
    // after its opening one: "[ X" needs about 10 in the classic dialog font and more in
    // today's wider ones, and a text that runs past a stop would push the rest of the row
    // one column on.
    static constexpr std::array<int, 9> kTabStops = {62, 95, 200, 320, 334, 360, 374, 400, 414};
    // Where the headings stand, in dialog units (the first at the left edge).
    static constexpr std::array<int, 6> kHeadingStops = {62, 95, 200, 320, 360, 400};
    // The stretch of a row, in dialog units from its left edge, that ticks each
    // confirmation column: from its opening bracket to just past its closing one.
    struct ClickRange {
        int from, to;
    };
    static constexpr ClickRange kAskedRange{320, 338};
    static constexpr ClickRange kConfirmedRange{360, 378};
    static constexpr ClickRange kRemindedRange{400, 418};

    struct View {
        std::vector<std::string> headings;  // over the list, at kHeadingStops
        ListView list;                      // 1075
        ControlView date, title;            // 1091, 1090
        ControlView chooseTalk, chooseSpeaker, congregationOrSwap, clearOrCancel;
        ControlView contact;                                    // 1109
        ControlView availability, speakerHistory, talkHistory;  // 4, 3, 5
        ControlView unavailableLegend, conflictLegend, swapPrompt;
    };

    LocalTalksPage(CAmbDoc& doc, Platform& platform);

    // The sheet's side.
    std::string caption() const override;
    void initialise() override;
    void siblingRefresh() override;
    void selectRow(int row) override;
    void sheetOk() override;
    void sheetCancel() override;

    View view() const;

    // The user moved the list's selection (mouse or keyboard).
    void changeSelection(int row);
    // A left-button release on the list: the row under the pointer (-1 for none) and the
    // horizontal position in dialog units from the left edge of the row's text. A
    // release on another row than the selected one, or on the swap's source week,
    // counts as a change of selection first.
    void clickList(int row, int x);

    void pressChooseTalk();
    void pressChooseSpeaker();
    // "Selecteer gemeente", or "Wissel" when the week is fully planned.
    void pressCongregationOrSwap();
    // "Maak selectie ongedaan", or "Annuleer wissel" while a swap is pending.
    void pressClearOrCancel();
    void pressContact();
    void pressAvailability();
    void pressSpeakerHistory();
    void pressTalkHistory();

    // The control that should get the keyboard focus, 0 for no change.
    int focus() const { return focus_; }
    void clearFocusRequest() { focus_ = 0; }

    // What the page holds now.
    int firstIndex() const { return firstIndex_; }
    int selectedRow() const { return selectedRow_; }
    int selectedWeek() const { return firstIndex_ + selectedRow_; }
    // The week index whose plan waits to be swapped, 0 when no swap is pending.
    int swapSource() const { return swapSource_; }
    bool anyConflict() const { return lastConflict_; }

    // The text of the list row of week index k, as the list shows it.
    std::string rowText(int weekIndex) const;

private:
    struct Marks {
        bool anyUnavailable = false;
        bool anyConflict = false;
    };
    std::string rowText(int weekIndex, Marks& marks) const;
    Marks scanMarks() const;
    // Rebuilds after a change: refreshes the siblings when the conflict marks changed,
    // unless the rebuild was itself caused by a sibling.
    void build(bool fromSibling);
    void handleSelection(int row);
    void carryOutSwap(int weekIndex);
    const WeekRecord& weekAt(int weekIndex) const;
    bool swapPending() const { return swapSource_ != 0; }
    bool fullyPlanned(const WeekRecord& r) const;
    std::string speakerName(std::int16_t brotherId) const;
    std::string congregationName(std::int16_t congId) const;
    std::string numberText(int talkNo) const;
    int initialRow() const;
    void toggleStamp(int x);

    CAmbDoc& doc_;
    Platform& platform_;
    int firstIndex_ = 0;
    int selectedRow_ = 0;
    int swapSource_ = 0;
    // The conflict marks as the last rebuild found them.
    bool lastConflict_ = false;
    int focus_ = 0;
};

}  // namespace ambon
