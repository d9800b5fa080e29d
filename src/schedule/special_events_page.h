// The special events page of the planning sheet ("Grote Vergaderingen, KO Bezoek, etc"):
// the assemblies, circuit overseer visits and other events, one per week, with buttons to
// add, edit and remove them. Changes go into the document's tables at once; the sheet's
// OK writes "special.dat" and "history.dat", its Cancel reads both back.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "schedule/schedule_page.h"
#include "store/amb_doc.h"

namespace ambon {

class CCovisit : public SchedulePage {
public:
    enum Ctl : int {
        Events = 1028,
        Add = 4,
        Edit = 5,
        Remove = 3,
    };
    static constexpr int kTabStop = 60;

    struct View {
        std::string caption;
        std::string weekHeading, eventHeading;  // "Week", "Gebeurtenis"
        ListView events;                        // 1028: date, tab, who
        ControlView add, edit, remove;
    };

    CCovisit(CAmbDoc& doc, Platform& platform);

    View view() const;

    // SchedulePage.
    std::string caption() const override;
    void initialise() override;
    void siblingRefresh() override;
    void selectRow(int row) override;
    void sheetOk() override;
    void sheetCancel() override;

    // The sheet's apply action: writes both files and clears the changed mark.
    void apply();

    // A row of the list (-1 clears the selection).
    void selectEvent(int row);
    void pressAdd();
    // Also a double click on a row.
    void pressEdit();
    void pressRemove();

    // The selected row, -1 for none; whether something changed since the last save.
    int selectedRow() const { return selected_; }
    bool changed() const { return changed_; }

private:
    // Rebuilds the list without a selection.
    void rebuild();
    void afterChange();
    bool save();

    CAmbDoc& doc_;
    Platform& platform_;
    int selected_ = -1;
    SpecialEventRecord copy_;
    bool changed_ = false;
};

}  // namespace ambon
