// Pieces the three picker widgets share: column headings over a tab-stop list, combo
// boxes rendered from a list view, and the multi-column talk list that reports the row
// under the pointer.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialog_view.h"

namespace ambon::ui {

// A row of headings that sit over the columns a TabStopDelegate draws in a list: the
// first at the left of the rows, the others at the list's tab stops.
class TabHeadings : public QWidget {
public:
    TabHeadings(QListWidget* list, std::vector<int> tabStops, QWidget* parent);
    void setHeadings(const std::vector<std::string>& headings);
    const std::vector<QLabel*>& labels() const { return labels_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QListWidget* list_;
    std::vector<int> stops_;
    std::vector<QLabel*> labels_;
};

// Fills a combo box from its view (rows and the chosen entry) without emitting signals.
void applyCombo(QComboBox* combo, const ListView& view);

// Lays a list out in columns of the given width (dialog units), filled top to bottom,
// then left to right, large enough to show columns x rows entries.
void setUpColumnList(QListWidget* list, int columnWidth, int columns, int rows);

// Reports the row under the pointer of a list's viewport (-1 over no row), and -1 when
// the pointer leaves it; only changes are reported.
class HoverTracker : public QObject {
public:
    HoverTracker(QListWidget* list, std::function<void(int row)> report);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* list_;
    QWidget* viewport_;
    std::function<void(int)> report_;
    int row_ = -1;
};

}  // namespace ambon::ui
