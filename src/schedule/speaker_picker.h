// The speaker picker: one brother as the visiting speaker of a week, among the brothers
// who give the week's talk, narrowed by circuit and congregation (or restricted to one
// congregation), each with the week he last spoke here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

class SpeakerPicker : public ScreenModel {
public:
    enum Ctl : int {
        Congregations = 1037,
        Circuits = 1038,
        List = 1096,
        Remark = 1171,
        History = 3,
        Availability = 4,
        Contact = 1109,
        ChooseTalk = 1166,
        Ok = 1,
        Cancel = 2,
    };
    // Tab stops of the list, in dialog units: congregation and last visit.
    static constexpr int kCongregationTab = 132;
    static constexpr int kLastVisitTab = 302;

    struct View {
        std::string caption;
        ListView circuits;       // combo 1038: rows and the chosen entry
        ListView congregations;  // combo 1037
        // Column headings over the list, at the list's tab stops.
        std::vector<std::string> headings;
        ListView list;
        ControlView remark;
        ControlView history, availability, contact, chooseTalk;
        ControlView ok, cancel;
    };

    // talkNo: only brothers who give this talk (0: any talk). brotherId: the preselected
    // speaker, 0 for none. congId: only brothers of this congregation (0: no restriction;
    // the combo boxes are hidden with one). weekIndex: the week he is chosen for.
    SpeakerPicker(CAmbDoc& doc, Platform& platform, std::string caption, int talkNo,
                  std::int16_t brotherId, std::int16_t congId, int weekIndex);

    View view() const;

    // Combo entries: circuit entry 0 is every circuit, congregation entry 0 no filter.
    void chooseCircuit(int entry);
    void chooseCongregation(int entry);
    void selectRow(int row);
    // Acts as OK.
    void doubleClickRow(int row);
    // Button 3: his history of talks here.
    void pressHistory();
    // Button 4: his unavailable weeks, editable.
    void pressAvailability();
    // Button 1109: his contact card.
    void pressContact();
    // Button 1166: a talk of his for the week, stored in the week at once, then OK.
    void pressChooseTalk();
    void ok();
    void cancel();

    // The chosen brother's table index, kNoBrother when none.
    std::size_t chosenIndex() const { return chosen_; }
    std::int16_t chosenBrotherId() const;
    // The brother table index of each list row.
    const std::vector<std::size_t>& rowBrothers() const { return rowBrothers_; }

private:
    void buildCongregationEntries();
    void buildRows();
    void fill();
    void chooseRow(int row, bool offerTalk);
    void hideDetails();
    std::int16_t congregationFilter() const;
    std::uint16_t circuitFilter() const;
    std::string chosenName() const;
    bool chosenAvailable() const;

    CAmbDoc& doc_;
    Platform& platform_;
    std::string caption_;
    int talkNo_;
    std::int16_t preselectId_;
    std::int16_t restriction_;
    int weekIndex_;

    int circuitEntry_ = 0;
    int congEntry_ = 0;
    std::vector<std::string> congEntries_;
    // Each congregation entry's table index; kNoEntry for the first entry.
    static constexpr std::size_t kNoEntry = ~std::size_t{0};
    std::vector<std::size_t> congEntryIndex_;

    std::vector<std::string> rows_;
    std::vector<std::size_t> rowBrothers_;
    int selectedRow_ = -1;
    std::size_t chosen_;
    // Buttons 3, 4, 1109 and label 1171 follow the chosen brother; 1166 only after the
    // user chose him.
    bool detailsShown_ = false;
    bool talkButtonShown_ = false;
    std::string remark_;
};

}  // namespace ambon
