// The congregation picker: the circuit filter on top, the congregations with their
// speaker count, last visitor and week, the speaker button below.
#include "ui/schedule/congregation_picker_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/schedule/picker_support.h"

namespace ambon::ui {

// Each control is tagged with its model control id, laid out and put in tab order, then settle()
// draws the first view before the list takes the keyboard.
CongregationPickerWidget::CongregationPickerWidget(CongregationPicker& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = CongregationPicker;

    circuits_ = new QComboBox(this);
    setControlId(circuits_, C::Circuits);
    circuits_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // QComboBox::activated fires only for the user's choice, not when render() refills the combo
    // box, so refreshing never calls chooseCircuit again.
    connect(circuits_, &QComboBox::activated, this, [this](int entry) {
        model_.chooseCircuit(entry);
        settle();
    });

    list_ = new QListWidget(this);
    setControlId(list_, C::List);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new TabStopDelegate(list_));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        // Single selection gives at most one row; an empty selection leaves the model's row as it
        // was but still settles.
        auto rows = selectedRows(list_);
        if (!rows.empty()) model_.selectRow(rows.front());
        settle();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        model_.doubleClickRow(list_->row(item));
        settle();
    });
    headings_ = new TabHeadings(list_, {C::kVisitorTab, C::kWeekTab}, this);
    // The horizontal scroll bar is off, so the list must hold the week column: its tab stop in
    // pixels, a date-shaped sample, the vertical scroll bar and 16 pixels of margin.
    list_->setMinimumWidth(dialogUnitsToPixels(list_, C::kWeekTab) +
                           list_->fontMetrics().horizontalAdvance(QStringLiteral("Mmm 00, 0000")) +
                           list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    // Room for 18 rows.
    list_->setMinimumHeight(list_->fontMetrics().height() * 18);

    pickSpeaker_ = new QPushButton(this);
    setControlId(pickSpeaker_, C::PickSpeaker);
    pickSpeaker_->setAutoDefault(false);
    // Keeping its size when hidden stops the OK and Cancel buttons from moving when the model
    // hides this button.
    auto policy = pickSpeaker_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    pickSpeaker_->setSizePolicy(policy);
    bind(pickSpeaker_, [this] { model_.pressPickSpeaker(); });
    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    // OK is the default button, so Enter in the dialog confirms; the other two buttons opt out of
    // becoming default on focus.
    ok_->setDefault(true);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, C::Cancel);
    cancel_->setAutoDefault(false);
    bind(cancel_, [this] { model_.cancel(); });

    auto* filter = new QHBoxLayout;
    filter->addWidget(circuits_);
    filter->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pickSpeaker_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addSpacing(4);
    layout->addWidget(headings_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    setTabOrder(circuits_, list_);
    setTabOrder(list_, pickSpeaker_);
    setTabOrder(pickSpeaker_, ok_);
    setTabOrder(ok_, cancel_);
    settle();
    list_->setFocus();
}

// Each render takes one fresh view and pushes every part of it onto the controls, so the widget
// keeps no state of its own between calls.
void CongregationPickerWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    applyCombo(circuits_, v.circuits);
    headings_->setHeadings(v.headings);
    apply(list_, v.list);
    apply(pickSpeaker_, v.pickSpeaker);
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
}

}  // namespace ambon::ui
