// Small helpers every screen widget uses to render its model's view: text conversion,
// control ids as object names, and applying control and list states.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>
#include <string>

#include "platform/dialog_view.h"

namespace ambon::ui {

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string ss(const QString& text) {
    return text.toStdString();
}

// Every control carries its id as object name, so tests find it by the id.
void setControlId(QWidget* widget, int id);
template <class W>
W* findControl(QWidget* parent, int id) {
    return parent->findChild<W*>(QString::number(id));
}

// Sets the model's text; a push button gets its mnemonic back at the next
// assignMnemonics.
void apply(QAbstractButton* button, const ControlView& view);
// Gives every push button under a window that has none a mnemonic (Alt + an underlined
// letter of its caption): a letter no other control in sight uses, nor the menu bar,
// word starts first. Buttons keep their letter while their caption stays; captions
// from the model that carry their own "&" are left alone. The pages of a tab widget are
// out of each other's sight and may share letters.
void assignMnemonics(QWidget* window);
// A caption without its mnemonic marks, as the user reads it.
QString plainCaption(const QString& text);
void apply(QLabel* label, const ControlView& view);
// Fills a list from its view without emitting selection signals.
void apply(QListWidget* list, const ListView& view);
// The selected rows of a list, in order.
std::vector<int> selectedRows(const QListWidget* list);

// Draws list rows that hold "\t" at the list's tab stops (in dialog units).
class TabStopDelegate : public QStyledItemDelegate {
public:
    explicit TabStopDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
    void setTabStops(std::vector<int> stops) { stops_ = std::move(stops); }
    // Column k of a row starts at stop k - 1 whatever came before it, and a text too wide
    // for its column ends in "..." instead of pushing the rest of the row one stop on.
    void setFixedColumns(bool on) { fixedColumns_ = on; }
    // The columns spread out when the list is wider than its least width, so a larger
    // window shows more of each name instead of more empty room at the right.
    void setStretch(bool on) { stretch_ = on; }
    bool stretches() const { return stretch_; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    std::vector<int> stops_;
    bool fixedColumns_ = false;
    bool stretch_ = false;
};

// How much wider than its least width a list with stretching columns is now: 1 for a
// list at its least width or without stretching columns.
double columnScale(const QAbstractItemView* list);
// Where a tab stop (dialog units) falls in a list, in pixels from the start of a row's
// text, with the list's stretch.
int tabStopPixels(const QAbstractItemView* list, int units);

// Horizontal dialog units to pixels for a widget's font.
int dialogUnitsToPixels(const QWidget* widget, int units);

// A modal screen: renders its model after every action and closes when the model says.
class ScreenDialog : public QDialog {
public:
    ScreenDialog(ScreenModel& model, QWidget* parent);

protected:
    // Re-renders, moves the focus where the model asks, and closes when the model closed.
    void settle();
    // A button that runs a model action and then settles.
    void bind(QAbstractButton* button, std::function<void()> action);
    virtual void render() = 0;
    // The window's close box and Escape: the model decides (usually Cancel).
    void reject() override;
    virtual void cancelPressed() = 0;
    // Buttons made with fixed captions get their mnemonics before the user sees them.
    void showEvent(QShowEvent* event) override;

private:
    ScreenModel& model_;
    bool settling_ = false;
};

}  // namespace ambon::ui
