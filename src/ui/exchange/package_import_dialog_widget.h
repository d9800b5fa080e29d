// The package import screen on Qt: the congregation's name and circuit, the brothers of
// the package to choose from, the counts, the brothers who will leave the congregation,
// and "Annuleren" and OK.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "exchange/package_import_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class PackageImportDialogWidget : public ScreenDialog {
public:
    PackageImportDialogWidget(PackageImportDialog& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    PackageImportDialog& model_;
    QLineEdit* name_;
    QPushButton* circuit_;
    QLabel* circuitMissing_;
    QLabel* exists_;
    QListWidget* brothers_;
    QLabel* selectedCount_;
    QLabel* duplicates_;
    QLabel* newCount_;
    QLabel* clickOk_;
    QGroupBox* detachGroup_;
    QLabel* detachCount_;
    QListWidget* detached_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace ambon::ui
