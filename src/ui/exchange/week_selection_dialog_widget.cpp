// The week selection screen: renders the model and forwards every action to it.
#include "ui/exchange/week_selection_dialog_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ambon::ui {

// Each list and button is tagged with its model control id through setControlId, list row changes
// and button presses go straight to the model, and settle() runs after every row change and once
// more when construction ends.
WeekSelectionDialogWidget::WeekSelectionDialogWidget(WeekSelectionDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = WeekSelectionDialog;

    firstWeeksLabel_ = new QLabel(this);
    firstWeeks_ = new QListWidget(this);
    setControlId(firstWeeks_, C::FirstWeeks);
    firstWeeksLabel_->setBuddy(firstWeeks_);
    countsLabel_ = new QLabel(this);
    counts_ = new QListWidget(this);
    setControlId(counts_, C::Counts);
    countsLabel_->setBuddy(counts_);
    // Both lists allow one row at a time, and uniform item sizes let Qt size every row from one
    // item.
    for (QListWidget* list : {firstWeeks_, counts_}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
    }
    // Qt reports -1 when the list has no current row, and that value reaches selectFirstWeek
    // unchanged; the counts list below behaves the same way.
    connect(firstWeeks_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectFirstWeek(row);
        settle();
    });
    connect(counts_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectCount(row);
        settle();
    });

    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, C::Cancel);
    bind(cancel_, [this] { model_.cancel(); });
    export_ = new QPushButton(this);
    setControlId(export_, C::Export);
    bind(export_, [this] { model_.pressExport(); });
    calendar_ = new QPushButton(this);
    setControlId(calendar_, C::Calendar);
    bind(calendar_, [this] { model_.pressCalendar(); });

    // Room for a date with its year, and for ten rows, so the preselected week and count
    // show below the rows the lists scroll to.
    const int line = fontMetrics().height();
    // The list width is the text width of a long date plus two line heights.
    firstWeeks_->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("September 30, 2000")) + line * 2);
    counts_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("# of Weken")) +
                             line * 2);
    // With a 16-pixel line, the minimum height is 176 pixels.
    for (QListWidget* list : {firstWeeks_, counts_}) list->setMinimumHeight(line * 11);

    auto* lists = new QGridLayout;
    lists->addWidget(firstWeeksLabel_, 0, 0);
    lists->addWidget(countsLabel_, 0, 1);
    lists->addWidget(firstWeeks_, 1, 0);
    lists->addWidget(counts_, 1, 1);
    // Stretch factors of 2 and 1 give the first-week column two thirds of any extra width.
    lists->setColumnStretch(0, 2);
    lists->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(export_);
    buttons->addWidget(calendar_);

    auto* layout = new QVBoxLayout(this);
    // Only the lists take extra height; the button row keeps its natural height.
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);

    setTabOrder(firstWeeks_, counts_);
    setTabOrder(counts_, ok_);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, export_);
    setTabOrder(export_, calendar_);
    // This first settle() runs once every control exists and is wired.
    settle();
}

// The view is read once, and every label, list and button is set from it.
void WeekSelectionDialogWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    firstWeeksLabel_->setText(qs(v.firstWeeksLabel));
    countsLabel_->setText(qs(v.countsLabel));
    apply(firstWeeks_, v.firstWeeks);
    apply(counts_, v.counts);
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
    apply(export_, v.exportButton);
    apply(calendar_, v.calendarButton);
    // At most one of OK and Export is the default, as the view's defaultButton chooses.
    ok_->setDefault(v.defaultButton == WeekSelectionDialog::Ok);
    export_->setDefault(v.defaultButton == WeekSelectionDialog::Export);
    // Without auto-default, a focused button does not take over Enter from the chosen default.
    for (QPushButton* button : {ok_, cancel_, export_, calendar_}) button->setAutoDefault(false);
}

}  // namespace ambon::ui
