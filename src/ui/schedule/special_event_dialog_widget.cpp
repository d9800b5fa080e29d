// The event editor: renders the model and forwards every action to it.
#include "ui/schedule/special_event_dialog_widget.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "ui/schedule/picker_support.h"

namespace ambon::ui {

// Makes one kind's radio button; the kind code is captured by value, so each button tells
// chooseKind its own kind.
QRadioButton* SpecialEventDialogWidget::makeKind(int id, std::uint16_t kind) {
    auto* b = new QRadioButton(this);
    setControlId(b, id);
    bind(b, [this, kind] { model_.chooseKind(kind); });
    return b;
}

// One helper serves all three boxes: set is the model's setter to call with the new state. The
// boxes are parented to allowGroup_, so the group must exist before this is called.
QCheckBox* SpecialEventDialogWidget::makeAllow(int id, void (SpecialEventDialog::*set)(bool)) {
    auto* box = new QCheckBox(allowGroup_);
    setControlId(box, id);
    // toggled fires for changes made from code as well as for clicks by the user.
    connect(box, &QCheckBox::toggled, this, [this, set](bool on) {
        (model_.*set)(on);
        settle();
    });
    return box;
}

SpecialEventDialogWidget::SpecialEventDialogWidget(SpecialEventDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = SpecialEventDialog;

    weeks_ = new QComboBox(this);
    setControlId(weeks_, C::Week);
    // The drop-down shows up to twenty weeks before it scrolls.
    weeks_->setMaxVisibleItems(20);
    // Wide enough for the prompt text plus three line heights of room.
    weeks_->setMinimumWidth(
        weeks_->fontMetrics().horizontalAdvance(QStringLiteral("Selecteer Week")) +
        fontMetrics().height() * 3);
    // currentIndexChanged fires for index changes made from code as well as for those made by the
    // user.
    connect(weeks_, &QComboBox::currentIndexChanged, this, [this](int entry) {
        model_.selectWeek(entry);
        settle();
    });

    assembly_ = makeKind(C::Assembly, WeekRecord::kAssembly);
    circuitVisit_ = makeKind(C::CircuitVisit, WeekRecord::kCircuitVisit);
    other_ = makeKind(C::Other, WeekRecord::kOtherEvent);
    // One kind at a time, and the arrow keys move between them.
    auto* kinds = new QButtonGroup(this);
    for (QRadioButton* b : {assembly_, circuitVisit_, other_}) kinds->addButton(b);

    whoLabel_ = new QLabel(this);
    setControlId(whoLabel_, C::WhoLabel);
    who_ = new QLineEdit(this);
    setControlId(who_, C::Who);
    // The model's limit caps typed and pasted input alike.
    who_->setMaxLength(static_cast<int>(C::kWhoLimit));
    // The label's mnemonic moves focus to the name field.
    whoLabel_->setBuddy(who_);
    // textEdited fires only for the user's own typing, not for setText in setEdit, so rendering
    // does not send the text back to the model.
    connect(who_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setWho(ss(text)); });

    titleLabel_ = new QLabel(this);
    setControlId(titleLabel_, C::TitleLabel);
    title_ = new QLineEdit(this);
    setControlId(title_, C::Title);
    title_->setMaxLength(static_cast<int>(C::kTitleLimit));
    // 240 dialog units wide, converted for this field's font.
    title_->setMinimumWidth(dialogUnitsToPixels(title_, 240));
    titleLabel_->setBuddy(title_);
    connect(title_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setTitle(ss(text)); });

    allowGroup_ = new QGroupBox(this);
    setControlId(allowGroup_, C::AllowGroup);
    allowChairman_ = makeAllow(C::AllowChairman, &SpecialEventDialog::setAllowChairman);
    allowHospitality_ = makeAllow(C::AllowHospitality, &SpecialEventDialog::setAllowHospitality);
    allowReader_ = makeAllow(C::AllowReader, &SpecialEventDialog::setAllowReader);
    auto* allowLayout = new QVBoxLayout(allowGroup_);
    allowLayout->addWidget(allowChairman_);
    allowLayout->addWidget(allowHospitality_);
    allowLayout->addWidget(allowReader_);
    allowLayout->addStretch(1);
    // The group and the reader's box come and go with the kind; their place stays.
    for (QWidget* w :
         {static_cast<QWidget*>(allowGroup_), static_cast<QWidget*>(allowChairman_),
          static_cast<QWidget*>(allowHospitality_), static_cast<QWidget*>(allowReader_)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    // Enter presses OK; Cancel has autoDefault off, so focusing it does not take Enter away.
    ok_->setDefault(true);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, C::Cancel);
    cancel_->setAutoDefault(false);
    bind(cancel_, [this] { model_.cancel(); });

    auto* kindColumn = new QVBoxLayout;
    kindColumn->addWidget(weeks_);
    kindColumn->addSpacing(fontMetrics().height() / 2);
    kindColumn->addWidget(assembly_);
    kindColumn->addWidget(circuitVisit_);
    kindColumn->addWidget(other_);
    kindColumn->addStretch(1);
    auto* top = new QHBoxLayout;
    // The kind column takes the spare width, and the group keeps its natural width on the right.
    top->addLayout(kindColumn, 1);
    top->addWidget(allowGroup_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(whoLabel_);
    layout->addWidget(who_);
    layout->addWidget(titleLabel_);
    layout->addWidget(title_);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // The window cannot be resized below the layout's minimum size.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    setTabOrder(weeks_, assembly_);
    setTabOrder(assembly_, allowChairman_);
    setTabOrder(allowChairman_, allowHospitality_);
    setTabOrder(allowHospitality_, allowReader_);
    setTabOrder(allowReader_, who_);
    setTabOrder(who_, title_);
    setTabOrder(title_, ok_);
    setTabOrder(ok_, cancel_);
    settle();
}

// Writes the model's text into an edit only when it differs, with the edit's signals blocked while
// it does. E.g. the user types "abc": setWho stores it, the view returns "abc", the texts match
// and the cursor stays put; if the view held another text, it would replace the field.
void SpecialEventDialogWidget::setEdit(QLineEdit* edit, const ControlView& view) {
    // Only text the user did not just type is put back, so the cursor stays.
    if (edit->text() != qs(view.text)) {
        QSignalBlocker block(edit);
        edit->setText(qs(view.text));
    }
    // Visibility and enabled state are applied on every call, whether or not the text changed.
    edit->setVisible(view.visible);
    edit->setEnabled(view.enabled);
}

// Takes one view snapshot and writes it onto the controls; the two edits go through setEdit so the
// user's typing is not disturbed.
void SpecialEventDialogWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    apply(assembly_, v.assembly);
    apply(circuitVisit_, v.circuitVisit);
    apply(other_, v.other);
    applyCombo(weeks_, v.weeks);
    apply(whoLabel_, v.whoLabel);
    setEdit(who_, v.who);
    apply(titleLabel_, v.titleLabel);
    setEdit(title_, v.title);
    // The group box is set by hand: only its title and its visibility come from the view.
    allowGroup_->setTitle(qs(v.allowGroup.text));
    allowGroup_->setVisible(v.allowGroup.visible);
    apply(allowChairman_, v.allowChairman);
    apply(allowHospitality_, v.allowHospitality);
    apply(allowReader_, v.allowReader);
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
}

}  // namespace ambon::ui
