// Headings over tab-stop lists, combo rendering and the hover-reporting column list.
#include "ui/schedule/picker_support.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include "ui/widget_support.h"

namespace ambon::ui {

namespace {
// The TabStopDelegate starts its text this far inside the row.
constexpr int kRowIndent = 3;
}  // namespace

TabHeadings::TabHeadings(QListWidget* list, std::vector<int> tabStops, QWidget* parent)
    : QWidget(parent), list_(list), stops_(std::move(tabStops)) {
    // Watching the list lets the headings follow its resizes (see eventFilter).
    list_->installEventFilter(this);
}

void TabHeadings::setHeadings(const std::vector<std::string>& headings) {
    for (std::size_t i = 0; i < headings.size(); ++i) {
        // Labels are created only as more headings arrive. Text is set only when it changes, and
        // adjustSize fits each label to its text.
        if (i >= labels_.size()) labels_.push_back(new QLabel(this));
        if (labels_[i]->text() != qs(headings[i])) labels_[i]->setText(qs(headings[i]));
        labels_[i]->adjustSize();
    }
    place();
    updateGeometry();
}

// The hint is the rightmost label edge: for example a 1 px frame, the 3 px indent, a stop at 80 px
// and a 50 px label give 134.
QSize TabHeadings::sizeHint() const {
    int width = 0;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const int x = list_->frameWidth() + kRowIndent +
                      (i == 0 ? 0 : dialogUnitsToPixels(list_, stops_[i - 1]));
        width = std::max(width, x + labels_[i]->sizeHint().width());
    }
    return {width, fontMetrics().height() + 2};
}

void TabHeadings::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void TabHeadings::place() {
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const int x = list_->frameWidth() + kRowIndent +
                      (i == 0 || i - 1 >= stops_.size() ? 0 : tabStopPixels(list_, stops_[i - 1]));
        labels_[i]->move(x, 0);
    }
}

bool TabHeadings::eventFilter(QObject* watched, QEvent* event) {
    // Stretching columns move with the list's width.
    if (watched == list_ && event->type() == QEvent::Resize) place();
    return QWidget::eventFilter(watched, event);
}

void applyCombo(QComboBox* combo, const ListView& view) {
    // The blocker keeps the rebuild and the index change from emitting signals. The items are
    // replaced only when their texts differ, and the index is set only when it differs.
    QSignalBlocker block(combo);
    QStringList rows;
    for (const auto& row : view.rows) rows << qs(row);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != rows) {
        combo->clear();
        combo->addItems(rows);
    }
    if (view.current() != combo->currentIndex()) combo->setCurrentIndex(view.current());
    combo->setVisible(view.visible);
    combo->setEnabled(view.enabled);
}

void setUpColumnList(QListWidget* list, int columnWidth, int columns, int rows) {
    // Top-to-bottom flow with wrapping fills each column before starting the next; Adjust lays the
    // items out again whenever the list resizes.
    list->setViewMode(QListView::ListMode);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setUniformItemSizes(true);
    list->setGridSize(
        QSize(dialogUnitsToPixels(list, columnWidth), list->fontMetrics().height() + 4));
    // The scroll bar's room is kept, and a little more: the list lays out its columns
    // in the height left beside a scroll bar.
    list->setMinimumSize(list->gridSize().width() * columns + 2 * list->frameWidth() + 4,
                         list->gridSize().height() * rows + 2 * list->frameWidth() +
                             list->horizontalScrollBar()->sizeHint().height() + 8);
    list->setMouseTracking(true);
}

HoverTracker::HoverTracker(QListWidget* list, std::function<void(int)> report)
    : QObject(list), list_(list), viewport_(list->viewport()), report_(std::move(report)) {
    list->setMouseTracking(true);
    // Mouse tracking on both the list and its viewport sends moves without a button held, which
    // hover reporting needs.
    viewport_->setMouseTracking(true);
    viewport_->installEventFilter(this);
}

bool HoverTracker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_) {
        // Starting from the last reported row means that events other than moves and leaves change
        // nothing; the callback fires only on a change.
        int row = row_;
        if (event->type() == QEvent::MouseMove) {
            const auto* move = static_cast<QMouseEvent*>(event);
            const QModelIndex index = list_->indexAt(move->position().toPoint());
            row = index.isValid() ? index.row() : -1;
        } else if (event->type() == QEvent::Leave) {
            row = -1;
        }
        if (row != row_) {
            row_ = row;
            report_(row);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace ambon::ui
