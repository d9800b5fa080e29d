// The speaker picker on Qt: circuit and congregation combo boxes over the list of
// speakers with its column headings, the buttons that follow the chosen brother below.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "schedule/speaker_picker.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class TabHeadings;

class SpeakerPickerWidget : public ScreenDialog {
public:
    SpeakerPickerWidget(SpeakerPicker& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    SpeakerPicker& model_;
    QComboBox* circuits_;
    QComboBox* congregations_;
    TabHeadings* headings_;
    QListWidget* list_;
    QLabel* remark_;
    QPushButton* history_;
    QPushButton* availability_;
    QPushButton* contact_;
    QPushButton* chooseTalk_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace ambon::ui
