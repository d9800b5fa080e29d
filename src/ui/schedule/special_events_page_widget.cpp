// The special events page: renders the model and forwards every action to it.
#include "ui/schedule/special_events_page_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/schedule/picker_support.h"
#include "ui/widget_support.h"

namespace ambon::ui {

CCovisitWidget::CCovisitWidget(CCovisit& model, QWidget* parent) : QWidget(parent), model_(model) {
    using C = CCovisit;

    events_ = new QListWidget(this);
    setControlId(events_, C::Events);
    events_->setSelectionMode(QAbstractItemView::SingleSelection);
    events_->setUniformItemSizes(true);
    {
        auto* delegate = new TabStopDelegate(events_);
        delegate->setStretch(true);
        events_->setItemDelegate(delegate);
    }
    events_->setMinimumSize(dialogUnitsToPixels(events_, 200), fontMetrics().height() * 12);
    connect(events_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto rows = selectedRows(events_);
        act([this, rows] { model_.selectEvent(rows.empty() ? -1 : rows.front()); });
    });
    // A double click edits the event; Enter does too (see eventFilter).
    connect(events_, &QListWidget::itemDoubleClicked, this,
            [this] { act([this] { model_.pressEdit(); }); });
    events_->installEventFilter(this);

    headings_ = new TabHeadings(events_, {C::kTabStop}, this);

    auto makeButton = [this](int id, std::function<void()> action) {
        auto* b = new QPushButton(this);
        setControlId(b, id);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this,
                [this, action = std::move(action)] { act(action); });
        // Edit and remove come and go with the selection; the buttons below keep their place.
        QSizePolicy policy = b->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        b->setSizePolicy(policy);
        return b;
    };
    add_ = makeButton(C::Add, [this] { model_.pressAdd(); });
    edit_ = makeButton(C::Edit, [this] { model_.pressEdit(); });
    remove_ = makeButton(C::Remove, [this] { model_.pressRemove(); });

    auto* listColumn = new QVBoxLayout;
    listColumn->setSpacing(2);
    listColumn->addWidget(headings_);
    listColumn->addWidget(events_, 1);

    auto* buttons = new QVBoxLayout;
    buttons->addSpacing(headings_->sizeHint().height() + 2);
    buttons->addWidget(add_);
    buttons->addWidget(edit_);
    buttons->addWidget(remove_);
    buttons->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn, 1);
    layout->addLayout(buttons);

    setTabOrder(events_, add_);
    setTabOrder(add_, edit_);
    setTabOrder(edit_, remove_);
    render();
}

void CCovisitWidget::act(const std::function<void()>& action) {
    action();
    render();
}

void CCovisitWidget::render() {
    const auto v = model_.view();
    headings_->setHeadings({v.weekHeading, v.eventHeading});
    apply(events_, v.events);
    apply(add_, v.add);
    apply(edit_, v.edit);
    apply(remove_, v.remove);
    assignMnemonics(window());
}

void CCovisitWidget::showEvent(QShowEvent* event) {
    // The page builds its list when it is first shown, wherever it is shown.
    if (!model_.initialised()) model_.initialise();
    render();
    QWidget::showEvent(event);
}

bool CCovisitWidget::eventFilter(QObject* watched, QEvent* event) {
    // Enter on a row edits it, and goes no further: the sheet around the page must not
    // take it for its OK as well.
    if (watched == events_ && event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && model_.selectedRow() >= 0) {
            act([this] { model_.pressEdit(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace ambon::ui
