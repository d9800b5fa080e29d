// The outgoing speakers page on Qt, as the planning sheet holds it in a tab: the 26
// weeks on the left, the selected week's speakers with their talk, congregation and
// swap buttons on the right, the legends and the conflict text underneath.
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "schedule/outgoing_page.h"

namespace ambon::ui {

class TabHeadings;

class CSchedWidget : public QWidget {
public:
    CSchedWidget(CSched& model, QWidget* parent);

    // Shows the model as it is now; the sheet calls it when the page becomes current,
    // since a sibling page may have changed the weeks.
    void render();

protected:
    // Enter on the week list adds a speaker to the week, on the slot list replaces the
    // chosen one.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // widest > 0: a button for long texts that asks for no more than that width.
    QPushButton* makeButton(int id, std::function<void()> action, int widest = 0);
    // Runs a model action, renders, and moves the focus where the model asks.
    void act(const std::function<void()>& action);

    CSched& model_;
    TabHeadings* headings_;
    QListWidget* weeks_;
    QLabel* date_;
    QListWidget* slots_;
    QPushButton* add_;
    QPushButton* replace_;
    QPushButton* remove_;
    QPushButton* slotTalk_;
    QPushButton* slotCongregation_;
    QPushButton* swap_;
    QPushButton* doSwap_;
    QLabel* swapPrompt_;
    QLabel* unavailableLegend_;
    QPushButton* availability_;
    QPushButton* history_;
    QPushButton* details_;
    QLabel* conflict_;
};

}  // namespace ambon::ui
