// The view of the main window: it shows either the command panel or one printable
// document as a strip of pages 8 inches wide and 11 inches high. It also knows where
// the main window goes in each mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/printers.h"

namespace ambon {

enum class ViewMode { Panel = 1, Document = 2 };

// Kinds of printable documents.
namespace doc_kind {
constexpr int Schedule = 1;
constexpr int SpeakerTalks = 2;
constexpr int TalkSpeakers = 3;
constexpr int TalkYears = 4;
constexpr int OutgoingNote = 5;
constexpr int GuestLetter = 6;
constexpr int ExchangeList = 7;
constexpr int LocalAssignments = 8;
constexpr int GuestPhoneList = 9;
constexpr int OutgoingPhoneList = 10;
constexpr int ReaderList = 11;
constexpr int LocalWorksheet = 12;
constexpr int LocalSpeakers = 13;
constexpr int TalkCoordinators = 14;
// The wishlist as a document of the view, beyond the fourteen of old.
constexpr int WishList = 15;
}  // namespace doc_kind

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScreenRect&) const = default;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

class CAmbView {
public:
    ViewMode mode() const { return mode_; }
    int kind() const { return kind_; }
    // Pages of the shown document (set by its drawing; 1 at start).
    int pageCount() const { return pageCount_; }
    void setPageCount(int pages) { pageCount_ = pages < 1 ? 1 : pages; }

    // Shows a printable document instead of the command panel.
    void showDocument(int kind);
    // Shows the schedule of count weeks from week index first.
    void showSchedule(int first, int count);
    // Back to the command panel ("Keer Terug", Escape).
    void returnToPanel();

    // While a document is printed or previewed the main window must not close.
    bool printing() const { return printing_; }
    void setPrinting(bool on) { printing_ = on; }

    // The schedule's parameters: first week index and number of weeks.
    int scheduleFirstWeek = 0;
    int scheduleWeekCount = 0;

    // The lists' parameters, kept until a command changes them: a congregation and a
    // circuit (0 = all; kinds 2, 7 and 13), a run of weeks (kinds 9 and 12).
    std::int16_t listCongId = 0;
    std::uint16_t listCircuitId = 0;
    int listFirstWeek = 0;
    int listWeekCount = 0;
    // The letters' parameters: a week index and an outgoing slot 0..5 (kinds 5 and 6),
    // a brother (kind 8).
    int letterWeek = 0;
    int letterSlot = 0;
    std::int16_t letterBrotherId = 0;

    // The screen's resolution, measured when the view is made; documents on the screen
    // are drawn at it, and on any other device their fonts are scaled from it.
    int screenDpiX = 96;
    int screenDpiY = 96;
    // The printer last used (empty: the default printer) and its resolution, 300 x 300
    // when there is no printer.
    std::string printerName;
    int printerDpiX = 300;
    int printerDpiY = 300;

    // Window placement. Positions are remembered per mode while the program runs.
    void rememberPanelPosition(ScreenPoint p) { panelPosition_ = p; }
    void rememberDocumentPosition(ScreenPoint p) { documentPosition_ = p; }
    // Panel mode: sized to the panel, at its last place or centred on the desktop.
    ScreenRect panelPlacement(ScreenRect desktop, int panelWidth, int panelHeight) const;
    // Document mode: the desktop's height less 2 pixels at the top and Y/8 at the bottom,
    // at most 8.3 inches wide on screens wider than 8.5 inches, never below the work area.
    ScreenRect documentPlacement(ScreenRect desktop, ScreenRect workArea, int dpiX, int dpiY) const;

private:
    ViewMode mode_ = ViewMode::Panel;
    int kind_ = 0;
    int pageCount_ = 1;
    bool printing_ = false;
    std::optional<ScreenPoint> panelPosition_;
    std::optional<ScreenPoint> documentPosition_;
};

// Takes the resolution and name of the default printer into the view, 300 x 300 without
// a printer.
void measurePrinter(CAmbView& view, const Printers& printers);

}  // namespace ambon
