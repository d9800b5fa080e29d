// The overview page of the planning sheet ("Overzicht"): twenty weeks as a grid, each
// date cell in the colour of its week's state, with the names and marks of the week's
// plan. A spin moves the weeks (and with them every page of the sheet), a button
// switches between the marks and the names of the helpers, and a click on a cell opens
// the page that edits that column, on that week.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "schedule/schedule_page.h"
#include "schedule/schedule_sheet.h"
#include "schedule/week_state.h"
#include "store/amb_doc.h"

namespace ambon {

// The columns of the grid. The mark view has all but the names of the helpers; the name
// view has the date and one column per helper.
enum class GridColumn : int { Date, Speaker, Talk, Chairman, Host, Reader, Outgoing };

// The grid in pixels for a client area of width x height: row pitch, column lines and
// text positions. A twentieth row and the heading band always fit the height.
struct OverviewGrid {
    static constexpr int kRows = 20;

    struct Span {
        GridColumn column;
        int left = 0, right = 0;  // between two drawn lines
    };

    int width = 0, height = 0;
    int rowPitch = 0;              // r
    int headingOffset = 0;         // h
    int border = 1;                // the system's border width and height
    std::vector<int> columnLines;  // x of the vertical lines, left to right
    std::vector<Span> spans;       // the columns between the lines, left to right

    static OverviewGrid layout(int width, int height, bool nameView, int border = 1);

    // The line under the heading band is line 1; row i lies between lines i + 1 and i + 2.
    int rowLine(int i) const { return i * rowPitch + headingOffset; }
    int rowTop(int row) const { return rowLine(row + 1); }
    int rowBottom(int row) const { return rowLine(row + 2); }
    int headingBottom() const { return rowLine(1); }
    // Where a column's text starts (or ends, for the right-aligned talk number), where
    // its heading starts, and where the text must stop to stay in the column.
    int textX(GridColumn column, bool nameView) const;
    bool rightAligned(GridColumn column) const { return column == GridColumn::Talk; }
    int headingX(GridColumn column, bool nameView) const;
    int textLimit(GridColumn column) const;
    // The column under x, nothing on the lines or outside the grid.
    std::optional<GridColumn> columnAt(int x) const;
    // The row under y: -1 in the heading band and below the last row.
    int rowAt(int y) const;
};

class OverviewPage : public SchedulePage {
public:
    enum Ctl : int {
        Grid = 1055,
        Spin = 1056,
        Toggle = 1058,
        StartLabel = 1173,
        KeyComplete = 1134,
        KeyUnconfirmed = 1135,
        KeyIncomplete = 1136,
        KeyUnavailable = 1137,
    };
    // The spin never goes further ahead than this many weeks past this week.
    static constexpr int kMaxWeeksAhead = 150;
    static constexpr int kStep = 10;

    enum class TextColour : int { Window, Red, Purple, Blue };
    struct Cell {
        GridColumn column = GridColumn::Speaker;
        std::string text;
        TextColour colour = TextColour::Window;
        bool operator==(const Cell&) const = default;
    };
    struct Row {
        int weekNumber = 0;
        WeekState state = WeekState::Empty;
        std::optional<Rgb> dateColour;  // the date cell's fill
        bool outgoingFill = false;      // the outgoing area in the date cell's colour too
        std::string date;
        std::vector<Cell> cells;
    };
    struct Heading {
        GridColumn column;
        std::string text;
    };
    struct Key {
        int id = 0;
        std::string caption;
        Rgb colour;
        bool visible = false;
    };
    struct View {
        bool nameView = false;
        std::vector<std::string> yearLines;  // one, or two when the weeks cross a year
        std::vector<Heading> headings;
        std::vector<Row> rows;  // twenty
        std::array<Key, kLegendKeyCount> keys;
        std::string startLabel;     // label 1173
        std::string toggleCaption;  // button 1058
    };

    explicit OverviewPage(CAmbDoc& doc);

    std::string caption() const override;
    void initialise() override;
    // The grid reads everything afresh whenever it is drawn; nothing to rebuild.
    void siblingRefresh() override {}
    // The overview has no rows of its own to select.
    void selectRow(int) override {}
    void sheetOk() override {}
    void sheetCancel() override {}

    View view() const;

    int firstShown() const { return firstShown_; }
    bool nameView() const { return nameView_; }

    // The spin: ten weeks back or forward, within the week table and at most
    // kMaxWeeksAhead weeks past this week; the sheet's other pages follow.
    void stepBack();
    void stepForward();
    void toggleView();
    // A click in the grid: the page that edits the column becomes active and, for a row
    // (0 = the first week shown; -1 for the heading band), selects that week.
    void clickCell(GridColumn column, int row);

    // The page a click on the column opens in a view, nothing where no page is.
    static std::optional<SheetPage> pageForColumn(GridColumn column, bool nameView);

private:
    void moveTo(int week);
    Row buildRow(int weekNumber) const;

    CAmbDoc& doc_;
    int firstShown_ = 0;
    bool nameView_ = false;
    bool toggled_ = false;  // the toggle caption changes after the first switch
};

}  // namespace ambon
