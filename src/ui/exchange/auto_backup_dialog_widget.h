// The automatic backup screen on Qt: the check box, the folder with "Blader", a few lines
// on what happens, then OK and "Annuleren".
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "exchange/auto_backup_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class AutoBackupDialogWidget : public ScreenDialog {
public:
    AutoBackupDialogWidget(AutoBackupDialog& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    AutoBackupDialog& model_;
    QCheckBox* enabled_;
    QLabel* folderLabel_;
    QLabel* folder_;
    QPushButton* browse_;
    QLabel* explanation_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace ambon::ui
