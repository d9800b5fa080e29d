// The main window.
#include "ui/shell/main_frame_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

#include "shell/command_ids.h"
#include "ui/desktop.h"
#include "ui/print/amb_view_widget.h"
#include "ui/print/document_output.h"
#include "ui/shell/help_window.h"
#include "ui/shell/toolbar_icons.h"
#include "ui/widget_support.h"

namespace ambon::ui {

// The header declares view_ before frame_, so view_ already exists when frame_ receives a
// reference to it.
CMainFrameWidget::CMainFrameWidget(CAmbDoc& doc, Platform& platform, QWidget* parent)
    : QMainWindow(parent), doc_(doc), frame_(doc, platform, view_, *this) {
    // Documents are drawn on the screen at its resolution, and their fonts scaled from it
    // on every other device.
    view_.screenDpiX = logicalDpiX();
    view_.screenDpiY = logicalDpiY();
    measurePrinter(view_, platform.printers);
    setWindowTitle(qs(frame_.caption()));
    setWindowIcon(applicationIcon());

    // Submenu entries are built recursively and refresh command states just before they open;
    // command entries go straight onto the menu bar.
    for (const MenuEntry& top : mainMenu()) {
        if (top.kind == MenuEntry::Kind::Submenu) {
            QMenu* menu = menuBar()->addMenu(qs(top.text));
            buildMenu(menu, top.children);
            connect(menu, &QMenu::aboutToShow, this, [this] { refreshCommandStates(); });
        } else {
            menuBar()->addAction(makeAction(top.command, top.text));
        }
    }
    // Built after the menus because the toolbar reuses the actions that makeAction stored in
    // actions_.
    buildToolbar();

    auto* date = new QLabel(qs(frame_.startDateText()), this);
    date->setObjectName(QStringLiteral("startDate"));
    date->setContentsMargins(8, 0, 8, 0);
    statusBar()->addPermanentWidget(date);

    // Must exist before the first refreshCommandStates() call below, because that method
    // dereferences viewWidget_ without a check.
    viewWidget_ = new CAmbViewWidget(view_, frame_, doc_, this);
    setCentralWidget(viewWidget_);
    // The panel's buttons answer to Alt and a letter, none taken by the menu bar.
    assignMnemonics(this);

    // Availability follows the data; check it whenever the program is idle for a moment.
    idle_.setInterval(300);
    // Polls every 300 ms, so command availability follows the data even without a menu being
    // opened.
    connect(&idle_, &QTimer::timeout, this, [this] { refreshCommandStates(); });
    idle_.start();
    refreshCommandStates();
    // Kept places are loaded before placeWindow() so that its first placement can use them.
    restorePlaces();
    placeWindow();
}

void CMainFrameWidget::restorePlaces() {
    const QVariant panel = desktopValue(QStringLiteral("mainWindow/panelPosition"));
    // A missing or unconvertible value leaves panelPlace_ empty.
    if (panel.canConvert<QPoint>() && !panel.isNull()) {
        panelPlace_ = panel.toPoint();
        // The view's own rules decide whether the place is still on the screen.
        view_.rememberPanelPosition(ScreenPoint{panelPlace_->x(), panelPlace_->y()});
    }
    const QRect document = desktopValue(QStringLiteral("mainWindow/documentGeometry")).toRect();
    // A missing value yields an invalid rectangle, which leaves documentPlace_ empty and lets the
    // view's own placement apply.
    if (document.isValid()) documentPlace_ = document;
}

void CMainFrameWidget::keepPlaces() {
    // Only places that were actually noted are written back, so earlier saved values are not
    // overwritten with defaults.
    if (panelPlace_) setDesktopValue(QStringLiteral("mainWindow/panelPosition"), *panelPlace_);
    if (documentPlace_)
        setDesktopValue(QStringLiteral("mainWindow/documentGeometry"), *documentPlace_);
}

void CMainFrameWidget::notePlace() {
    // Moves and resizes made by placeWindow() itself, or made while the window is hidden, are not
    // taken as the user's choice.
    if (placing_ || !isVisible()) return;
    // In panel mode the frame's corner is kept (size is fixed). In document mode the full client
    // geometry is kept, including its size.
    if (view_.mode() == ViewMode::Panel)
        panelPlace_ = frameGeometry().topLeft();
    else
        documentPlace_ = geometry();
}

// The menu text may carry its shortcut after a tab. For example, "&Open\tCtrl+O" becomes the
// caption "&Open" with the shortcut Ctrl+O.
QAction* CMainFrameWidget::makeAction(int command, const std::string& text) {
    QString caption = qs(text);
    QString shortcut;
    int tab = caption.indexOf('\t');
    if (tab >= 0) {
        shortcut = caption.mid(tab + 1);
        caption = caption.left(tab);
    }
    auto* a = new QAction(caption, this);
    // The command number is used as the object name, so an action can be found by name.
    a->setObjectName(QString::number(command));
    if (!shortcut.isEmpty()) a->setShortcut(QKeySequence(shortcut));
    a->setStatusTip(qs(commandPrompt(command)));
    QString tip = qs(commandTooltip(command));
    // When the command has no tooltip of its own, the caption without its mnemonic marker is used.
    a->setToolTip(tip.isEmpty() ? QString(caption).remove('&') : tip);
    a->setWhatsThis(qs(commandPrompt(command)));
    connect(a, &QAction::triggered, this, [this, command] {
        frame_.execute(command);
        refreshCommandStates();
    });
    // Keyed by command number; action() and refreshCommandStates() both work through this map.
    actions_[command] = a;
    return a;
}

void CMainFrameWidget::buildMenu(QMenu* menu, const std::vector<MenuEntry>& entries) {
    for (const MenuEntry& e : entries) {
        switch (e.kind) {
            case MenuEntry::Kind::Separator:
                menu->addSeparator();
                break;
            case MenuEntry::Kind::Submenu:
                buildMenu(menu->addMenu(qs(e.text)), e.children);
                break;
            case MenuEntry::Kind::Command:
                menu->addAction(makeAction(e.command, e.text));
                break;
        }
    }
}

// The toolbar is fixed in place and uses 24-pixel icons.
void CMainFrameWidget::buildToolbar() {
    QToolBar* bar = addToolBar(QStringLiteral("Werkbalk"));
    bar->setObjectName(QStringLiteral("toolbar"));
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    for (int command : toolbarCommands()) {
        // A command number of 0 in the toolbar list marks a separator.
        if (command == 0) {
            bar->addSeparator();
            continue;
        }
        QAction* a = action(command);
        // A toolbar command with no menu action is skipped.
        if (!a) continue;
        a->setIcon(toolbarIcon(command));
        bar->addAction(a);
    }
}

QAction* CMainFrameWidget::action(int command) const {
    auto it = actions_.find(command);
    // Returns null for a command that has no action.
    return it == actions_.end() ? nullptr : it->second;
}

void CMainFrameWidget::refreshCommandStates() {
    // Every action's enabled state comes from the frame's rules, and the panel's buttons are then
    // refreshed the same way.
    for (auto& [command, a] : actions_) a->setEnabled(frame_.isEnabled(command));
    viewWidget_->panel()->refreshStates();
}

void CMainFrameWidget::requestWindowClose() {
    close();
}

void CMainFrameWidget::openHelp(bool index) {
    const QString guide = findUserGuide();
    // When the guide is not found, the user is shown every place that was searched, and no window
    // is made.
    if (guide.isEmpty()) {
        QMessageBox::warning(this, QStringLiteral("Ambon"),
                             QStringLiteral("De handleiding (index.html) is niet gevonden.\n"
                                            "Gezocht in:\n%1")
                                 .arg(userGuideCandidates().join('\n')));
        return;
    }
    // The window is made once and reused. Because helpWindow_ is a QPointer, it becomes null if
    // the window is destroyed, and a new window is then made here.
    if (!helpWindow_) helpWindow_ = new HelpWindow(guide, this);
    // true opens the "index" anchor; false opens the start of the guide.
    helpWindow_->showSection(index ? QStringLiteral("index") : QString());
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void CMainFrameWidget::enterContextHelp() {
    QWhatsThis::enterWhatsThisMode();
}

void CMainFrameWidget::refreshViews() {
    viewWidget_->refreshDocument();
    viewWidget_->update();
    refreshCommandStates();
}

void CMainFrameWidget::printDocument() {
    // Does nothing when no document is shown.
    if (auto document = frame_.shownDocument()) printWithDialog(*document, view_, this);
}

void CMainFrameWidget::previewDocument() {
    if (auto document = frame_.shownDocument()) ui::previewDocument(*document, view_, this);
}

bool CMainFrameWidget::writeDocumentPdf(const std::string& path) {
    auto document = frame_.shownDocument();
    // Returns false when no document is shown. Otherwise the PDF is written at the screen's
    // resolution, the same resolution the document is drawn at.
    return document && writePdf(*document, qs(path), view_.screenDpiX, view_.screenDpiY);
}

// The mode is shown first, because the window's size in panel mode depends on the content now on
// screen.
void CMainFrameWidget::viewModeChanged() {
    viewWidget_->showMode();
    refreshCommandStates();
    placeWindow();
}

void CMainFrameWidget::placeWindow() {
    // Uses the primary screen when the window has no screen yet; with no screen at all it does
    // nothing.
    QScreen* screen = this->screen() ? this->screen() : QApplication::primaryScreen();
    if (!screen) return;
    // Set for the whole placement so that the move and resize events it causes are not recorded by
    // notePlace().
    placing_ = true;
    bool wasVisible = isVisible();
    QRect desktop = screen->geometry();
    QRect work = screen->availableGeometry();
    ScreenRect d{desktop.x(), desktop.y(), desktop.width(), desktop.height()};
    ScreenRect w{work.x(), work.y(), work.width(), work.height()};
    if (view_.mode() == ViewMode::Panel) {
        // The panel fixes the window's size; it cannot be maximised.
        setWindowFlag(Qt::WindowMaximizeButtonHint, false);
        // Leaves any maximised state before the size is fixed.
        if (wasVisible) showNormal();
        // Lifts an earlier fixed size, so adjustSize() can find the panel's natural size again.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        adjustSize();
        // The size hint, but never smaller than the minimum hint.
        QSize size = sizeHint().expandedTo(minimumSizeHint());
        ScreenRect r = view_.panelPlacement(d, size.width(), size.height());
        // The kept place is the frame's corner (as a move reports it), so the window is
        // moved by its frame, or it would creep down by a title bar at every start.
        resize(r.width, r.height);
        move(r.x, r.y);
        // Locks the panel's size, which together with the missing maximise button keeps it from
        // being resized.
        setFixedSize(size);
    } else {
        // Undoes the panel's fixed size so the document window can be resized again.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowFlag(Qt::WindowMaximizeButtonHint, true);
        // Where the user last had a document, as long as a good part of it is on the
        // screen; otherwise the view's own placement.
        const QRect kept = documentPlace_.value_or(QRect());
        const QRect seen = kept.intersected(work);
        // At least 200×150 of the kept rectangle must be inside the work area. Example: kept
        // (-700,0,800,600) against work (0,0,1920,1040) overlaps (0,0,100,600); 100 < 200, so the
        // view's own placement is used.
        if (kept.isValid() && seen.width() >= 200 && seen.height() >= 150) {
            setGeometry(kept);
        } else {
            ScreenRect r = view_.documentPlacement(d, w, logicalDpiX(), logicalDpiY());
            setGeometry(r.x, r.y, r.width, r.height);
        }
    }
    // Changing the window's buttons hides it; show it again when it was shown.
    if (wasVisible) show();
    placing_ = false;
}

// Tells the view the frame's corner for the current mode, then keeps the place for the next run;
// both steps are skipped during placeWindow().
void CMainFrameWidget::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (placing_ || !isVisible()) return;
    ScreenPoint p{frameGeometry().x(), frameGeometry().y()};
    if (view_.mode() == ViewMode::Panel)
        view_.rememberPanelPosition(p);
    else
        view_.rememberDocumentPosition(p);
    notePlace();
}

void CMainFrameWidget::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    notePlace();
}

void CMainFrameWidget::keyPressEvent(QKeyEvent* event) {
    // In document mode Escape returns to the panel; in every other case the key goes to the base
    // class.
    if (event->key() == Qt::Key_Escape && view_.mode() == ViewMode::Document) {
        frame_.execute(cmd::ReturnToPanel);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void CMainFrameWidget::closeEvent(QCloseEvent* event) {
    // The frame decides whether closing may go ahead. Only then are the timer stopped, the places
    // saved and the help window closed; otherwise the close is ignored.
    if (frame_.requestClose()) {
        idle_.stop();
        keepPlaces();
        if (helpWindow_) helpWindow_->close();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace ambon::ui
