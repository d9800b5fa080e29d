// The automatic backup screen: renders the model and forwards every action to it.
#include "ui/exchange/auto_backup_dialog_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ambon::ui {

// Each control gets its identifier from the model's enumeration. Texts and states arrive only
// through render, which the settle at the end triggers.
AutoBackupDialogWidget::AutoBackupDialogWidget(AutoBackupDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = AutoBackupDialog;
    enabled_ = new QCheckBox(this);
    setControlId(enabled_, C::Enabled);
    // clicked fires only on user action, not when render sets the check state, so rendering never
    // calls back into the model.
    connect(enabled_, &QCheckBox::clicked, this, [this](bool on) {
        model_.setEnabled(on);
        settle();
    });
    folderLabel_ = new QLabel(this);
    folder_ = new QLabel(this);
    setControlId(folder_, C::Folder);
    // Selectable so the folder path can be copied.
    folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    browse_ = new QPushButton(this);
    setControlId(browse_, C::Browse);
    bind(browse_, [this] { model_.pressBrowse(); });
    explanation_ = new QLabel(this);
    explanation_->setWordWrap(true);
    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, C::Cancel);
    bind(cancel_, [this] { model_.cancel(); });

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel_);
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(enabled_);
    layout->addLayout(folderRow);
    layout->addWidget(explanation_);
    layout->addLayout(buttons);
    ok_->setDefault(true);
    // The minimum width is about 70 'x' characters in the dialog's font.
    setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('x')) * 70);
    // First render, so the dialog shows the model's state before it opens.
    settle();
}

// Everything shown comes from a fresh view of the model on each call.
void AutoBackupDialogWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    apply(enabled_, v.enabled);
    folderLabel_->setText(qs(v.folderLabel));
    apply(folder_, v.folder);
    apply(browse_, v.browse);
    explanation_->setText(qs(v.explanation));
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
}

}  // namespace ambon::ui
