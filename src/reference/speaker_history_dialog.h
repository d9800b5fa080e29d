// The history of one speaker, read from the week table: the local talks he gave and, for a
// brother of the own congregation, the talks he gave elsewhere; with a circuit and a
// congregation filter on the list of brothers to choose from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

class SpeakerHistoryDialog : public ScreenModel {
public:
    enum Ctl : int {
        History = 1103,
        BrotherList = 1104,
        CircuitCombo = 1038,
        CongregationCombo = 1037,
        TalkLabel = 244,
        PlaceLabel = 1044,
        Close = 2,
    };
    // Tab stops of the history list, in dialog units.
    static constexpr int kTalkTab = 132;
    static constexpr int kLastTab = 302;
    // How far past the sheet's first week the history reaches.
    static constexpr int kWeeksAhead = 52;

    struct View {
        std::string caption;
        ListView circuits;       // combo box 1038
        ListView congregations;  // combo box 1037
        ListView brothers;       // 1104
        ListView history;        // 1103
        ControlView talkLabel;   // 244
        ControlView placeLabel;  // 1044
        ControlView close;
    };

    // brotherIndex: the brother table index of the speaker shown first.
    SpeakerHistoryDialog(CAmbDoc& doc, Platform& platform, int brotherIndex);

    View view() const;

    // Combo entry 0 clears the filter; entry k chooses circuit k - 1 of the circuit table.
    void chooseCircuit(int entry);
    // Combo entry 0 clears the filter; a later entry chooses that entry's congregation.
    void chooseCongregation(int entry);
    void selectBrother(int row);
    void selectHistoryRow(int row);
    void close() { closeCancel(); }

    // The brother whose history is shown, -1 for none.
    int currentBrotherIndex() const { return current_; }
    // Each history row's value: week index in the low 16 bits; for a talk given
    // elsewhere, the outgoing slot + 1 in the high 16 bits.
    const std::vector<int>& historyValues() const { return values_; }

private:
    void fillCongregations();
    void fillBrothers();
    // Selects the first brother of the list (none when it is empty) and shows him.
    void showFirstBrother();
    void fillHistory();
    bool listsBrother(std::size_t index) const;

    CAmbDoc& doc_;
    Platform& platform_;
    std::uint16_t circuitFilter_ = 0;
    std::int16_t congFilter_ = 0;
    int circuitEntry_ = 0;
    int congEntry_ = 0;
    std::vector<std::string> congRows_;
    // The congregation table index of each congregation entry; -1 for the first entry.
    std::vector<int> congIndexes_;
    std::vector<std::string> brotherRows_;
    std::vector<std::size_t> brotherIndexes_;
    int current_ = -1;
    std::string caption_;
    std::vector<std::string> historyRows_;
    std::vector<int> values_;
    int historyRow_ = -1;
    std::string talkLabel_;
    std::string placeLabel_;
};

}  // namespace ambon
