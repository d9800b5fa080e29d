// The special events page on Qt, a widget the planning sheet holds in a tab: the events
// under their headings, and "Toevoegen", "Bewerken" and "Verwijderen" beside them.
#pragma once

#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "schedule/special_events_page.h"

namespace ambon::ui {

class TabHeadings;

class CCovisitWidget : public QWidget {
public:
    CCovisitWidget(CCovisit& model, QWidget* parent = nullptr);

    // Shows the model's view; the sheet calls it when the page becomes current.
    void render();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a model action and shows its outcome.
    void act(const std::function<void()>& action);

    CCovisit& model_;
    TabHeadings* headings_;
    QListWidget* events_;
    QPushButton* add_;
    QPushButton* edit_;
    QPushButton* remove_;
};

}  // namespace ambon::ui
