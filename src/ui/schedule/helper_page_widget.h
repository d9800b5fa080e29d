// A chairman, hospitality or reader page on Qt, for a tab of the planning sheet: the week
// list under its headings on the left, the choice buttons, the swap and the conflict
// text on the right, the legend under the list.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "schedule/helper_pages.h"

namespace ambon::ui {

class TabHeadings;

class HelperPageWidget : public QWidget {
public:
    HelperPageWidget(HelperPage& model, QWidget* parent = nullptr);

    HelperPage& model() { return model_; }
    // Draws the page from its model. The sheet calls it when the page becomes current,
    // since a sibling may have changed the weeks meanwhile.
    void render();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a model action, draws the result and gives the list the keyboard again.
    void act(const std::function<void()>& action);
    QPushButton* makeButton(int id, std::function<void()> action);

    HelperPage& model_;
    TabHeadings* headings_;
    QListWidget* list_;
    QLabel* legend_;
    QPushButton* manual_;
    QPushButton* autoOrClear_;
    QLabel* swapPrompt_;
    QPushButton* swap_;
    QLabel* conflict_;
};

}  // namespace ambon::ui
