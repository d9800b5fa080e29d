// Backup and restore on Qt: the size of the set with "Inclusief kaarten" (backup), where
// the set goes or comes from with "Blader", the sets found (restore), the status line,
// and OK and "Annuleren".
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "exchange/backup_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class BackupDialogWidget : public ScreenDialog {
public:
    BackupDialogWidget(BackupDialog& model, QWidget* parent);
    ~BackupDialogWidget() override { model_.setProgress({}); }

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    BackupDialog& model_;
    QGroupBox* sizeGroup_;
    QLabel* size_;
    QCheckBox* maps_;
    QGroupBox* whereGroup_;
    QRadioButton* floppy_;
    QRadioButton* folder_;
    QPushButton* browse_;
    QGroupBox* setsGroup_;
    QListWidget* sets_;
    QLabel* status_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace ambon::ui
