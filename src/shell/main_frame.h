// The main window as the core sees it: its caption and status texts, which commands
// are available, what each command does, and when the window may close. The window
// itself (menu, toolbar, panel) is drawn by the Qt layer from this model.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "exchange/auto_backup.h"
#include "platform/platform.h"
#include "print/amb_view.h"
#include "print/print_document.h"
#include "schedule/schedule_sheet.h"
#include "store/amb_doc.h"

namespace ambon {

// What only the window can do for a command.
class ShellHost {
public:
    virtual ~ShellHost() = default;
    // Asks the window to close, as its close box does (the close rules then apply).
    virtual void requestWindowClose() = 0;
    // Opens the user guide; index opens its index section.
    virtual void openHelp(bool index) = 0;
    // Lets the user click a control to see what it does.
    virtual void enterContextHelp() = 0;
    // Redraws everything that shows data (after a change that a list or document shows).
    virtual void refreshViews() = 0;
    // The view switched between the panel and a document.
    virtual void viewModeChanged() = 0;
    // The shown document on paper: the print dialog, then the chosen pages.
    virtual void printDocument() = 0;
    // The shown document in the print preview.
    virtual void previewDocument() = 0;
    // The shown document as a PDF file; false when the file could not be written.
    virtual bool writeDocumentPdf(const std::string& path) = 0;
};

class CMainFrame {
public:
    CMainFrame(CAmbDoc& doc, Platform& platform, CAmbView& view, ShellHost& host);

    std::string caption() const;
    // The day the program started, as "%b %d, %Y" (for example: Dec 09, 2024).
    std::string startDateText() const;

    bool isEnabled(int command) const;
    void execute(int command);
    bool isPanelButtonEnabled(int buttonId) const;
    // A panel button that sends a command (the pop-up buttons open their menus instead).
    void pressPanelButton(int buttonId);

    // The close rules: while printing "Use Close Button"; while a document is shown, back
    // to the panel; otherwise the tables are freed and the window may close.
    bool requestClose();

    // The document the view shows, made afresh from the data (nothing in panel mode or
    // for a kind this build cannot draw); its maps come through the platform.
    std::unique_ptr<PrintDocument> shownDocument() const;

    // The user's own folders. With them "Automatische backup..." is offered, and a close
    // after the data changed writes the day's backup set when the user wants one.
    void setUserPaths(const UserPaths& paths);

private:
    void addRoute(int command, std::function<void()> run);
    void buildRoutes();
    void afterDataScreen();
    // Opens the planning sheet on a page; nothing happens when the sheet lacks the page.
    void openScheduleSheet(SheetPage first);
    void showDocumentKind();
    void showDocument(int kind);
    // The commands that show a list or letter: each asks its parameters (when it has
    // any; false when cancelled) and shows its document.
    void buildDocumentRoutes();
    void addDocumentRoute(int command, int kind, std::function<bool()> askParameters);
    // Printing and previewing: the window may not close meanwhile.
    void whilePrinting(void (ShellHost::*step)());
    void savePdf();
    // The font dialog for one of the seven print fonts.
    void chooseFont(PrintFont which, int captionId);
    // The automatic backup of a close; a failure is told and never keeps the window open.
    void backupOnClose();

    CAmbDoc& doc_;
    Platform& platform_;
    CAmbView& view_;
    ShellHost& host_;
    // What each command does; a command without a route is not built yet and stays off.
    std::map<int, std::function<void()>> routes_;
    LocalDateTime started_;
    std::optional<UserPaths> userPaths_;
    // What the data folder had seen written when the window opened.
    std::uint64_t writesAtStart_ = 0;
};

}  // namespace ambon
