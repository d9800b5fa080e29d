// The overview page on Qt: the painted grid of twenty weeks, the four legend keys, the
// spin with its start date, and the button that switches between marks and names.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>

#include "schedule/overview_page.h"

namespace ambon::ui {

// The grid: paints the page's view and reports clicks by the drawn columns and rows.
// Page Up and Page Down step the weeks as the spin does.
class OverviewGridWidget : public QWidget {
public:
    OverviewGridWidget(OverviewPage& model, std::function<void()> afterAction, QWidget* parent);
    void setView(OverviewPage::View view);
    OverviewGrid grid() const;
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
    // The cell the keyboard is on: the arrows move it, Enter opens its page on its week
    // as a click does.
    int cursorSpan() const { return cursorSpan_; }
    int cursorRow() const { return cursorRow_; }

    bool event(QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor textColour(OverviewPage::TextColour colour) const;

    OverviewPage& model_;
    std::function<void()> afterAction_;
    OverviewPage::View view_;
    int cursorSpan_ = 1;
    int cursorRow_ = 0;
};

// A legend key: a box in its state's colour with the caption in the middle.
class LegendKeyWidget : public QWidget {
public:
    explicit LegendKeyWidget(QWidget* parent);
    void setKey(const OverviewPage::Key& key);
    QSize sizeHint() const override;
    // The caption never gets squeezed.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OverviewPage::Key key_;
};

class OverviewPageWidget : public QWidget {
public:
    // afterAction lets the sheet follow a click that switched to another page.
    OverviewPageWidget(OverviewPage& model, std::function<void()> afterAction, QWidget* parent);
    void render();

private:
    void act(const std::function<void()>& action);

    OverviewPage& model_;
    std::function<void()> afterAction_;
    OverviewGridWidget* grid_;
    std::array<LegendKeyWidget*, kLegendKeyCount> keys_{};
    QLabel* start_;
    QToolButton* back_;
    QToolButton* forward_;
    QPushButton* toggle_;
};

}  // namespace ambon::ui
