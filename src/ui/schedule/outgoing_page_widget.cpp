// The outgoing speakers page: renders the model and forwards every action to it.
#include "ui/schedule/outgoing_page_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

#include "ui/schedule/picker_support.h"
#include "ui/widget_support.h"

namespace ambon::ui {

namespace {

// With the size kept while hidden, the buttons the model shows and hides do not make the right
// column jump.
void keepPlaceWhenHidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

// A button for a text that may be long (a talk title, two names with their weeks): it
// asks for no more than a column's width and, when narrower than its text, shows the
// text shortened in the middle with the whole text as its tooltip.
class LongTextButton : public QPushButton {
public:
    // widestHint caps how wide the button asks to be; text beyond it is elided in paintEvent.
    LongTextButton(int widestHint, QWidget* parent) : QPushButton(parent), widest_(widestHint) {}

    // A 450-pixel text with widestHint 300 asks for 300; shorter texts keep their natural width.
    QSize sizeHint() const override {
        QSize size = QPushButton::sizeHint();
        size.setWidth(std::min(size.width(), widest_));
        return size;
    }
    QSize minimumSizeHint() const override {
        QSize size = QPushButton::minimumSizeHint();
        // The minimum is capped at half the hint, 150 in that example, so the layout can still
        // squeeze the button.
        size.setWidth(std::min(size.width(), widest_ / 2));
        return size;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The room is the style's content rectangle less 6 pixels, so the elided text keeps clear
        // of the edges.
        const int room =
            style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).width() - 6;
        option.text = fontMetrics().elidedText(text(), Qt::ElideMiddle, room);
        // The tooltip carries the full text only while it is shortened; otherwise it is cleared.
        setToolTip(option.text == text() ? QString() : text());
        painter.drawControl(QStyle::CE_PushButton, option);
    }

private:
    int widest_;
};

}  // namespace

QPushButton* CSchedWidget::makeButton(int id, std::function<void()> action, int widest) {
    // A positive widest picks the eliding button; zero gives a plain QPushButton.
    QPushButton* b = widest > 0 ? new LongTextButton(widest, this) : new QPushButton(this);
    setControlId(b, id);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, action = std::move(action)] { act(action); });
    return b;
}

// Every button and list action passes through here: the model acts, the page is drawn again, and
// then the model's focus request is honoured.
void CSchedWidget::act(const std::function<void()>& action) {
    action();
    render();
    // A focus id of 0 means no request; otherwise the child whose object name is the id in decimal
    // gets focus, and the request is cleared.
    if (int id = model_.focus()) {
        if (auto* w = findChild<QWidget*>(QString::number(id))) w->setFocus();
        model_.clearFocusRequest();
    }
}

CSchedWidget::CSchedWidget(CSched& model, QWidget* parent) : QWidget(parent), model_(model) {
    using C = CSched;
    // The right-hand column's width: the slot list with its buttons.
    const int column = dialogUnitsToPixels(this, 200);

    weeks_ = new QListWidget(this);
    setControlId(weeks_, C::Weeks);
    weeks_->setSelectionMode(QAbstractItemView::SingleSelection);
    weeks_->setUniformItemSizes(true);
    {
        // A long name with " (+...)" stays in its column instead of moving the
        // congregation one stop on.
        auto* delegate = new TabStopDelegate(weeks_);
        // Fixed columns keep the congregation at its stop even when the name before it runs long.
        delegate->setFixedColumns(true);
        delegate->setStretch(true);
        weeks_->setItemDelegate(delegate);
    }
    weeks_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Mouse and arrow keys both land here; render() blocks the signal.
    connect(weeks_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) act([this, row] { model_.selectRow(row); });
    });
    // Heading stops in dialog units, matching the tab stops of the week rows.
    headings_ = new TabHeadings(weeks_, {62, 95, 190}, this);

    date_ = new QLabel(this);
    setControlId(date_, C::Date);
    QFont bold = date_->font();
    bold.setBold(true);
    date_->setFont(bold);

    slots_ = new QListWidget(this);
    setControlId(slots_, C::Slots);
    slots_->setSelectionMode(QAbstractItemView::SingleSelection);
    slots_->setUniformItemSizes(true);
    connect(slots_, &QListWidget::currentRowChanged, this, [this](int entry) {
        if (entry >= 0) act([this, entry] { model_.selectSlot(entry); });
    });

    add_ = makeButton(C::Add, [this] { model_.pressAdd(); });
    replace_ = makeButton(C::Replace, [this] { model_.pressReplace(); });
    remove_ = makeButton(C::Remove, [this] { model_.pressRemove(); });
    slotTalk_ = makeButton(
        C::SlotTalk, [this] { model_.pressSlotTalk(); }, column);
    slotCongregation_ = makeButton(
        C::SlotCongregation, [this] { model_.pressSlotCongregation(); }, column);
    swap_ = makeButton(C::Swap, [this] { model_.pressSwap(); });
    doSwap_ = makeButton(
        C::DoSwap, [this] { model_.pressDoSwap(); }, column);
    swapPrompt_ = new QLabel(this);
    setControlId(swapPrompt_, C::SwapPrompt);
    swapPrompt_->setWordWrap(true);
    unavailableLegend_ = new QLabel(this);
    setControlId(unavailableLegend_, C::UnavailableLegend);
    availability_ = makeButton(
        C::Availability, [this] { model_.pressAvailability(); }, column);
    history_ = makeButton(
        C::History, [this] { model_.pressHistory(); }, column * 2 / 3);
    details_ = makeButton(C::Details, [this] { model_.pressDetails(); });
    conflict_ = new QLabel(this);
    setControlId(conflict_, C::Conflict);
    conflict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The week list is wide enough for a date, a talk number, a name with its "(+...)"
    // and a congregation; tall enough for most of the 26 weeks.
    const QFontMetrics metrics = weeks_->fontMetrics();
    const int line = fontMetrics().height();
    // 190 dialog units reach the last column; a long congregation name, the scroll bar and 16
    // pixels complete the width.
    weeks_->setMinimumWidth(dialogUnitsToPixels(weeks_, 190) +
                            metrics.horizontalAdvance(QStringLiteral("Gemeente Hoogeveen-Oost")) +
                            weeks_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    // Twenty rows are shown; the rest of the 26 weeks scroll.
    weeks_->setMinimumHeight(metrics.height() * 20);
    // Six speakers fit the slot list without scrolling.
    slots_->setFixedHeight(metrics.height() * 6 + 2 * slots_->frameWidth() + 8);
    slots_->setMinimumWidth(dialogUnitsToPixels(slots_, 130));
    swapPrompt_->setMinimumWidth(column);
    // Four lines kept for the conflict text so the column above it does not move.
    conflict_->setMinimumHeight(line * 4);

    // The legend and the availability button are not in this list, so when either is hidden it
    // gives up its room to the other.
    for (QWidget* w :
         std::initializer_list<QWidget*>{add_, replace_, remove_, slotTalk_, slotCongregation_,
                                         swap_, doSwap_, history_, details_})
        keepPlaceWhenHidden(w);

    auto* slotButtons = new QVBoxLayout;
    slotButtons->addWidget(add_);
    slotButtons->addWidget(replace_);
    slotButtons->addWidget(remove_);
    slotButtons->addStretch(1);
    auto* slotRow = new QHBoxLayout;
    slotRow->addWidget(slots_, 1);
    slotRow->addLayout(slotButtons);

    auto* swapRow = new QHBoxLayout;
    swapRow->addWidget(swap_);
    swapRow->addStretch(1);

    // The legend and the availability button share one place.
    auto* legendRow = new QHBoxLayout;
    legendRow->addWidget(unavailableLegend_);
    legendRow->addWidget(availability_);
    legendRow->addStretch(1);
    auto* historyRow = new QHBoxLayout;
    historyRow->addWidget(history_);
    historyRow->addStretch(1);
    historyRow->addWidget(details_);

    auto* right = new QVBoxLayout;
    right->addWidget(date_);
    right->addLayout(slotRow);
    right->addWidget(slotTalk_);
    right->addWidget(slotCongregation_);
    right->addSpacing(line / 2);
    right->addLayout(swapRow);
    right->addWidget(swapPrompt_);
    right->addWidget(doSwap_);
    right->addStretch(1);
    right->addLayout(legendRow);
    right->addLayout(historyRow);
    right->addWidget(conflict_);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(headings_);
    left->addWidget(weeks_, 1);

    auto* layout = new QHBoxLayout(this);
    // The week list gets three parts of the spare width for every two the right column gets.
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    // Both lists are filtered so that Enter presses a button instead of reaching the list.
    weeks_->installEventFilter(this);
    slots_->installEventFilter(this);
    weeks_->setToolTip(
        QStringLiteral("* voor een naam: niet beschikbaar in die week.\n"
                       "# voor een naam: heeft die week al een andere taak (schema conflict).\n"
                       "(+...): er gaan die week meer sprekers uit.\nEnter: Toevoegen."));
    setTabOrder(weeks_, slots_);
    setTabOrder(slots_, add_);
    setTabOrder(add_, replace_);
    setTabOrder(replace_, remove_);
    setTabOrder(remove_, slotTalk_);
    setTabOrder(slotTalk_, slotCongregation_);
    setTabOrder(slotCongregation_, swap_);
    setTabOrder(swap_, doSwap_);
    setTabOrder(doSwap_, availability_);
    setTabOrder(availability_, history_);
    setTabOrder(history_, details_);
    render();
}

bool CSchedWidget::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == weeks_ || watched == slots_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on the week list presses Add and on the slot list presses Replace, only if
            // that button is visible and enabled; the key is consumed either way.
            QPushButton* step = watched == weeks_ ? add_ : replace_;
            if (step->isVisible() && step->isEnabled()) step->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSchedWidget::render() {
    // One view snapshot feeds every control, so the page shows one consistent state of the model.
    const auto v = model_.view();
    headings_->setHeadings(v.headings);
    apply(weeks_, v.weeks);
    apply(date_, v.date);
    apply(slots_, v.slotList);
    apply(add_, v.add);
    apply(replace_, v.replace);
    apply(remove_, v.remove);
    apply(slotTalk_, v.slotTalk);
    apply(slotCongregation_, v.slotCongregation);
    apply(swap_, v.swap);
    apply(doSwap_, v.doSwap);
    apply(swapPrompt_, v.swapPrompt);
    apply(unavailableLegend_, v.unavailableLegend);
    apply(availability_, v.availability);
    apply(history_, v.history);
    apply(details_, v.details);
    apply(conflict_, v.conflict);
    assignMnemonics(window());
}

}  // namespace ambon::ui
