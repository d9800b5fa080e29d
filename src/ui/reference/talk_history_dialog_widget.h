// The talk history on Qt: the talk list on the left, the weeks with their column
// headings on the right, and the buttons below.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "reference/talk_history_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class TabStopHeader;

class TalkHistoryDialogWidget : public ScreenDialog {
public:
    TalkHistoryDialogWidget(TalkHistoryDialog& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    TalkHistoryDialog& model_;
    QLabel* talksLabel_;
    QListWidget* talks_;
    QComboBox* speakers_;
    TabStopHeader* header_;
    QListWidget* history_;
    QLabel* talkLabel_;
    QPushButton* showHistory_;
    QPushButton* ok_;
    QPushButton* close_;
};

}  // namespace ambon::ui
