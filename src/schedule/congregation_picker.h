// The congregation picker: one visiting congregation for a week, among those with a
// brother who gives the week's talk, each with its number of such speakers and its last
// visitor; a speaker of the chosen congregation can be picked from here at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

class CongregationPicker : public ScreenModel {
public:
    enum Ctl : int {
        Circuits = 1038,
        List = 1097,
        PickSpeaker = 1098,
        Ok = 1,
        Cancel = 2,
    };
    // Tab stops of the list, in dialog units: last visitor and week.
    static constexpr int kVisitorTab = 170;
    static constexpr int kWeekTab = 310;
    static constexpr std::size_t kNone = ~std::size_t{0};

    struct View {
        std::string caption;
        ListView circuits;  // combo 1038: rows and the chosen entry
        // Column headings over the list, at the list's tab stops.
        std::vector<std::string> headings;
        ListView list;
        ControlView pickSpeaker;
        ControlView ok, cancel;
    };

    // talkNo: only congregations with a brother who gives this talk (0: any talk).
    // weekIndex: the week the congregation is chosen for.
    CongregationPicker(CAmbDoc& doc, Platform& platform, std::string caption, int talkNo,
                       int weekIndex);

    View view() const;

    // Circuit entry 0 is every circuit, entry k > 0 the circuit at table index k - 1.
    void chooseCircuit(int entry);
    void selectRow(int row);
    // Acts as OK.
    void doubleClickRow(int row);
    // Button 1098: a speaker of the chosen congregation, stored in the week at once,
    // then OK.
    void pressPickSpeaker();
    void ok();
    void cancel();

    // The chosen congregation's table index, kNone when none.
    std::size_t chosenIndex() const { return chosen_; }
    std::int16_t chosenCongId() const;
    // The congregation table index of each list row.
    const std::vector<std::size_t>& rowCongregations() const { return rowCongs_; }

private:
    void fill();

    CAmbDoc& doc_;
    Platform& platform_;
    std::string caption_;
    int talkNo_;
    int weekIndex_;

    int circuitEntry_ = 0;
    std::vector<std::string> rows_;
    std::vector<std::size_t> rowCongs_;
    int selectedRow_ = -1;
    std::size_t chosen_ = kNone;
};

}  // namespace ambon
