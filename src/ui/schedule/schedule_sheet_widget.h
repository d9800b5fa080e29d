// The planning sheet on Qt: a tab per page the sheet holds, "Bewerk" with its menu at the
// bottom left, OK and "Cancel" at the bottom right. The close box is refused; Escape is
// Cancel.
#pragma once

#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <vector>

#include "schedule/schedule_sheet.h"
#include "ui/widget_support.h"

namespace ambon::ui {

// A page's widget and how to draw it afresh from its model.
struct SchedulePageView {
    QWidget* widget = nullptr;
    std::function<void()> render;
};

// The widget of a page model: the one place that knows which widget shows each page.
// settleSheet lets a page that switches pages (the overview) have the sheet follow.
SchedulePageView makeSchedulePageWidget(SheetPage kind, SchedulePage& page,
                                        std::function<void()> settleSheet, QWidget* parent);

class CTabScheduleWidget : public ScreenDialog {
public:
    CTabScheduleWidget(CTabSchedule& model, QWidget* parent);

    QTabWidget* tabs() const { return tabs_; }

protected:
    void render() override;
    void cancelPressed() override { model_.cancel(); }
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    CTabSchedule& model_;
    QTabWidget* tabs_;
    QPushButton* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
    std::vector<int> tabIndexes_;  // the sheet index of each tab
    std::vector<SchedulePageView> views_;
    bool rendering_ = false;
};

}  // namespace ambon::ui
