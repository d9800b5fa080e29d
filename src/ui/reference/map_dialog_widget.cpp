// The congregation map screen: the map fills its area whatever its proportions, as it is
// printed on the letters.
#include "ui/reference/map_dialog_widget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/qt_platform.h"

namespace ambon::ui {

MapView::MapView(const MapDialog& model, QWidget* parent) : QFrame(parent), model_(model) {
    setControlId(this, MapDialog::Area);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // A vertical dialog unit is an eighth of the font's height.
    const int height = fontMetrics().height() * MapDialog::kAreaHeight / 8;
    setMinimumSize(dialogUnitsToPixels(this, MapDialog::kAreaWidth), height);
    // Expanding in both directions lets the area take every pixel the window gains, so the map
    // grows with it.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void MapView::paintEvent(QPaintEvent* event) {
    // The frame draws its sunken border first, and the map is then painted inside it on top.
    QFrame::paintEvent(event);
    QPainter painter(this);
    QtPictureSurface surface(painter);
    // Drawn into the area as it is now, so a larger window shows a larger map.
    const QRect area = contentsRect();
    // The model paints through the surface that wraps this painter, and it is given the area's
    // position and size.
    model_.paint(surface, area.x(), area.y(), area.width(), area.height());
}

MapDialogWidget::MapDialogWidget(MapDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = MapDialog;
    const auto v = model.view();

    view_ = new MapView(model, this);
    select_ = new QPushButton(qs(v.select.text), this);
    rules_ = new QPushButton(qs(v.rules.text), this);
    cancel_ = new QPushButton(qs(v.cancel.text), this);
    ok_ = new QPushButton(qs(v.ok.text), this);
    setControlId(select_, C::Select);
    setControlId(rules_, C::Rules);
    setControlId(cancel_, C::Cancel);
    setControlId(ok_, C::Ok);
    // With auto-default off, a focused Select, Rules or Cancel does not take over Enter, so Enter
    // always presses OK.
    for (auto* button : {select_, rules_, cancel_}) button->setAutoDefault(false);
    ok_->setDefault(true);
    bind(select_, [this] {
        model_.pressSelect();
        // Select changes the picture, so a repaint is asked for right after the model has handled
        // the press.
        view_->update();
    });
    bind(rules_, [this] { model_.pressRules(); });
    bind(cancel_, [this] { model_.cancel(); });
    bind(ok_, [this] { model_.ok(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(select_);
    buttons->addWidget(rules_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the map all the spare height, while the button row keeps its natural height.
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);

    setTabOrder(select_, rules_);
    setTabOrder(rules_, ok_);
    setTabOrder(ok_, cancel_);
    setWindowTitle(qs(v.caption));
    settle();
}

void MapDialogWidget::render() {
    const auto v = model_.view();
    apply(select_, v.select);
    apply(rules_, v.rules);
    apply(cancel_, v.cancel);
    apply(ok_, v.ok);
    // The map is painted from the model, so every render also asks for a repaint in case the
    // picture has changed.
    view_->update();
}

}  // namespace ambon::ui
