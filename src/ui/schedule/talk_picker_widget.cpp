// The talk picker: talk numbers in columns on the left, the talk's details under them,
// the topic and recency filters and the wishlist limit on the right.
#include "ui/schedule/talk_picker_widget.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/schedule/picker_support.h"

namespace ambon::ui {

TalkPickerWidget::TalkPickerWidget(TalkPicker& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = TalkPicker;

    // Both talk lists share one place; the mode shows one of them. Ten columns of
    // twenty show all two hundred talks at once.
    list_ = new QListWidget(this);
    // This list picks a single talk; setList_ below allows several at once.
    setControlId(list_, C::SingleList);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    setUpColumnList(list_, C::kColumnWidth, 10, 20);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        auto rows = selectedRows(list_);
        // As in the other pickers, an empty selection is not passed to the model, but settle still
        // runs.
        if (!rows.empty()) model_.selectRow(rows.front());
        settle();
    });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        model_.doubleClickRow(list_->row(item));
        settle();
    });
    // The tracker reports the row under the pointer to hovered, which treats a negative row as the
    // pointer leaving.
    listHover_ = new HoverTracker(list_, [this](int row) { hovered(row); });

    setList_ = new QListWidget(this);
    setControlId(setList_, C::SetList);
    setList_->setSelectionMode(QAbstractItemView::MultiSelection);
    setUpColumnList(setList_, C::kColumnWidth, 10, 20);
    connect(setList_, &QListWidget::itemSelectionChanged, this, [this] {
        // The whole selection goes to the model as a list of row indexes.
        model_.setSetSelection(selectedRows(setList_));
        settle();
    });
    // Both lists report to the same hovered, so the details follow the pointer in either list.
    setListHover_ = new HoverTracker(setList_, [this](int row) { hovered(row); });

    // The details of the talk under the pointer, or of the chosen talk.
    auto* details = new QFrame(this);
    details->setFrameShape(QFrame::StyledPanel);
    details->setFrameShadow(QFrame::Sunken);
    title_ = new QLabel(details);
    setControlId(title_, C::Title);
    lastWeek_ = new QLabel(details);
    setControlId(lastWeek_, C::LastWeek);
    lastSpeaker_ = new QLabel(details);
    setControlId(lastSpeaker_, C::LastSpeaker);
    priority_ = new QLabel(details);
    setControlId(priority_, C::Priority);
    // One text line plus 2 pixels, so each label keeps its row when it is empty.
    const int line = title_->fontMetrics().height() + 2;
    for (QLabel* label : {title_, lastWeek_, lastSpeaker_, priority_}) {
        label->setMinimumHeight(line);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    // The minimum widths come from sample texts, so the week and priority columns do not narrow as
    // their contents change.
    lastWeek_->setMinimumWidth(
        lastWeek_->fontMetrics().horizontalAdvance(QStringLiteral("Laatste:  Mmm 00, 0000")));
    priority_->setMinimumWidth(
        priority_->fontMetrics().horizontalAdvance(QStringLiteral("Medium Priority")));
    auto* detailLayout = new QGridLayout(details);
    // The title spans all three columns on row 0; row 1 holds the other three labels, and column 1
    // takes the spare width so the priority stays at the right edge.
    detailLayout->addWidget(title_, 0, 0, 1, 3);
    detailLayout->addWidget(lastWeek_, 1, 0);
    detailLayout->addWidget(lastSpeaker_, 1, 1);
    detailLayout->addWidget(priority_, 1, 2, Qt::AlignRight);
    detailLayout->setColumnStretch(1, 1);

    topics_ = new QListWidget(this);
    setControlId(topics_, C::Topics);
    topics_->setSelectionMode(QAbstractItemView::SingleSelection);
    // currentRowChanged also fires for changes made from code, and gives -1 when the list has no
    // current row.
    connect(topics_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.chooseTopic(row);
        settle();
    });
    recency_ = new QListWidget(this);
    setControlId(recency_, C::Recency);
    recency_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(recency_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.chooseRecency(row);
        settle();
    });
    // A fixed height of exactly kRecencyRows lines; e.g. four rows of 18 px with a 1 px frame give
    // 72 + 2 + 4 = 78 px.
    const int rowHeight = recency_->fontMetrics().height() + 2;
    recency_->setFixedHeight(rowHeight * C::kRecencyRows + 2 * recency_->frameWidth() + 4);
    // The side width is the longest recency text plus a scrollbar and 16 pixels; the topics list
    // starts from this width too.
    const int sideWidth =
        recency_->fontMetrics().horizontalAdvance(QStringLiteral("Niet in de laatste 18 maanden")) +
        recency_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    recency_->setMinimumWidth(sideWidth);
    // Wide enough for the longest topic name, so no name is cut off.
    int topicsWidth = sideWidth;
    // Only the topic names in the view taken here, at construction, are measured.
    for (const auto& name : model.view().topics.rows)
        topicsWidth = std::max(topicsWidth,
                               topics_->fontMetrics().horizontalAdvance(qs(name)) +
                                   topics_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    topics_->setMinimumWidth(topicsWidth);
    // The list is already wide enough for every measured name, so the horizontal scrollbar is
    // turned off.
    topics_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    limit_ = new QCheckBox(this);
    setControlId(limit_, C::Limit);
    // toggled also fires when the box is checked from code.
    connect(limit_, &QCheckBox::toggled, this, [this](bool on) {
        model_.setLimit(on);
        settle();
    });

    history_ = new QPushButton(this);
    setControlId(history_, C::History);
    history_->setAutoDefault(false);
    bind(history_, [this] { model_.pressHistory(); });
    // The buttons keep their place while the history button comes and goes.
    auto policy = history_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    history_->setSizePolicy(policy);
    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    ok_->setDefault(true);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, C::Cancel);
    cancel_->setAutoDefault(false);
    bind(cancel_, [this] { model_.cancel(); });

    auto* lists = new QGridLayout;
    lists->addWidget(list_, 0, 0);
    lists->addWidget(setList_, 0, 0);

    auto* left = new QVBoxLayout;
    left->addLayout(lists, 1);
    left->addWidget(details);

    auto* side = new QVBoxLayout;
    side->addWidget(topics_, 1);
    side->addWidget(recency_);
    side->addWidget(limit_);

    // The talk lists and details take the spare width; the side column keeps its minimum.
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(side);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(history_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    setTabOrder(list_, setList_);
    setTabOrder(setList_, topics_);
    setTabOrder(topics_, recency_);
    setTabOrder(recency_, limit_);
    setTabOrder(limit_, history_);
    setTabOrder(history_, ok_);
    setTabOrder(ok_, cancel_);
    // settle runs once here, after every control and handler exists.
    settle();
}

// The destructor body runs before the QWidget base deletes the child lists, so deleting the
// trackers here removes them first.
TalkPickerWidget::~TalkPickerWidget() {
    // The lists' viewports still send events while the lists are torn down; the
    // trackers must not see them.
    delete listHover_;
    delete setListHover_;
}

// A row of zero or more is the talk under the pointer; a negative row means the pointer left the
// list, and hoverLeave is called instead.
void TalkPickerWidget::hovered(int row) {
    if (row >= 0)
        model_.hoverRow(row);
    else
        model_.hoverLeave();
    settle();
}

// Takes one view snapshot and writes each part onto its control, the detail labels included.
void TalkPickerWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    apply(list_, v.list);
    apply(setList_, v.setList);
    apply(topics_, v.topics);
    apply(recency_, v.recency);
    apply(limit_, v.limit);
    apply(title_, v.title);
    apply(lastWeek_, v.lastWeek);
    apply(lastSpeaker_, v.lastSpeaker);
    apply(priority_, v.priority);
    apply(history_, v.history);
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
}

}  // namespace ambon::ui
