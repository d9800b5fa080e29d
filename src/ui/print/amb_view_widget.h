// The view of the main window: the command panel, or a printable document shown as a
// strip of pages 8 inches wide and 11 inches high.
#pragma once

#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <map>

#include "print/amb_view.h"
#include "shell/main_frame.h"

namespace ambon::ui {

// The pages of the shown document, drawn at the screen's resolution, each a sheet of its
// own so that the page boundaries show.
class PageStripWidget : public QWidget {
public:
    PageStripWidget(CAmbView& view, CMainFrame& frame, const CAmbDoc& doc, QWidget* parent);
    QSize sizeHint() const override;
    // Lays the document out again (its page count may have changed) and resizes.
    void updateSize();
    // Where page index page starts in the widget.
    QPoint pageOrigin(int page) const;

    // Room around the pages: little at the sides, so that the page fits the window's
    // width of 8.3 inches, and more between the pages.
    static constexpr int kSideGap = 4;
    static constexpr int kGap = 12;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The schedule's pop-up menu: preferences and fonts.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CAmbView& view_;
    CMainFrame& frame_;
    const CAmbDoc& doc_;
};

// The command panel: three groups of large buttons and "Sluit Programma".
class CommandPanelWidget : public QWidget {
public:
    CommandPanelWidget(CMainFrame& frame, QWidget* parent);
    // Enables the buttons by their availability rules.
    void refreshStates();
    QPushButton* button(int id) const;

private:
    CMainFrame& frame_;
    std::map<int, QPushButton*> buttons_;
    std::map<int, std::vector<std::pair<int, QAction*>>> popupActions_;
};

class CAmbViewWidget : public QStackedWidget {
public:
    CAmbViewWidget(CAmbView& view, CMainFrame& frame, const CAmbDoc& doc, QWidget* parent);

    CommandPanelWidget* panel() const { return panel_; }
    // Shows the panel or the document, as the view's mode says.
    void showMode();
    // Draws the shown document again from the data.
    void refreshDocument();
    PageStripWidget* strip() const { return strip_; }

protected:
    // The page strip's keys: a line is a tenth of an inch across and a sixth down, a page
    // 2 inches across and 4 inches down.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CAmbView& view_;
    CommandPanelWidget* panel_;
    QScrollArea* scroll_;
    PageStripWidget* strip_;
};

}  // namespace ambon::ui
