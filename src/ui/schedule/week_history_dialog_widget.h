// The week history editor on Qt: the week combo between "Vorige" and "Volgende", one
// button per part of the week's own plan, the outgoing speakers in their group, and
// "Clear", OK and "Annuleren" underneath.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "schedule/week_history_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class WeekHistoryDialogWidget : public ScreenDialog {
public:
    WeekHistoryDialogWidget(WeekHistoryDialog& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    QPushButton* makeButton(int id, std::function<void()> action);

    WeekHistoryDialog& model_;
    QComboBox* weeks_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* speaker_;
    QPushButton* talk_;
    QPushButton* chairman_;
    QPushButton* reader_;
    QPushButton* hospitality_;
    QGroupBox* slotsFrame_;
    QListWidget* slots_;
    QWidget* spin_;
    QToolButton* spinUp_;
    QToolButton* spinDown_;
    QPushButton* add_;
    QPushButton* replace_;
    QPushButton* remove_;
    QPushButton* slotTalk_;
    QPushButton* slotCongregation_;
    QPushButton* clear_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace ambon::ui
