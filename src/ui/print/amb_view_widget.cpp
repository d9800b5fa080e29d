// The command panel and the page strip of the main window.
#include "ui/print/amb_view_widget.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include "shell/command_ids.h"
#include "shell/main_menu.h"
#include "ui/print/qt_canvas.h"
#include "ui/widget_support.h"

namespace ambon::ui {

// The widget paints its whole area itself, so no background fill is needed, and it takes its size
// from the document at once.
PageStripWidget::PageStripWidget(CAmbView& view, CMainFrame& frame, const CAmbDoc& doc,
                                 QWidget* parent)
    : QWidget(parent), view_(view), frame_(frame), doc_(doc) {
    setAutoFillBackground(false);
    updateSize();
}

// At 96 dpi the width is 768 + 8 = 776; with two pages the height is (1056 + 12) * 2 + 12 = 2148.
QSize PageStripWidget::sizeHint() const {
    const int pages = view_.pageCount();
    return QSize(view_.screenDpiX * 8 + 2 * kSideGap,
                 (view_.screenDpiY * 11 + kGap) * pages + kGap);
}

// The layout runs on a canvas with no painter, so it only measures with this widget's metrics.
// Outside document mode, or with no shown document, the previous page count stays and only the
// size is applied.
void PageStripWidget::updateSize() {
    if (view_.mode() == ViewMode::Document) {
        if (auto document = frame_.shownDocument()) {
            QtCanvas measure(*this, view_.screenDpiX, view_.screenDpiY);
            view_.setPageCount(
                document->layout(DrawDevice{measure, view_.screenDpiX, view_.screenDpiY}));
        }
    }
    resize(sizeHint());
}

// At 96 dpi, page 0 starts at (4, 12) and page 1 at (4, 1080).
QPoint PageStripWidget::pageOrigin(int page) const {
    return QPoint(kSideGap, kGap + page * (view_.screenDpiY * 11 + kGap));
}

void PageStripWidget::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    const int w = view_.screenDpiX * 8;
    const int h = view_.screenDpiY * 11;
    // The document is fetched once per paint. When there is none, the pages are still drawn as
    // blank sheets.
    std::unique_ptr<PrintDocument> document = frame_.shownDocument();
    for (int page = 0; page < view_.pageCount(); ++page) {
        const QRect r(pageOrigin(page), QSize(w, h));
        // The 4-pixel growth takes in the shadow offset by 3 pixels, so a repaint of the shadow
        // alone still redraws the page.
        if (!event->rect().intersects(r.adjusted(0, 0, 4, 4))) continue;
        p.fillRect(r.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillRect(r, Qt::white);
        if (document) {
            p.save();
            // The canvas records the painter's transform as its base, so the document draws in
            // coordinates relative to the page and its own origin changes stay inside this page.
            p.translate(r.topLeft());
            QtCanvas canvas(p, view_.screenDpiX, view_.screenDpiY);
            drawPageBand(*document, DrawDevice{canvas, view_.screenDpiX, view_.screenDpiY}, page);
            p.restore();
        }
        p.setPen(QColor(160, 160, 160));
        // The -1 keeps the grey border inside the page rectangle.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void PageStripWidget::contextMenuEvent(QContextMenuEvent* event) {
    // Right-clicks do nothing in panel mode or for any kind other than the schedule.
    if (view_.mode() != ViewMode::Document || view_.kind() != doc_kind::Schedule) return;
    QMenu menu(this);
    // The menu is built each time it opens, so each entry's enabled state reflects the frame at
    // that moment.
    for (const MenuEntry& item : documentPopupMenu()) {
        QAction* a = menu.addAction(qs(item.text));
        a->setObjectName(QString::number(item.command));
        a->setEnabled(frame_.isEnabled(item.command));
        const int command = item.command;
        connect(a, &QAction::triggered, this, [this, command] { frame_.execute(command); });
    }
    menu.exec(event->globalPos());
}

CommandPanelWidget::CommandPanelWidget(CMainFrame& frame, QWidget* parent)
    : QWidget(parent), frame_(frame) {
    setControlId(this, 143);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setHorizontalSpacing(12);
    int column = 0;
    // Each panel group becomes one column of the grid in row 0.
    for (const PanelGroup& group : commandPanel()) {
        auto* box = new QGroupBox(qs(group.caption), this);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->setSpacing(6);
        for (const PanelButton& entry : group.buttons) {
            auto* b = new QPushButton(qs(entry.caption), box);
            setControlId(b, entry.id);
            b->setMinimumHeight(34);
            b->setMinimumWidth(b->fontMetrics().horizontalAdvance(qs(entry.caption)) + 48);
            b->setAutoDefault(false);
            // The prompt comes from the button's own command, otherwise from its first pop-up
            // entry, otherwise from command 0.
            int shown = entry.command != 0 ? entry.command
                                           : (entry.popup.empty() ? 0 : entry.popup[0].command);
            b->setStatusTip(qs(commandPrompt(shown)));
            b->setWhatsThis(qs(commandPrompt(shown)));
            // A button with a command reports its panel id to the frame rather than the command. A
            // button without one gets a pop-up menu of commands.
            if (entry.command != 0) {
                int id = entry.id;
                connect(b, &QPushButton::clicked, this,
                        [this, id] { frame_.pressPanelButton(id); });
            } else {
                auto* menu = new QMenu(b);
                for (const MenuEntry& item : entry.popup) {
                    QAction* a = menu->addAction(qs(item.text));
                    a->setStatusTip(qs(commandPrompt(item.command)));
                    int command = item.command;
                    connect(a, &QAction::triggered, this,
                            [this, command] { frame_.execute(command); });
                    // The actions are kept per button id so the menu can re-enable them each time
                    // it opens.
                    popupActions_[entry.id].push_back({command, a});
                }
                int id = entry.id;
                // Enabled states are read from the frame just before the menu shows, not when the
                // panel is built.
                connect(menu, &QMenu::aboutToShow, this, [this, id] {
                    for (auto& [command, action] : popupActions_[id])
                        action->setEnabled(frame_.isEnabled(command));
                });
                b->setMenu(menu);
            }
            boxLayout->addWidget(b);
            buttons_[entry.id] = b;
        }
        boxLayout->addStretch(1);
        layout->addWidget(box, 0, column++);
    }
    // The close button sits in row 1, under the last group's column.
    PanelButton close = closeProgramButton();
    auto* closeButton = new QPushButton(qs(close.caption), this);
    setControlId(closeButton, close.id);
    closeButton->setMinimumHeight(34);
    closeButton->setAutoDefault(false);
    closeButton->setStatusTip(qs(commandPrompt(cmd::Close)));
    connect(closeButton, &QPushButton::clicked, this,
            [this] { frame_.pressPanelButton(panel::CloseProgram); });
    buttons_[close.id] = closeButton;
    layout->addWidget(closeButton, 1, column - 1);
    refreshStates();
}

void CommandPanelWidget::refreshStates() {
    // This covers only the buttons; pop-up actions are refreshed when their menus open.
    for (auto& [id, b] : buttons_) b->setEnabled(frame_.isPanelButtonEnabled(id));
}

// An unknown id gives nullptr.
QPushButton* CommandPanelWidget::button(int id) const {
    auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

// The panel is page 0 of the stack and the scrolled strip is page 1; the strip's key presses are
// caught through a filter on the scroll area.
CAmbViewWidget::CAmbViewWidget(CAmbView& view, CMainFrame& frame, const CAmbDoc& doc,
                               QWidget* parent)
    : QStackedWidget(parent), view_(view) {
    panel_ = new CommandPanelWidget(frame, this);
    scroll_ = new QScrollArea(this);
    strip_ = new PageStripWidget(view, frame, doc, scroll_);
    scroll_->setWidget(strip_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    scroll_->installEventFilter(this);
    addWidget(panel_);
    addWidget(scroll_);
    showMode();
}

// In panel mode nothing is laid out or repainted.
void CAmbViewWidget::refreshDocument() {
    if (view_.mode() != ViewMode::Document) return;
    strip_->updateSize();
    strip_->update();
}

void CAmbViewWidget::showMode() {
    if (view_.mode() == ViewMode::Panel) {
        setCurrentWidget(panel_);
    } else {
        strip_->updateSize();
        strip_->update();
        setCurrentWidget(scroll_);
        // Focus goes to the scroll area so that its key presses reach the event filter.
        scroll_->setFocus();
    }
}

// Only key presses on the scroll area in document mode are handled here. A handled key returns
// true so the scroll area does not scroll a second time. At 96 dpi, Up and Down move 16 pixels,
// Left and Right 9, and Page Up and Page Down 384. The scroll bars keep every value within their
// range.
bool CAmbViewWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched != scroll_ || event->type() != QEvent::KeyPress ||
        view_.mode() != ViewMode::Document)
        return QStackedWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QScrollBar* h = scroll_->horizontalScrollBar();
    QScrollBar* v = scroll_->verticalScrollBar();
    const int dx = view_.screenDpiX, dy = view_.screenDpiY;
    switch (key->key()) {
        case Qt::Key_PageUp:
            v->setValue(v->value() - 4 * dy);
            return true;
        case Qt::Key_PageDown:
            v->setValue(v->value() + 4 * dy);
            return true;
        case Qt::Key_Home:
            v->setValue(v->minimum());
            return true;
        case Qt::Key_End:
            v->setValue(v->maximum());
            return true;
        case Qt::Key_Up:
            v->setValue(v->value() - dy / 6);
            return true;
        case Qt::Key_Down:
            v->setValue(v->value() + dy / 6);
            return true;
        case Qt::Key_Left:
            h->setValue(h->value() - dx / 10);
            return true;
        case Qt::Key_Right:
            h->setValue(h->value() + dx / 10);
            return true;
        default:
            return QStackedWidget::eventFilter(watched, event);
    }
}

}  // namespace ambon::ui
