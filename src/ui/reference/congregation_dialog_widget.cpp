// One congregation: name and role buttons on top, the meeting schedule, hall address and
// telephones in their groups, the navigation and closing buttons at the bottom.
#include "ui/reference/congregation_dialog_widget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace ambon::ui {

namespace {

// Sets the text only when it differs. A render after each keystroke therefore does not move the
// caret or drop the selection the user is typing in. Visibility and enabled state follow the view
// every time.
void applyEdit(QLineEdit* edit, const ControlView& view) {
    if (edit->text() != qs(view.text)) edit->setText(qs(view.text));
    edit->setVisible(view.visible);
    edit->setEnabled(view.enabled);
}

}  // namespace

// The limit caps the typed length. Only textEdited is connected, which Qt emits for user edits and
// not for setText, so text that render puts back never loops into the model.
QLineEdit* CongregationDialogWidget::addEdit(int id, std::size_t limit) {
    auto* edit = new QLineEdit(this);
    setControlId(edit, id);
    edit->setMaxLength(static_cast<int>(limit));
    connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
        model_.setText(id, ss(text));
        settle();
    });
    return edit;
}

// With autoDefault off, Enter in an edit never presses whichever button last had focus. An empty
// action leaves the button unconnected.
QPushButton* CongregationDialogWidget::addButton(int id, std::function<void()> action) {
    auto* button = new QPushButton(this);
    setControlId(button, id);
    button->setAutoDefault(false);
    if (action) {
        connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
            action();
            settle();
        });
    }
    return button;
}

CongregationDialogWidget::CongregationDialogWidget(CongregationDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = CongregationDialog;
    // The view is read once here for labels and group titles; render does not update them later.
    const auto v = model.view();
    setWindowTitle(qs(v.caption));

    name_ = addEdit(C::Name, C::kNameEdit);
    // Read-only is set here and again in render, because the model may change it while the dialog
    // is open.
    name_->setReadOnly(v.nameReadOnly);
    timeEven_ = addEdit(C::TimeEven, C::kTimeEdit);
    timeOdd_ = addEdit(C::TimeOdd, C::kTimeEdit);
    address1_ = addEdit(C::Address1, C::kAddressEdit);
    address2_ = addEdit(C::Address2, C::kAddressEdit);
    phone1_ = addEdit(C::Phone1, C::kPhoneEdit);
    phone2_ = addEdit(C::Phone2, C::kPhoneEdit);
    // The time and telephone edits are at least sixteen zeros wide in their own font.
    for (auto* edit : {timeEven_, timeOdd_, phone1_, phone2_})
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(16, QChar('0'))));

    brothers_ = addButton(C::Brothers, [this] { model_.pressBrothers(); });
    talkCoordinator_ = addButton(C::TalkCoordinator,
                                 [this] { model_.pressRole(CongregationDialog::TalkCoordinator); });
    elderCoordinator_ = addButton(
        C::ElderCoordinator, [this] { model_.pressRole(CongregationDialog::ElderCoordinator); });
    secretary_ =
        addButton(C::Secretary, [this] { model_.pressRole(CongregationDialog::Secretary); });
    map_ = addButton(C::Map, [this] { model_.pressMap(); });

    circuit_ = addButton(C::Circuit, [this] { model_.pressCircuit(); });
    // The day buttons are built by hand because pressDay takes the control id, which tells the
    // even day from the odd one.
    dayEven_ = new QPushButton(this);
    dayOdd_ = new QPushButton(this);
    setControlId(dayEven_, C::DayEven);
    setControlId(dayOdd_, C::DayOdd);
    for (auto [button, id] :
         {std::pair{dayEven_, int(C::DayEven)}, std::pair{dayOdd_, int(C::DayOdd)}}) {
        button->setAutoDefault(false);
        // Wide enough for "Wednesday" plus 24 pixels, so a long day name is not cut off.
        button->setMinimumWidth(
            button->fontMetrics().horizontalAdvance(QStringLiteral("Wednesday")) + 24);
        connect(button, &QPushButton::clicked, this, [this, id] {
            model_.pressDay(id);
            settle();
        });
    }
    delete_ = addButton(C::Delete, [this] { model_.pressDelete(); });
    cancel_ = addButton(C::Cancel, [this] { model_.cancel(); });
    previous_ = addButton(C::Previous, [this] { model_.previous(); });
    next_ = addButton(C::Next, [this] { model_.next(); });
    apply_ = addButton(C::Apply, [this] { model_.apply(); });
    ok_ = addButton(C::Ok, [this] { model_.ok(); });
    // Every other button has autoDefault off, so Enter anywhere in the dialog presses OK.
    ok_->setDefault(true);

    // Name and the buttons that belong to the congregation as a whole.
    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(qs(v.nameLabel), this);
    // The buddy lets the label's mnemonic move focus to the name edit.
    nameLabel->setBuddy(name_);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(name_, 1);

    auto* roles = new QVBoxLayout;
    auto* topButtons = new QHBoxLayout;
    topButtons->addWidget(brothers_);
    topButtons->addWidget(circuit_, 1);
    roles->addLayout(topButtons);
    roles->addWidget(elderCoordinator_);
    roles->addWidget(talkCoordinator_);
    roles->addWidget(secretary_);

    auto* meeting = new QGroupBox(qs(v.meetingGroup), this);
    auto* meetingLayout = new QGridLayout(meeting);
    meetingLayout->addWidget(new QLabel(qs(v.evenLabel), meeting), 0, 0);
    meetingLayout->addWidget(dayEven_, 0, 1);
    auto* evenTime = new QLabel(qs(v.timeLabel), meeting);
    evenTime->setBuddy(timeEven_);
    meetingLayout->addWidget(evenTime, 0, 2);
    meetingLayout->addWidget(timeEven_, 0, 3);
    meetingLayout->addWidget(new QLabel(qs(v.oddLabel), meeting), 1, 0);
    meetingLayout->addWidget(dayOdd_, 1, 1);
    auto* oddTime = new QLabel(qs(v.timeLabel), meeting);
    oddTime->setBuddy(timeOdd_);
    meetingLayout->addWidget(oddTime, 1, 2);
    meetingLayout->addWidget(timeOdd_, 1, 3);
    // Extra width goes to the time column only.
    meetingLayout->setColumnStretch(3, 1);

    auto* address = new QGroupBox(qs(v.addressGroup), this);
    auto* addressLayout = new QVBoxLayout(address);
    addressLayout->addWidget(address1_);
    addressLayout->addWidget(address2_);

    auto* phones = new QGroupBox(qs(v.phoneGroup), this);
    auto* phoneLayout = new QVBoxLayout(phones);
    phoneLayout->addWidget(phone1_);
    phoneLayout->addWidget(phone2_);

    auto* groups = new QGridLayout;
    groups->addWidget(meeting, 0, 0);
    groups->addWidget(phones, 0, 1);
    // The address group spans both columns under the meeting and telephone groups; column 0 gets
    // twice the spare width that column 1 gets.
    groups->addWidget(address, 1, 0, 1, 2);
    groups->setColumnStretch(0, 2);
    groups->setColumnStretch(1, 1);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(map_);
    bottom->addWidget(delete_);
    bottom->addStretch(1);
    bottom->addWidget(previous_);
    bottom->addWidget(next_);
    bottom->addSpacing(12);
    bottom->addWidget(apply_);
    bottom->addWidget(cancel_);
    bottom->addWidget(ok_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(roles);
    layout->addLayout(groups);
    // What hidden buttons leave free gathers here, above the closing buttons.
    layout->addStretch(1);
    layout->addLayout(bottom);

    QWidget* order[] = {
        name_,     brothers_, circuit_, elderCoordinator_, talkCoordinator_, secretary_,
        dayEven_,  timeEven_, dayOdd_,  timeOdd_,          phone1_,          phone2_,
        address1_, address2_, map_,     delete_,           previous_,        next_,
        apply_,    cancel_,   ok_};
    // Chains focus pairwise, first to last, so Tab follows the order of the array.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    settle();
    // This runs after settle, so it measures the controls in the state settle leaves them.
    reserveRoom();
}

void CongregationDialogWidget::reserveRoom() {
    // Buttons come and go with the congregation shown and with what is typed ("Toepassen"
    // appears with the name). The window takes the room of all of them from the start, so
    // that it never grows while open and no button slides under the pointer: a click
    // meant for "OK" must never land on "Annuleren".
    QWidget* const changing[] = {brothers_,  circuit_, elderCoordinator_, talkCoordinator_,
                                 secretary_, map_,     delete_,           previous_,
                                 next_,      apply_};
    // Switches, for every changing button, whether a hidden button still takes its place in the
    // layout.
    auto retain = [&](bool on) {
        for (QWidget* w : changing) {
            QSizePolicy policy = w->sizePolicy();
            policy.setRetainSizeWhenHidden(on);
            w->setSizePolicy(policy);
        }
    };
    retain(true);
    // activate recomputes the layout now, so minimumSize includes the hidden buttons that were
    // just made to count.
    layout()->activate();
    const QSize all = layout()->minimumSize();
    // With retention off again, hidden buttons give up their space to the stretch, while the
    // window keeps the minimum measured with all of them present.
    retain(false);
    setMinimumSize(all);
    // Opens at the larger of the reserved size and the size hint, in each direction.
    resize(all.expandedTo(sizeHint()));
}

// Copies every control's state from the view: the edits through applyEdit, everything else through
// apply.
void CongregationDialogWidget::render() {
    const auto v = model_.view();
    applyEdit(name_, v.name);
    name_->setReadOnly(v.nameReadOnly);
    applyEdit(timeEven_, v.timeEven);
    applyEdit(timeOdd_, v.timeOdd);
    applyEdit(address1_, v.address1);
    applyEdit(address2_, v.address2);
    applyEdit(phone1_, v.phone1);
    applyEdit(phone2_, v.phone2);
    apply(brothers_, v.brothers);
    apply(talkCoordinator_, v.talkCoordinator);
    apply(elderCoordinator_, v.elderCoordinator);
    apply(secretary_, v.secretary);
    apply(circuit_, v.circuit);
    apply(dayEven_, v.dayEven);
    apply(dayOdd_, v.dayOdd);
    apply(map_, v.map);
    apply(delete_, v.del);
    apply(cancel_, v.cancel);
    apply(previous_, v.previous);
    apply(next_, v.next);
    apply(ok_, v.ok);
    apply(apply_, v.apply);
    // A longer text (a coordinator's name) may need more room than was reserved.
    if (layout() != nullptr) {
        const QSize need = layout()->minimumSize();
        // The minimum only grows, one dimension at a time. For example, a minimum of 400×300 with
        // a need of 450×280 becomes 450×300.
        if (need.width() > minimumWidth() || need.height() > minimumHeight())
            setMinimumSize(minimumSize().expandedTo(need));
    }
}

}  // namespace ambon::ui
