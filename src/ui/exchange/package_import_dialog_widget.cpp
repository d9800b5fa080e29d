// The package import screen: renders the model and forwards every action to it.
#include "ui/exchange/package_import_dialog_widget.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ambon::ui {

namespace {

// The texts carry their own line breaks; without word wrap every label asks for the room
// its lines need, so the layout never squeezes it over its neighbours.
QLabel* textLabel(QWidget* parent, int id) {
    // The label's text is set later by apply in render, from the model's view.
    auto* label = new QLabel(parent);
    setControlId(label, id);
    return label;
}

}  // namespace

PackageImportDialogWidget::PackageImportDialogWidget(PackageImportDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = PackageImportDialog;

    // The group titles and form labels are fixed here. All other texts come from the view.
    auto* congGroup = new QGroupBox(QStringLiteral("Gemeente"), this);
    name_ = new QLineEdit(congGroup);
    setControlId(name_, C::Name);
    // The field takes no more characters than the model's name length.
    name_->setMaxLength(static_cast<int>(C::kNameLength));
    // settle runs after each keystroke, so the circuit and exists notes follow the name as it is
    // typed.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        model_.setName(ss(text));
        settle();
    });
    circuit_ = new QPushButton(congGroup);
    setControlId(circuit_, C::Circuit);
    // With auto-default off, Enter presses OK and not the circuit button.
    circuit_->setAutoDefault(false);
    bind(circuit_, [this] { model_.pressCircuit(); });
    circuitMissing_ = textLabel(congGroup, C::CircuitMissing);
    exists_ = textLabel(congGroup, C::Exists);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Naam:"), name_);
    form->addRow(QStringLiteral("Kring:"), circuit_);
    auto* congLayout = new QVBoxLayout(congGroup);
    congLayout->addLayout(form);
    congLayout->addWidget(circuitMissing_);
    congLayout->addWidget(exists_);

    auto* brothersGroup = new QGroupBox(QStringLiteral("Broeders"), this);
    brothers_ = new QListWidget(brothersGroup);
    setControlId(brothers_, C::Brothers);
    // In MultiSelection a click toggles an item without Ctrl, so several brothers can be picked
    // one by one.
    brothers_->setSelectionMode(QAbstractItemView::MultiSelection);
    brothers_->setUniformItemSizes(true);
    brothers_->setMinimumHeight(fontMetrics().height() * 10);
    // Each selection change passes the selected rows to the model. The counts and notes are then
    // rendered again.
    connect(brothers_, &QListWidget::itemSelectionChanged, this, [this] {
        model_.selectRows(selectedRows(brothers_));
        settle();
    });
    selectedCount_ = textLabel(brothersGroup, C::SelectedCount);
    duplicates_ = textLabel(brothersGroup, C::Duplicates);
    newCount_ = textLabel(brothersGroup, C::NewCount);
    clickOk_ = textLabel(brothersGroup, C::ClickOk);
    auto* brothersLayout = new QVBoxLayout(brothersGroup);
    brothersLayout->addWidget(brothers_, 1);
    for (auto* l : {selectedCount_, duplicates_, newCount_, clickOk_}) brothersLayout->addWidget(l);

    detachGroup_ = new QGroupBox(this);
    setControlId(detachGroup_, C::DetachGroup);
    detachCount_ = textLabel(detachGroup_, C::DetachCount);
    detached_ = new QListWidget(detachGroup_);
    setControlId(detached_, C::Detached);
    // NoSelection makes the list display-only.
    detached_->setSelectionMode(QAbstractItemView::NoSelection);
    detached_->setMinimumHeight(fontMetrics().height() * 4);
    auto* detachLayout = new QVBoxLayout(detachGroup_);
    detachLayout->addWidget(detachCount_);
    detachLayout->addWidget(detached_);

    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    ok_->setDefault(true);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, C::Cancel);
    cancel_->setAutoDefault(false);
    bind(cancel_, [this] { model_.cancel(); });
    // Here Cancel stands left of OK, and the tab order below ends with Cancel, then OK.
    auto* closing = new QHBoxLayout;
    closing->addStretch(1);
    closing->addWidget(cancel_);
    closing->addWidget(ok_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(congGroup);
    layout->addWidget(brothersGroup, 1);
    layout->addWidget(detachGroup_);
    layout->addLayout(closing);
    // The dialog cannot shrink below the layout's minimum, which changes when render hides the
    // detach group.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The minimum width is about 70 average characters in the dialog's font.
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);

    // Tab order follows the layout from top to bottom.
    setTabOrder(name_, circuit_);
    setTabOrder(circuit_, brothers_);
    setTabOrder(brothers_, detached_);
    setTabOrder(detached_, cancel_);
    setTabOrder(cancel_, ok_);
    // First render, before the dialog is shown.
    settle();
}

void PackageImportDialogWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    // Only a changed text is set, so typing keeps its cursor.
    if (name_->text() != qs(v.name.text)) name_->setText(qs(v.name.text));
    apply(circuit_, v.circuit);
    apply(circuitMissing_, v.circuitMissing);
    apply(exists_, v.exists);
    apply(brothers_, v.brothers);
    apply(selectedCount_, v.selectedCount);
    apply(duplicates_, v.duplicates);
    apply(newCount_, v.newCount);
    apply(clickOk_, v.clickOk);
    // Only the detach group's visibility comes from the view; the other two groups are always
    // shown.
    detachGroup_->setVisible(v.detachGroup.visible);
    apply(detachCount_, v.detachCount);
    apply(detached_, v.detached);
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
}

}  // namespace ambon::ui
