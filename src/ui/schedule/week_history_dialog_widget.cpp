// The week history editor: renders the model and forwards every action to it.
#include "ui/schedule/week_history_dialog_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/schedule/picker_support.h"

namespace ambon::ui {

// Creates a push button owned by the dialog, tags it with the model's control id and binds its
// action. Auto-default is turned off so that a button that has focus does not take the Enter key
// away from OK, which is made the default below.
QPushButton* WeekHistoryDialogWidget::makeButton(int id, std::function<void()> action) {
    auto* b = new QPushButton(this);
    setControlId(b, id);
    b->setAutoDefault(false);
    bind(b, std::move(action));
    return b;
}

// Builds every control and wires each user action to the model, always followed by settle(). It
// then lays the controls out, fixes the tab order and calls settle() once, so the first display
// already matches the model.
WeekHistoryDialogWidget::WeekHistoryDialogWidget(WeekHistoryDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = WeekHistoryDialog;

    weeks_ = new QComboBox(this);
    setControlId(weeks_, C::Weeks);
    // The pop-up lists up to 20 weeks before it scrolls.
    weeks_->setMaxVisibleItems(20);
    // Arrow keys, the wheel and the pop-up all land here; render() blocks the signal.
    connect(weeks_, &QComboBox::currentIndexChanged, this, [this](int position) {
        model_.selectWeek(position);
        settle();
    });
    previous_ = makeButton(C::Previous, [this] { model_.pressPrevious(); });
    next_ = makeButton(C::Next, [this] { model_.pressNext(); });

    speaker_ = makeButton(C::Speaker, [this] { model_.pressSpeaker(); });
    talk_ = makeButton(C::Talk, [this] { model_.pressTalk(); });
    chairman_ = makeButton(C::Chairman, [this] { model_.pressChairman(); });
    reader_ = makeButton(C::Reader, [this] { model_.pressReader(); });
    hospitality_ = makeButton(C::Hospitality, [this] { model_.pressHospitality(); });

    slotsFrame_ = new QGroupBox(this);
    slots_ = new QListWidget(slotsFrame_);
    setControlId(slots_, C::Slots);
    slots_->setSelectionMode(QAbstractItemView::SingleSelection);
    slots_->setUniformItemSizes(true);
    // A row of -1 (no current item) reaches the model unchanged, just like a real row.
    connect(slots_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectSlot(row);
        settle();
    });

    // The spin: up moves the selection towards the first slot, down towards the last.
    spin_ = new QWidget(slotsFrame_);
    setControlId(spin_, C::Spin);
    spinUp_ = new QToolButton(spin_);
    spinUp_->setArrowType(Qt::UpArrow);
    spinDown_ = new QToolButton(spin_);
    spinDown_->setArrowType(Qt::DownArrow);
    // Auto-repeat keeps stepping while an arrow is held down. NoFocus keeps focus on the slot list
    // when an arrow is clicked, which is also why the arrows are left out of the tab order.
    for (QToolButton* arrow : {spinUp_, spinDown_}) {
        arrow->setObjectName(arrow == spinUp_ ? QStringLiteral("up") : QStringLiteral("down"));
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    connect(spinUp_, &QToolButton::clicked, this, [this] {
        // -1 steps towards the first slot and +1 towards the last, matching the arrow drawn on
        // each button.
        model_.stepSpin(-1);
        settle();
    });
    connect(spinDown_, &QToolButton::clicked, this, [this] {
        model_.stepSpin(1);
        settle();
    });
    auto* spinLayout = new QVBoxLayout(spin_);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    spinLayout->addWidget(spinUp_);
    spinLayout->addWidget(spinDown_);
    spinLayout->addStretch(1);

    add_ = makeButton(C::Add, [this] { model_.pressAdd(); });
    replace_ = makeButton(C::Replace, [this] { model_.pressReplace(); });
    remove_ = makeButton(C::Remove, [this] { model_.pressRemove(); });
    slotTalk_ = makeButton(C::SlotTalk, [this] { model_.pressSlotTalk(); });
    slotCongregation_ = makeButton(C::SlotCongregation, [this] { model_.pressSlotCongregation(); });

    clear_ = makeButton(C::Clear, [this] { model_.pressClear(); });
    ok_ = makeButton(C::Ok, [this] { model_.ok(); });
    ok_->setDefault(true);
    cancel_ = makeButton(C::Cancel, [this] { model_.cancel(); });

    // Room for a long talk title on the buttons; six names fit the list without scrolling.
    const int line = fontMetrics().height();
    // Widths are given in dialog units, so they scale with the dialog's font rather than being
    // fixed pixels.
    const int wide = dialogUnitsToPixels(this, 260);
    speaker_->setMinimumWidth(wide);
    slots_->setMinimumWidth(dialogUnitsToPixels(this, 130));
    // Six text lines, both frame borders and 8 pixels of slack. With a 16-pixel line and a 1-pixel
    // frame: 96 + 2 + 8 = 106 pixels.
    slots_->setFixedHeight(line * 6 + 2 * slots_->frameWidth() + 8);
    // The width of the sample date text plus three line heights, which leaves room for the
    // drop-down arrow.
    weeks_->setMinimumWidth(
        weeks_->fontMetrics().horizontalAdvance(QStringLiteral("Mmm 00, 0000")) + line * 3);

    auto* weekRow = new QHBoxLayout;
    weekRow->addWidget(previous_);
    weekRow->addWidget(weeks_, 1);
    weekRow->addWidget(next_);

    auto* slotButtons = new QVBoxLayout;
    slotButtons->addWidget(add_);
    slotButtons->addWidget(replace_);
    slotButtons->addWidget(remove_);
    slotButtons->addStretch(1);
    auto* slotRow = new QHBoxLayout;
    slotRow->addWidget(slots_, 1);
    slotRow->addWidget(spin_);
    slotRow->addLayout(slotButtons);
    auto* frameLayout = new QVBoxLayout(slotsFrame_);
    frameLayout->addLayout(slotRow);
    frameLayout->addWidget(slotTalk_);
    frameLayout->addWidget(slotCongregation_);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(clear_);
    bottom->addStretch(1);
    bottom->addWidget(ok_);
    bottom->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(weekRow);
    layout->addSpacing(line / 2);
    // The five plan buttons are stacked in a fixed order; the same order is repeated in the tab
    // chain below.
    for (QPushButton* b : {speaker_, talk_, chairman_, reader_, hospitality_}) layout->addWidget(b);
    layout->addSpacing(line / 2);
    layout->addWidget(slotsFrame_);
    layout->addStretch(1);
    layout->addLayout(bottom);
    // Controls that come and go with the week keep their place, so nothing jumps while
    // the user walks through the weeks.
    for (QWidget* w : std::initializer_list<QWidget*>{spin_, replace_, remove_, slotTalk_,
                                                      slotCongregation_, clear_}) {
        // Retaining the size means a hidden control still takes its room in the layout.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    // The window follows what is shown (reader and hospitality come and go with the
    // settings only, but the slot buttons with every week).
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // Tab order follows the screen from top to bottom: the week row, the plan buttons, the slot
    // group, then the bottom row.
    setTabOrder(previous_, weeks_);
    setTabOrder(weeks_, next_);
    setTabOrder(next_, speaker_);
    setTabOrder(speaker_, talk_);
    setTabOrder(talk_, chairman_);
    setTabOrder(chairman_, reader_);
    setTabOrder(reader_, hospitality_);
    setTabOrder(hospitality_, slots_);
    setTabOrder(slots_, add_);
    setTabOrder(add_, replace_);
    setTabOrder(replace_, remove_);
    setTabOrder(remove_, slotTalk_);
    setTabOrder(slotTalk_, slotCongregation_);
    setTabOrder(slotCongregation_, clear_);
    setTabOrder(clear_, ok_);
    setTabOrder(ok_, cancel_);
    // Called last, once every control exists, because render() touches all of them.
    settle();
}

// Takes one snapshot of the model's view and pushes it into every control. The enabled state of
// the spin arrows is not part of that view; it is worked out here from the slot list.
void WeekHistoryDialogWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    applyCombo(weeks_, v.weeks);
    apply(previous_, v.previous);
    apply(next_, v.next);
    apply(speaker_, v.speaker);
    apply(talk_, v.talk);
    apply(chairman_, v.chairman);
    apply(reader_, v.reader);
    apply(hospitality_, v.hospitality);
    slotsFrame_->setTitle(qs(v.slotsFrame));
    apply(slots_, v.slotList);
    spin_->setVisible(v.spin.visible);
    // Read after apply(slots_, ...) has filled the list, so count() already reflects the new
    // slots.
    const int row = v.slotList.current();
    spinUp_->setEnabled(row > 0);
    // Example: with 4 slots and current row 3, up is enabled (3 > 0) and down is disabled (4 < 4
    // is false). With row -1 both arrows are disabled.
    spinDown_->setEnabled(row >= 0 && row + 1 < slots_->count());
    apply(add_, v.add);
    apply(replace_, v.replace);
    apply(remove_, v.remove);
    apply(slotTalk_, v.slotTalk);
    apply(slotCongregation_, v.slotCongregation);
    apply(clear_, v.clear);
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
}

}  // namespace ambon::ui
