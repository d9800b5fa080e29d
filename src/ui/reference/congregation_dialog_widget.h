// One congregation on Qt.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "reference/congregation_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class CongregationDialogWidget : public ScreenDialog {
public:
    CongregationDialogWidget(CongregationDialog& model, QWidget* parent);

protected:
    void render() override;
    // A cancel that comes from the dialog frame rather than from a button is handed to the model's
    // cancel, so the model decides what follows.
    void cancelPressed() override { model_.cancel(); }

private:
    QLineEdit* addEdit(int id, std::size_t limit);
    // Each button is made under a control id, so the model can name it in its view.
    QPushButton* addButton(int id, std::function<void()> action);
    // Sizes the window for every button it may show.
    void reserveRoom();

    // Only a reference is kept, so the model must outlive this widget.
    CongregationDialog& model_;
    // The edits and buttons below are created by this dialog, and the layout and render reach them
    // through these pointers.
    QLineEdit* name_;
    QLineEdit* timeEven_;
    QLineEdit* timeOdd_;
    QLineEdit* address1_;
    QLineEdit* address2_;
    QLineEdit* phone1_;
    QLineEdit* phone2_;
    QPushButton* brothers_;
    QPushButton* talkCoordinator_;
    QPushButton* elderCoordinator_;
    QPushButton* secretary_;
    QPushButton* circuit_;
    QPushButton* dayEven_;
    QPushButton* dayOdd_;
    QPushButton* map_;
    QPushButton* delete_;
    QPushButton* cancel_;
    QPushButton* previous_;
    QPushButton* next_;
    QPushButton* ok_;
    QPushButton* apply_;
};

}  // namespace ambon::ui
