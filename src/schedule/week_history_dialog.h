// The week history editor (command 32849): corrects the record of one week of the week
// table at a time - the visiting speaker and his talk, chairman, reader, hospitality and
// the outgoing speakers - on a working copy that goes back into the table when the user
// moves to another week, clears the week, or confirms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

class WeekHistoryDialog : public ScreenModel {
public:
    enum Ctl : int {
        Weeks = 1037,
        Previous = 1026,
        Next = 1025,
        Speaker = 1042,
        Talk = 1040,
        Chairman = 1039,
        Reader = 1041,
        Hospitality = 1038,
        Slots = 1028,
        Spin = 1052,
        Add = 1045,
        Replace = 1046,
        Remove = 1047,
        SlotTalk = 1043,
        SlotCongregation = 1044,
        Clear = 1092,
        Ok = 1,
        Cancel = 2,
    };
    // The week list never holds more positions than this.
    static constexpr int kMaxPositions = 590;
    // How far past the current week the list reaches.
    static constexpr int kWeeksAhead = 30;

    struct View {
        std::string caption;
        ListView weeks;  // combo 1037: one row per position, the current one selected
        ControlView previous, next;
        ControlView speaker, talk, chairman, reader, hospitality;
        std::string slotsFrame;  // " Uitzendsprekers  "
        ListView slotList;       // 1028
        ControlView spin;        // 1052: moves the selection in list 1028
        ControlView add, replace, remove;
        ControlView slotTalk, slotCongregation;
        ControlView clear;
        ControlView ok, cancel;
    };

    WeekHistoryDialog(CAmbDoc& doc, Platform& platform);

    View view() const;

    // The week combo, "Vorige" and "Volgende".
    void selectWeek(int position);
    void pressPrevious();
    void pressNext();

    // The buttons of the week's own plan.
    void pressSpeaker();
    void pressTalk();
    void pressChairman();
    void pressReader();
    void pressHospitality();

    // The outgoing slots.
    void selectSlot(int row);
    // A step of the spin: -1 moves the selection up the list, +1 down.
    void stepSpin(int delta);
    void pressAdd();
    void pressReplace();
    void pressRemove();
    void pressSlotTalk();
    void pressSlotCongregation();

    void pressClear();
    void ok();
    void cancel();

    // What the editor holds now: the list's size, the current position and its week
    // index, and the working copy.
    int positionCount() const { return positionCount_; }
    int position() const { return position_; }
    int weekIndexOf(int position) const { return doc_.firstWeek() + position; }
    const WeekRecord& copy() const { return copy_; }
    bool changed() const { return changed_; }
    int selectedSlot() const { return selectedSlot_; }
    // True once any week was written back into the table.
    bool committedAny() const { return committedAny_; }

private:
    // Loads the week at a position into the working copy.
    void load(int position);
    void commit();
    // Packs the filled slots to the front and keeps the selection within them.
    void refreshSlots();
    int slotCount() const;
    // The selected slot as the slot buttons use it (a negative selection counts as 0).
    std::size_t slotForButtons() const;
    bool holdsOutgoingSlot(std::int16_t brotherId) const;
    // Runs the brother list in a role mode; the chosen table index, -1 for none.
    int pickBrother(int role, std::int16_t congFilter, std::int16_t preselectId);
    std::string personText(int stringId, std::int16_t brotherId) const;
    std::string weekText(int position) const;

    CAmbDoc& doc_;
    Platform& platform_;
    int positionCount_ = 0;
    int position_ = 0;
    WeekRecord copy_{};
    bool changed_ = false;
    bool committedAny_ = false;
    int selectedSlot_ = 0;
};

}  // namespace ambon
