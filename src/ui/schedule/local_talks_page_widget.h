// The local talks page on Qt: the 26 weeks under their column headings, the selected
// week's date and talk, the buttons that plan it, and the legends and history buttons
// underneath. A plain widget, so the planning sheet can hold it in a tab; clicks on the
// bracket columns of a row tick "Gevraagd", "Bevestigd" and "Herinnering".
#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "schedule/local_talks_page.h"

namespace ambon::ui {

class TabHeadings;

class LocalTalksPageWidget : public QWidget {
public:
    LocalTalksPageWidget(LocalTalksPage& model, QWidget* parent);

    // Shows the model as it is now; the sheet calls it when the page becomes current.
    void render();
    // The horizontal position of a point of the list's viewport in dialog units from the
    // left edge of a row's text, as the model measures its click columns (the columns
    // stretch with the list's width), and back.
    int dialogUnitsAt(int viewportX) const;
    int viewportXAt(int dialogUnits) const;
    // The confirmation column the keyboard works on (0 "Gevraagd", 1 "Bevestigd",
    // 2 "Herinnering"): Left and Right move it, the space bar ticks it in the selected
    // row.
    int stampColumn() const { return stampColumn_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* makeButton(int id, std::function<void()> action);
    // Renders and moves the focus where the model asks, after a forwarded action.
    void settle();

    LocalTalksPage& model_;
    TabHeadings* headings_;
    QListWidget* list_;
    QLabel* date_;
    QLabel* title_;
    QLabel* swapPrompt_;
    QPushButton* chooseTalk_;
    QPushButton* chooseSpeaker_;
    QPushButton* congregationOrSwap_;
    QPushButton* clearOrCancel_;
    QPushButton* contact_;
    QPushButton* availability_;
    QLabel* unavailableLegend_;
    QPushButton* speakerHistory_;
    QPushButton* talkHistory_;
    QLabel* conflictLegend_;
    int stampColumn_ = 0;
    bool settling_ = false;
};

}  // namespace ambon::ui
