// The calendar export screen on Qt: the first week, the number of weeks and whose calendar
// side by side, the time zone below, then "Opslaan..." and "Annuleren".
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "exchange/calendar_export_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class CalendarExportDialogWidget : public ScreenDialog {
public:
    CalendarExportDialogWidget(CalendarExportDialog& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    CalendarExportDialog& model_;
    QLabel* firstWeeksLabel_;
    QListWidget* firstWeeks_;
    QLabel* countsLabel_;
    QListWidget* counts_;
    QLabel* whoLabel_;
    QListWidget* who_;
    QLabel* timeZoneLabel_;
    QLineEdit* timeZone_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace ambon::ui
