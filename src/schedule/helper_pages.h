// The assistant pages of the planning sheet: chairman, hospitality family and reader. One
// model serves all three; the duty decides which week field it fills, who may be chosen,
// and whether the page marks unavailable and double-booked brothers and offers a swap.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "schedule/schedule_page.h"
#include "store/amb_doc.h"

namespace ambon {

enum class HelperDuty { Chairman, Hospitality, Reader };

class HelperPage : public SchedulePage {
public:
    enum Ctl : int {
        List = 1039,
        Manual = 1099,
        AutoOrClear = 1100,
        ChairmanLegend = 1128,
        ReaderLegend = 1130,
        Conflict = 1148,
        Swap = 1165,
        SwapPrompt = 1168,
    };
    // Rows shown, from the sheet's first week on.
    static constexpr int kRows = 26;
    // The rotation looks no further back than this week index.
    static constexpr int kOldestSearchedWeek = 101;

    struct View {
        // Over the list's two columns: "Week" and the page's role word.
        std::vector<std::string> headings;
        ListView list;
        ControlView manual, autoOrClear;
        // Chairman and reader pages only; the hospitality page keeps them hidden.
        ControlView legend, conflict, swap, swapPrompt;
    };

    HelperPage(CAmbDoc& doc, Platform& platform, HelperDuty duty);

    HelperDuty duty() const { return duty_; }
    // The id of the legend label, 0 for the hospitality page which has none.
    int legendId() const;
    // Whether the page marks conflicts and swaps (chairman and reader).
    bool marksConflicts() const { return duty_ != HelperDuty::Hospitality; }

    std::string caption() const override;
    void initialise() override;
    void siblingRefresh() override;
    void selectRow(int row) override;
    void sheetOk() override;
    void sheetCancel() override;

    View view() const;

    // "Handmatig Selecteren", and a double click on a row (which selects it first).
    void pressManual();
    void doubleClickRow(int row);
    // Button 1100: fills the open run up to the selected week, or clears the run of
    // planned weeks that starts there.
    void pressAutoOrClear();
    // Button 1165: starts or cancels a swap.
    void pressSwap();

    int selectedRow() const { return selectedRow_; }
    int selectedWeek() const { return selectedWeek_; }
    std::optional<int> swapSource() const { return swapSource_; }

    // Whether week k needs the duty's person, and whether it is covered (has one or needs
    // none).
    static bool needsPerson(HelperDuty duty, const WeekRecord& week);
    static std::int16_t personOf(HelperDuty duty, const WeekRecord& week);
    // The person the rotation gives week index k: a candidate who has not served since
    // kOldestSearchedWeek, else the one whose last turn is the oldest; 0 when none
    // qualifies.
    static std::int16_t autoPick(const CAmbDoc& doc, HelperDuty duty, int weekIndex);

private:
    struct Scan {
        std::vector<std::string> rows;
        bool anyUnavailable = false;
        bool anyConflict = false;
    };

    int firstShown() const { return doc_.sheetWeek() - 1; }
    Scan scan() const;
    std::string rowText(int weekIndex, bool& unavailable, bool& conflict) const;
    std::string personName(std::int16_t person) const;
    bool covered(int weekIndex) const;
    bool needs(int weekIndex) const { return needsPerson(duty_, doc_.getWeek(weekIndex)); }
    std::int16_t person(int weekIndex) const { return personOf(duty_, doc_.getWeek(weekIndex)); }
    void storePerson(int weekIndex, std::int16_t person);
    // First week of the open run that ends at k, and last week of the planned run that
    // starts at k.
    int runStart(int weekIndex) const;
    int runEnd(int weekIndex) const;
    // Rebuilds the list and moves the selection to the first open week. Only a build of
    // the page's own tells the siblings that its conflict marks changed.
    void build(bool fromSibling);
    // The selection moved to a row; a move by the user or the sheet carries out a
    // pending swap, the build's own move never does.
    void handleSelection(int row, bool byUser);

    CAmbDoc& doc_;
    Platform& platform_;
    HelperDuty duty_;
    int selectedRow_ = 0;
    int selectedWeek_ = 0;
    bool lastConflict_ = false;
    std::optional<int> swapSource_;
};

// The three pages under the names the sheet knows them by.
class CChair : public HelperPage {
public:
    CChair(CAmbDoc& doc, Platform& platform) : HelperPage(doc, platform, HelperDuty::Chairman) {}
};

class CHosp : public HelperPage {
public:
    CHosp(CAmbDoc& doc, Platform& platform) : HelperPage(doc, platform, HelperDuty::Hospitality) {}
};

class CReader : public HelperPage {
public:
    CReader(CAmbDoc& doc, Platform& platform) : HelperPage(doc, platform, HelperDuty::Reader) {}
};

}  // namespace ambon
