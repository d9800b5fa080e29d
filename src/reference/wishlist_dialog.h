// The wishlist screen ("Wensenlijst"): the talks the congregation would like to hear,
// each with a priority. It works on a copy of the document's wishlist, which replaces
// the document's and is written to "wishlist.dat" only on OK.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"
#include "store/records.h"

namespace ambon {

// A wanted talk as the screen lists it and the printout prints it.
struct WishRow {
    // The priority letters by their texts: low before high, as both decide it.
    static constexpr int kHighLetter = 1068;
    static constexpr int kMediumLetter = 1069;
    static constexpr int kLowLetter = 1070;

    int talk = 0;
    int letterId = kMediumLetter;
    // When the talk was last heard (or is planned), "    -" when never.
    std::string heard;
};
// The wanted talks 1 to 200 of the list, in talk order.
std::vector<WishRow> wishRows(const CAmbDoc& doc, const WishList& list);

class WishlistDialog : public ScreenModel {
public:
    enum Ctl : int {
        List = 1070,
        Title = 244,
        High = 1072,
        Medium = 1073,
        Low = 1074,
        Add = 4,
        Remove = 3,
        Print = 5,
        Cancel = 2,
        Ok = 1,
    };
    enum class Priority { High, Medium, Low };
    // The screen's caption, which is also the printed list's title and job name.
    static constexpr const char* kCaption = "Wenselijke Lezingen";
    // The screen handles talk numbers 1 to this; the bits of later talks stay as they are.
    static constexpr int kTalks = 200;

    struct View {
        std::string caption;
        std::vector<std::string> headings;  // "Lezing", "Prioriteit", "Laatst Gehoord"
        ListView list;                      // 1070, fixed pitch
        ControlView title;                  // 244: the selected talk's title
        std::string priorityFrame;          // " Prioriteit "
        ControlView high, medium, low;      // checked: the selected talk's priority
        ControlView add, remove, print, cancel, ok;
    };

    WishlistDialog(CAmbDoc& doc, Platform& platform);

    View view() const;

    void selectRow(int row);
    // One of the priority buttons was clicked: the selected talk takes that priority.
    void choosePriority(Priority priority);
    void pressRemove();
    // The talk picker in set mode on the wanted talks.
    void pressAdd();
    // Prints the list as it stands on the default printer, without a print dialog.
    void pressPrint();
    void ok();
    void cancel();

    // The list as it stands (the working copy).
    const WishList& working() const { return list_; }
    // The talk number of each row.
    const std::vector<int>& rowTalks() const { return rowTalks_; }

private:
    void fill();
    int selectedTalk() const;

    CAmbDoc& doc_;
    Platform& platform_;
    WishList list_;
    std::vector<std::string> rows_;
    std::vector<int> rowTalks_;
    // The row selected again after every refill; -1 while the list is empty.
    int row_ = 0;
};

}  // namespace ambon
