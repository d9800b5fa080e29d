// The event editor on Qt: the week, the three kinds, the name and the talk's title, and
// the assistants that may still be planned, with OK and "Annuleren".
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "schedule/special_event_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class SpecialEventDialogWidget : public ScreenDialog {
public:
    SpecialEventDialogWidget(SpecialEventDialog& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    QRadioButton* makeKind(int id, std::uint16_t kind);
    QCheckBox* makeAllow(int id, void (SpecialEventDialog::*set)(bool));
    void setEdit(QLineEdit* edit, const ControlView& view);

    SpecialEventDialog& model_;
    QRadioButton* assembly_;
    QRadioButton* circuitVisit_;
    QRadioButton* other_;
    QComboBox* weeks_;
    QLabel* whoLabel_;
    QLineEdit* who_;
    QLabel* titleLabel_;
    QLineEdit* title_;
    QGroupBox* allowGroup_;
    QCheckBox* allowChairman_;
    QCheckBox* allowHospitality_;
    QCheckBox* allowReader_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace ambon::ui
