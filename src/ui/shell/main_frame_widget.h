// The main window: menu, toolbar, status bar and the view (command panel or document),
// all drawn from the core's CMainFrame and CAmbView.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>
#include <optional>

#include "print/amb_view.h"
#include "shell/main_frame.h"
#include "shell/main_menu.h"
#include "ui/shell/help_window.h"

namespace ambon::ui {

class CAmbViewWidget;

class CMainFrameWidget : public QMainWindow, public ShellHost {
public:
    CMainFrameWidget(CAmbDoc& doc, Platform& platform, QWidget* parent = nullptr);

    CMainFrame& frame() { return frame_; }
    CAmbView& view() { return view_; }
    CAmbViewWidget* viewWidget() const { return viewWidget_; }
    QAction* action(int command) const;
    // Enables menu items, toolbar buttons and panel buttons by the availability rules.
    void refreshCommandStates();

    // ShellHost
    void requestWindowClose() override;
    void openHelp(bool index) override;
    void enterContextHelp() override;
    void refreshViews() override;
    void viewModeChanged() override;
    void printDocument() override;
    void previewDocument() override;
    bool writeDocumentPdf(const std::string& path) override;
    // The guide's window while it is open.
    HelpWindow* helpWindow() const { return helpWindow_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenu(QMenu* menu, const std::vector<MenuEntry>& entries);
    QAction* makeAction(int command, const std::string& text);
    void buildToolbar();
    void placeWindow();
    // The user's own places of the window, kept between runs: where the panel stood,
    // and where and how large a shown document was.
    void restorePlaces();
    void keepPlaces();
    void notePlace();

    CAmbDoc& doc_;
    CAmbView view_;
    CMainFrame frame_;
    CAmbViewWidget* viewWidget_ = nullptr;
    std::map<int, QAction*> actions_;
    QTimer idle_;
    bool placing_ = false;
    std::optional<QPoint> panelPlace_;
    std::optional<QRect> documentPlace_;
    QPointer<HelpWindow> helpWindow_;
};

}  // namespace ambon::ui
