// The assistant pages: render the model, forward every action to it.
#include "ui/schedule/helper_page_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/schedule/picker_support.h"
#include "ui/widget_support.h"

namespace ambon::ui {

namespace {

void keepPlaceWhenHidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

}  // namespace

QPushButton* HelperPageWidget::makeButton(int id, std::function<void()> action) {
    auto* b = new QPushButton(this);
    setControlId(b, id);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, action = std::move(action)] { act(action); });
    return b;
}

HelperPageWidget::HelperPageWidget(HelperPage& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    using C = HelperPage;
    const auto first = model_.view();

    list_ = new QListWidget(this);
    setControlId(list_, C::List);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    {
        auto* delegate = new TabStopDelegate(list_);
        delegate->setStretch(true);
        list_->setItemDelegate(delegate);
    }
    list_->installEventFilter(this);
    headings_ = new TabHeadings(list_, first.list.tabStops, this);
    list_->setToolTip(
        QStringLiteral("* voor een naam: niet beschikbaar in die week.\n"
                       "# voor een naam: heeft die week al een andere taak (schema conflict).\n"
                       "Enter of dubbelklik: zelf iemand kiezen."));
    headings_->setHeadings(first.headings);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) act([this, row] { model_.selectRow(row); });
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        act([this, row] { model_.doubleClickRow(row); });
    });

    legend_ = new QLabel(this);
    if (model_.legendId() != 0) setControlId(legend_, model_.legendId());

    manual_ = makeButton(C::Manual, [this] { model_.pressManual(); });
    autoOrClear_ = makeButton(C::AutoOrClear, [this] { model_.pressAutoOrClear(); });
    swapPrompt_ = new QLabel(this);
    setControlId(swapPrompt_, C::SwapPrompt);
    swap_ = makeButton(C::Swap, [this] { model_.pressSwap(); });
    conflict_ = new QLabel(this);
    setControlId(conflict_, C::Conflict);

    // The right column takes the widest of its texts: the swap prompt, a conflict text
    // and a fill caption spanning two dates.
    const QFontMetrics metrics(font());
    int column = 0;
    for (const char* sample :
         {"Selecteer een voorzitter om te ruilen met", "Uitzendspreker - Voorzitter",
          "Automatisch selecteren 30 sep - 30 sep", "# Schema Conflict  30 sep 0000"})
        column = std::max(column, metrics.horizontalAdvance(QString::fromUtf8(sample)));
    column += 4 * metrics.averageCharWidth();
    for (QWidget* w : std::initializer_list<QWidget*>{manual_, autoOrClear_, swap_})
        w->setMinimumWidth(column);
    // Both texts run to three lines; their room is kept from the start.
    for (QLabel* label : {swapPrompt_, conflict_}) {
        label->setMinimumSize(column, 3 * metrics.lineSpacing());
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }

    // Twelve weeks and the name column's room without scrolling sideways.
    list_->setMinimumWidth(dialogUnitsToPixels(list_, 240) + 2 * list_->frameWidth());
    list_->setMinimumHeight(list_->fontMetrics().height() * 12 + 2 * list_->frameWidth());

    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    left->addWidget(headings_);
    left->addWidget(list_, 1);
    left->addSpacing(4);
    left->addWidget(legend_);

    auto* right = new QVBoxLayout;
    right->addSpacing(headings_->sizeHint().height());
    right->addWidget(manual_);
    right->addWidget(autoOrClear_);
    right->addSpacing(metrics.height());
    right->addWidget(swapPrompt_);
    right->addWidget(swap_);
    right->addSpacing(metrics.height());
    right->addWidget(conflict_);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    // Controls that come and go with the selected week keep their place, so nothing
    // jumps while the user walks through the weeks. The hospitality page has no legend,
    // swap or conflict text, and keeps no room for them.
    keepPlaceWhenHidden(manual_);
    keepPlaceWhenHidden(autoOrClear_);
    if (model_.marksConflicts())
        for (QWidget* w : std::initializer_list<QWidget*>{legend_, swapPrompt_, swap_, conflict_})
            keepPlaceWhenHidden(w);

    setTabOrder(list_, manual_);
    setTabOrder(manual_, autoOrClear_);
    setTabOrder(autoOrClear_, swap_);
    setFocusProxy(list_);
    render();
}

void HelperPageWidget::render() {
    const auto v = model_.view();
    headings_->setHeadings(v.headings);
    apply(list_, v.list);
    apply(manual_, v.manual);
    apply(autoOrClear_, v.autoOrClear);
    apply(legend_, v.legend);
    apply(swapPrompt_, v.swapPrompt);
    apply(swap_, v.swap);
    apply(conflict_, v.conflict);
    assignMnemonics(window());
}

void HelperPageWidget::act(const std::function<void()>& action) {
    action();
    render();
    list_->setFocus();
}

void HelperPageWidget::showEvent(QShowEvent* event) {
    render();
    QWidget::showEvent(event);
}

bool HelperPageWidget::eventFilter(QObject* watched, QEvent* event) {
    // Enter on the list chooses by hand, as a double click does.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentRow() >= 0) {
            const int row = list_->currentRow();
            act([this, row] { model_.doubleClickRow(row); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ambon::ui
