// The congregation map screen on Qt: the picture area above, the buttons below.
#pragma once

#include <QFrame>
#include <QPushButton>

#include "reference/map_dialog.h"
#include "ui/widget_support.h"

namespace ambon::ui {

// The picture area: a sunken frame the map is drawn stretched into.
class MapView : public QFrame {
public:
    MapView(const MapDialog& model, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const MapDialog& model_;
};

class MapDialogWidget : public ScreenDialog {
public:
    MapDialogWidget(MapDialog& model, QWidget* parent);

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }

private:
    MapDialog& model_;
    MapView* view_;
    QPushButton* select_;
    QPushButton* rules_;
    QPushButton* cancel_;
    QPushButton* ok_;
};

}  // namespace ambon::ui
