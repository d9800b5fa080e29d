// The wishlist screen on Qt.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "reference/wishlist_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

class TabHeadings;

// WishlistDialogWidget is a ScreenDialog that presents a WishlistDialog model: it holds a
// reference to that model and its own list, title, priority radio buttons and buttons.
class WishlistDialogWidget : public ScreenDialog {
public:
    WishlistDialogWidget(WishlistDialog& model, QWidget* parent);

protected:
    void render() override;
    // Cancel arriving through the ScreenDialog hook goes straight to the model's cancel.
    void cancelPressed() override { model_.cancel(); }

private:
    // A reference, so the model must outlive this widget.
    WishlistDialog& model_;
    TabHeadings* headings_;
    QListWidget* list_;
    QLabel* title_;
    QRadioButton* high_;
    QRadioButton* medium_;
    QRadioButton* low_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* print_;
    QPushButton* cancel_;
    QPushButton* ok_;
};

}  // namespace ambon::ui
