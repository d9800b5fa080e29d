// The outgoing speakers page of the planning sheet: which brothers of the home
// congregation go out in each of 26 weeks, up to six a week, each with a destination
// congregation and a talk. It edits the six outgoing slots of the week table directly;
// the sheet's OK writes them, its Cancel reads the files back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "schedule/schedule_page.h"
#include "store/amb_doc.h"

namespace ambon {

class CSched : public SchedulePage {
public:
    enum Ctl : int {
        Weeks = 1075,
        Date = 1091,
        Slots = 1028,
        Add = 1045,
        Replace = 1046,
        Remove = 1047,
        SlotTalk = 1043,
        SlotCongregation = 1044,
        Swap = 1110,
        DoSwap = 1111,
        SwapPrompt = 1165,
        UnavailableLegend = 1127,
        Conflict = 1148,
        Availability = 4,
        History = 3,
        Details = 1109,
    };
    static constexpr int kRows = 26;
    static constexpr int kSlots = WeekRecord::kOutSlots;

    struct View {
        std::vector<std::string> headings;  // over list 1075
        ListView weeks;                     // 1075
        ControlView date;                   // 1091
        ListView slotList;                  // 1028
        ControlView add, replace, remove;
        ControlView slotTalk, slotCongregation;
        ControlView swap, doSwap, swapPrompt;
        ControlView unavailableLegend;
        ControlView conflict;  // 1148, several lines
        ControlView availability, history, details;
    };

    CSched(CAmbDoc& doc, Platform& platform);

    // The sheet's side.
    std::string caption() const override;
    void initialise() override;
    void siblingRefresh() override;
    void selectRow(int row) override;
    void sheetOk() override;
    void sheetCancel() override;

    View view() const;

    // An entry of the slot list.
    void selectSlot(int entry);
    void pressAdd();
    void pressReplace();
    void pressRemove();
    void pressSlotTalk();
    void pressSlotCongregation();
    // 1110: starts or cancels a swap; 1111 carries it out.
    void pressSwap();
    void pressDoSwap();
    void pressAvailability();
    void pressHistory();
    void pressDetails();

    // The control that should have the keyboard focus, 0 for no change.
    int focus() const { return focus_; }
    void clearFocusRequest() { focus_ = 0; }

    int firstIndex() const { return firstIndex_; }
    int selectedRow() const { return selectedRow_; }
    int selectedWeek() const { return firstIndex_ + selectedRow_; }
    // The selected entry of the slot list, and the slot of the week it stands for.
    int selectedEntry() const { return selectedEntry_; }
    int selectedSlot() const { return slotOfEntry(selectedEntry_); }
    bool swapPending() const { return swapPending_; }

private:
    struct Marks {
        bool anyUnavailable = false;
        bool anyConflict = false;
    };

    // Rows of the week list and the marks they carry.
    std::vector<std::string> rows(Marks& marks) const;
    std::string rowText(int weekIndex, Marks& marks) const;
    // Commits the week left, takes the selected row's week, packs its slots and keeps
    // the selected entry within the slot list; then remembers whether any row shows a
    // conflict and, when that changed and notify is set, refreshes the siblings.
    void rebuild(bool notify);
    void packSelectedWeek();
    // The slot list of the selected week: one entry per filled slot, and while a swap
    // is pending one for the first free slot.
    std::vector<int> entrySlots() const;
    int slotOfEntry(int entry) const;
    int filledSlots(const WeekRecord& week) const;
    // Reading a week never touches the table (outside its window a week reads blank).
    const WeekRecord& weekAt(int weekIndex) const {
        return static_cast<const CAmbDoc&>(doc_).getWeek(weekIndex);
    }
    WeekRecord& selected() { return doc_.getWeek(selectedWeek()); }
    const WeekRecord& selected() const { return weekAt(selectedWeek()); }
    // Runs the brother list for an outgoing speaker of the selected week; the brother
    // table index chosen, -1 for none.
    int pickOutgoingSpeaker();
    std::string name(std::int16_t brotherId) const;
    std::string congregationName(std::int16_t congId) const;
    std::string numberText(int talkNo) const;
    // "%s (%s)": a speaker with the date of the week (style 9).
    std::string speakerAndWeek(std::int16_t brotherId, int weekIndex) const;
    std::string conflictText(const Marks& marks) const;
    void slotsChanged();

    CAmbDoc& doc_;
    Platform& platform_;
    int firstIndex_ = 0;
    int selectedRow_ = 0;
    int selectedEntry_ = 0;
    // The week whose selection the next change commits; none before the first.
    bool haveSelectedWeek_ = false;
    int weekShown_ = 0;
    bool lastConflict_ = false;
    bool swapPending_ = false;
    int swapWeek_ = 0;
    int swapSlot_ = 0;
    int focus_ = 0;
};

}  // namespace ambon
