// The congregation picker on Qt: the circuit combo box over the list of congregations
// with its column headings, and the button that picks one of their speakers.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include "schedule/congregation_picker.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class TabHeadings;

class CongregationPickerWidget : public ScreenDialog {
public:
    CongregationPickerWidget(CongregationPicker& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    CongregationPicker& model_;
    QComboBox* circuits_;
    TabHeadings* headings_;
    QListWidget* list_;
    QPushButton* pickSpeaker_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace ambon::ui
