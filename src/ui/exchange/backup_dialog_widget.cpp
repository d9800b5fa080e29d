// Backup and restore: renders the model and forwards every action to it.
#include "ui/exchange/backup_dialog_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ambon::ui {

namespace {

// Group titles are one line; the stored captions carry line breaks and edge spaces.
QString groupTitle(const std::string& text) {
    // simplified trims the edges and turns line breaks and runs of spaces into single spaces: "
    // Size\n of set " becomes "Size of set".
    return qs(text).simplified();
}

}  // namespace

BackupDialogWidget::BackupDialogWidget(BackupDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = BackupDialog;

    sizeGroup_ = new QGroupBox(this);
    setControlId(sizeGroup_, C::SizeGroup);
    size_ = new QLabel(sizeGroup_);
    setControlId(size_, C::Size);
    maps_ = new QCheckBox(sizeGroup_);
    setControlId(maps_, C::Maps);
    // toggled fires for any change of the check state, whether by the user or by code.
    connect(maps_, &QCheckBox::toggled, this, [this](bool on) {
        model_.setIncludeMaps(on);
        settle();
    });
    auto* sizeLayout = new QVBoxLayout(sizeGroup_);
    sizeLayout->addWidget(size_);
    sizeLayout->addWidget(maps_);

    whereGroup_ = new QGroupBox(this);
    setControlId(whereGroup_, C::WhereGroup);
    floppy_ = new QRadioButton(whereGroup_);
    setControlId(floppy_, C::Floppy);
    folder_ = new QRadioButton(whereGroup_);
    setControlId(folder_, C::Folder);
    bind(folder_, [this] { model_.chooseFolder(); });
    browse_ = new QPushButton(whereGroup_);
    setControlId(browse_, C::Browse);
    // With auto-default off, Enter in the dialog presses OK, not Browse, even while Browse has
    // focus.
    browse_->setAutoDefault(false);
    bind(browse_, [this] { model_.pressBrowse(); });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(browse_);
    auto* whereLayout = new QVBoxLayout(whereGroup_);
    whereLayout->addWidget(floppy_);
    whereLayout->addLayout(folderRow);

    setsGroup_ = new QGroupBox(this);
    setControlId(setsGroup_, C::SetsGroup);
    sets_ = new QListWidget(setsGroup_);
    setControlId(sets_, C::Sets);
    sets_->setSelectionMode(QAbstractItemView::SingleSelection);
    sets_->setUniformItemSizes(true);
    // row is -1 when the list has no current item. That value is passed to the model as is.
    connect(sets_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectSet(row);
        settle();
    });
    auto* setsLayout = new QVBoxLayout(setsGroup_);
    setsLayout->addWidget(sets_);

    status_ = new QLabel(this);
    setControlId(status_, C::Status);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    ok_->setDefault(true);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, C::Cancel);
    cancel_->setAutoDefault(false);
    bind(cancel_, [this] { model_.cancel(); });

    // The status line names a file while it is copied; show it before the copy ends.
    model_.setProgress([this](const std::string& text) {
        status_->setText(qs(text));
        // repaint draws at once. setText alone would only schedule a paint, which the event loop
        // would not reach until the copy returns.
        status_->repaint();
    });

    const int line = fontMetrics().height();
    // 240 dialog units, converted to pixels for the dialog's font.
    setMinimumWidth(dialogUnitsToPixels(this, 240));
    // The list is at least six text lines tall; the status line is at least two.
    sets_->setMinimumHeight(line * 6);
    status_->setMinimumHeight(line * 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sizeGroup_);
    layout->addWidget(whereGroup_);
    layout->addWidget(setsGroup_, 1);
    layout->addWidget(status_);
    layout->addLayout(buttons);
    // The dialog cannot be made smaller than the layout's minimum, which shrinks when render hides
    // a group.
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    // Tab order follows the layout from top to bottom.
    setTabOrder(maps_, folder_);
    setTabOrder(folder_, browse_);
    setTabOrder(browse_, sets_);
    setTabOrder(sets_, ok_);
    setTabOrder(ok_, cancel_);
    // First render, before the dialog is shown.
    settle();
}

void BackupDialogWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    sizeGroup_->setTitle(groupTitle(v.sizeGroup.text));
    // The size and sets groups can be hidden by the view; the where group is always shown.
    sizeGroup_->setVisible(v.sizeGroup.visible);
    apply(size_, v.size);
    apply(maps_, v.maps);
    whereGroup_->setTitle(groupTitle(v.whereGroup.text));
    apply(floppy_, v.floppy);
    apply(folder_, v.folder);
    apply(browse_, v.browse);
    setsGroup_->setTitle(groupTitle(v.setsGroup.text));
    setsGroup_->setVisible(v.setsGroup.visible);
    apply(sets_, v.sets);
    apply(status_, v.status);
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
}

}  // namespace ambon::ui
