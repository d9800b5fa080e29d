// The week selection screen on Qt: the first-week list and the count list side by side,
// then OK, "Annuleren" and (for the schedule) "Exporteer".
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "exchange/week_selection_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class WeekSelectionDialogWidget : public ScreenDialog {
public:
    WeekSelectionDialogWidget(WeekSelectionDialog& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    WeekSelectionDialog& model_;
    QLabel* firstWeeksLabel_;
    QListWidget* firstWeeks_;
    QLabel* countsLabel_;
    QListWidget* counts_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* export_;
    QPushButton* calendar_;
};

}  // namespace ambon::ui
