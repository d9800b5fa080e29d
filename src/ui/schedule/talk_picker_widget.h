// The talk picker on Qt: the multi-column talk list (single or multiple choice) with
// the details of the talk under the pointer, the topic and recency lists beside it.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "schedule/talk_picker.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class HoverTracker;

class TalkPickerWidget : public ScreenDialog {
public:
    TalkPickerWidget(TalkPicker& model, QWidget* parent);
    ~TalkPickerWidget() override;

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    void hovered(int row);

    TalkPicker& model_;
    QListWidget* list_;
    QListWidget* setList_;
    QListWidget* topics_;
    QListWidget* recency_;
    QCheckBox* limit_;
    QLabel* title_;
    QLabel* lastWeek_;
    QLabel* lastSpeaker_;
    QLabel* priority_;
    QPushButton* history_;
    QPushButton* ok_;
    QPushButton* cancel_;
    HoverTracker* listHover_;
    HoverTracker* setListHover_;
};

}  // namespace ambon::ui
