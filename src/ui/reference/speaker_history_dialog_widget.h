// The history of one speaker on Qt: the two filter combo boxes and the brother list on
// the left, his weeks on the right.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "reference/speaker_history_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class SpeakerHistoryDialogWidget : public ScreenDialog {
public:
    SpeakerHistoryDialogWidget(SpeakerHistoryDialog& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.close(); }

private:
    SpeakerHistoryDialog& model_;
    QComboBox* circuits_;
    QComboBox* congregations_;
    QListWidget* brothers_;
    QListWidget* history_;
    QLabel* talkLabel_;
    QLabel* placeLabel_;
    QPushButton* close_;
};

}  // namespace ambon::ui
