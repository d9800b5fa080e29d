// Rendering helpers for screen widgets.
#include "ui/widget_support.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <algorithm>
#include <map>
#include <set>

namespace ambon::ui {

// The id is stored as a decimal object name. ScreenDialog::settle finds the widget with
// findChild(QString::number(id)), so both places must format the id the same way.
void setControlId(QWidget* widget, int id) {
    widget->setObjectName(QString::number(id));
}

namespace {

// The property that holds the caption a mnemonic was added to.
constexpr char kPlainCaption[] = "ambonPlainCaption";

// Returns the lowercased character after the first single '&'. A "&&" pair is a literal ampersand
// and is skipped as a whole, and a '&' at the very end is ignored. For example, "Save && E&xit"
// gives 'x'. With no mnemonic the result is a null QChar.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// The caption a button shows as the model gave it.
QString modelCaption(const QAbstractButton* button) {
    // The stored caption counts only while the current text, with its ampersands removed, still
    // equals it. If the text has been replaced since, the current text is returned. For example,
    // stored "Open" with text "&Open" gives "Open".
    const QVariant plain = button->property(kPlainCaption);
    if (plain.isValid() && plainCaption(button->text()) == plain.toString())
        return plain.toString();
    return button->text();
}

// The page of a tab widget (or other stack) a widget lies on, nullptr for none.
const QWidget* pageOf(const QWidget* w) {
    // Walks up the parents and returns the ancestor sitting directly in a QStackedWidget, which is
    // also how a QTabWidget holds its pages. The walk stops at the window, so a button outside any
    // stack gives nullptr, which callers treat as window-level.
    for (; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QStackedWidget*>(w->parentWidget()) != nullptr) return w;
    return nullptr;
}

// The letters of a caption in the order they are offered: word starts first.
std::vector<QChar> candidates(const QString& caption) {
    // Only ASCII letters and digits count, each once. A character goes to `first` if it starts a
    // word and to `rest` otherwise, but only where it is first met. So in "Add data" the 'd' lands
    // in `rest` from "Add", and the word-start 'd' of "data" is skipped, giving a, d, t.
    std::vector<QChar> first, rest;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toLower();
        if (!(c.isLetter() && c.unicode() < 128) && !c.isDigit()) continue;
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        auto& list = wordStart ? first : rest;
        if (std::find(first.begin(), first.end(), c) == first.end() &&
            std::find(rest.begin(), rest.end(), c) == rest.end())
            list.push_back(c);
    }
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// Puts the '&' before a word-start occurrence of the letter if there is one, otherwise before its
// first occurrence in any case. For example, "Add data" with 'd' gives "Add &data". If the letter
// is absent, the caption is returned unchanged.
QString withMnemonic(const QString& caption, QChar letter) {
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        if (caption[i].toLower() == letter && wordStart) return QString(caption).insert(i, '&');
    }
    const qsizetype at = caption.indexOf(letter, 0, Qt::CaseInsensitive);
    return at < 0 ? caption : QString(caption).insert(at, '&');
}

// Gives the buttons letters from their candidates, none taken twice nor from `taken`,
// as many buttons as can have one (augmenting paths), earlier candidates first.
std::map<QAbstractButton*, QChar> match(const std::vector<QAbstractButton*>& buttons,
                                        const std::set<QChar>& taken) {
    // `owner` holds each letter's current button. A button tries its candidates in order. A held
    // letter is taken over only if its holder can move to another letter not yet seen in this
    // search, which is checked recursively. `seen` stops cycles. For example, with A offering s,
    // and B offering s then t, B fails on s and gets t. Buttons left without a letter are absent
    // from the result.
    std::map<QChar, QAbstractButton*> owner;
    std::map<QAbstractButton*, std::vector<QChar>> options;
    for (QAbstractButton* b : buttons) options[b] = candidates(modelCaption(b));
    std::function<bool(QAbstractButton*, std::set<QChar>&)> place = [&](QAbstractButton* b,
                                                                        std::set<QChar>& seen) {
        for (QChar c : options[b]) {
            if (taken.count(c) != 0 || !seen.insert(c).second) continue;
            auto it = owner.find(c);
            if (it == owner.end() || place(it->second, seen)) {
                owner[c] = b;
                return true;
            }
        }
        return false;
    };
    for (QAbstractButton* b : buttons) {
        std::set<QChar> seen;
        place(b, seen);
    }
    std::map<QAbstractButton*, QChar> result;
    for (auto& [c, b] : owner) result[b] = c;
    return result;
}

}  // namespace

// Drops each '&' that has a character after it and keeps that character. So "&&" becomes "&" and
// "&Save" becomes "Save", while a trailing '&' stays.
QString plainCaption(const QString& text) {
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

void assignMnemonics(QWidget* window) {
    if (window == nullptr) return;
    // Letters nobody else may have: the menu bar's, labels', and those that captions
    // carry of their own. Then the letters given earlier, window-level and per page.
    std::set<QChar> fixed;
    for (auto* bar : window->findChildren<QMenuBar*>())
        for (QAction* a : bar->actions())
            if (QChar c = mnemonicOf(a->text()); !c.isNull()) fixed.insert(c);
    for (auto* label : window->findChildren<QLabel*>())
        if (label->buddy() != nullptr)
            if (QChar c = mnemonicOf(label->text()); !c.isNull()) fixed.insert(c);
    std::map<const QWidget*, std::vector<QAbstractButton*>> given, open;
    // findChildren also returns buttons of child dialogs; those belong to another window and are
    // skipped.
    for (auto* b : window->findChildren<QAbstractButton*>()) {
        if (b->window() != window) continue;
        // True when the current text is a caption this code gave a letter to earlier. Such buttons
        // keep their letter in `given`. A button whose own caption carries a letter reserves it in
        // `fixed`. Only push buttons with a non-empty caption and no '&' are queued in `open`;
        // other buttons are left alone.
        const bool ours = b->property(kPlainCaption).isValid() &&
                          plainCaption(b->text()) == b->property(kPlainCaption).toString();
        const QString caption = modelCaption(b);
        if (ours && !mnemonicOf(b->text()).isNull())
            given[pageOf(b)].push_back(b);
        else if (QChar c = mnemonicOf(b->text()); !c.isNull())
            fixed.insert(c);
        else if (qobject_cast<QPushButton*>(b) != nullptr && !caption.isEmpty() &&
                 !caption.contains('&'))
            open[pageOf(b)].push_back(b);
    }
    const auto give = [](QAbstractButton* b, QChar c) {
        const QString caption = modelCaption(b);
        // The caption is stored before the text changes, so modelCaption and takeBack can recover
        // it later.
        b->setProperty(kPlainCaption, caption);
        b->setText(withMnemonic(caption, c));
    };
    const auto takeBack = [](QAbstractButton* b) {
        // The text must be restored before the property is cleared, because modelCaption reads the
        // property.
        b->setText(modelCaption(b));
        b->setProperty(kPlainCaption, QVariant());
    };

    // Window-level buttons answer on every page: they come first, and a page's button
    // that holds a letter they need gives it up.
    std::set<QChar> windowLevel;
    for (QAbstractButton* b : given[nullptr]) windowLevel.insert(mnemonicOf(b->text()));
    if (!open[nullptr].empty()) {
        std::set<QChar> taken = fixed;
        taken.insert(windowLevel.begin(), windowLevel.end());
        for (auto& [b, c] : match(open[nullptr], taken)) {
            give(b, c);
            windowLevel.insert(c);
        }
    }
    for (auto& [page, buttons] : given) {
        if (page == nullptr) continue;
        for (QAbstractButton* b : buttons) {
            if (windowLevel.count(mnemonicOf(b->text())) == 0) continue;
            // The button loses its letter and is matched again with its page's new buttons.
            takeBack(b);
            open[page].push_back(b);
        }
    }

    // Each page is matched separately, since a stack shows one page at a time. Two pages may
    // therefore reuse a letter, while fixed and window-level letters stay off limits everywhere.
    for (auto& [page, buttons] : open) {
        if (page == nullptr || buttons.empty()) continue;
        std::set<QChar> taken = fixed;
        taken.insert(windowLevel.begin(), windowLevel.end());
        std::map<QChar, int> users;
        // Buttons on this page that kept an earlier letter hold onto it, so the new buttons avoid
        // it. Those letters also count toward `users`.
        for (QAbstractButton* b : given[page])
            if (QChar c = mnemonicOf(b->text()); !c.isNull()) {
                taken.insert(c);
                ++users[c];
            }
        const auto letters = match(buttons, taken);
        for (auto& [b, c] : letters) {
            give(b, c);
            ++users[c];
        }
        // More buttons than letters: the rest share the least used of their letters
        // (Alt and the letter then moves the focus between them, Space presses).
        for (QAbstractButton* b : buttons) {
            if (letters.count(b) != 0) continue;
            QChar best;
            for (QChar c : candidates(modelCaption(b))) {
                if (fixed.count(c) != 0 || windowLevel.count(c) != 0) continue;
                // The strict '<' keeps the earlier candidate on a tie. A button whose every
                // candidate is fixed or window-level gets no letter.
                if (best.isNull() || users[c] < users[best]) best = c;
            }
            if (best.isNull()) continue;
            give(b, best);
            ++users[best];
        }
    }
}

void apply(QAbstractButton* button, const ControlView& view) {
    // The text is replaced only when the model's caption changed. Clearing the stored caption then
    // returns the button to the open pool for the next assignMnemonics. An unchanged caption keeps
    // the letter already given.
    if (modelCaption(button) != qs(view.text)) {
        button->setProperty(kPlainCaption, QVariant());
        button->setText(qs(view.text));
    }
    button->setVisible(view.visible);
    button->setEnabled(view.enabled);
    if (button->isCheckable() && button->isChecked() != view.checked) {
        // Blocks signals such as toggled, so that the model's own update is not reported back as a
        // user change.
        QSignalBlocker block(button);
        button->setChecked(view.checked);
    }
}

void apply(QLabel* label, const ControlView& view) {
    if (label->text() != qs(view.text)) label->setText(qs(view.text));
    label->setVisible(view.visible);
    label->setEnabled(view.enabled);
}

void apply(QListWidget* list, const ListView& view) {
    // Signals are blocked for the whole update, so clearing, refilling and selecting do not reach
    // slots as user actions. The rows are rebuilt only when the count or any text differs, which
    // keeps the items as they are when nothing changed.
    QSignalBlocker block(list);
    bool same = list->count() == static_cast<int>(view.rows.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == qs(view.rows[static_cast<std::size_t>(i)]);
    if (!same) {
        list->clear();
        for (const auto& row : view.rows) list->addItem(qs(row));
    }
    if (auto* delegate = dynamic_cast<TabStopDelegate*>(list->itemDelegate()))
        delegate->setTabStops(view.tabStops);
    for (int i = 0; i < list->count(); ++i) {
        bool selected = view.isSelected(i);
        if (list->item(i)->isSelected() != selected) list->item(i)->setSelected(selected);
    }
    // NoUpdate moves the current row without touching the selection just applied. Scrolling to the
    // current row happens only when the model gives no top row. An out-of-range row is ignored.
    int current = view.current();
    if (current >= 0 && current < list->count()) {
        list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
        if (view.topRow < 0) list->scrollToItem(list->item(current));
    }
    if (view.topRow >= 0 && view.topRow < list->count())
        list->scrollToItem(list->item(view.topRow), QAbstractItemView::PositionAtTop);
    list->setVisible(view.visible);
    list->setEnabled(view.enabled);
    // A repaint is requested even when no item changed, because new tab stops alter only how rows
    // are drawn.
    list->viewport()->update();
}

std::vector<int> selectedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) rows.push_back(i);
    return rows;
}

int dialogUnitsToPixels(const QWidget* widget, int units) {
    // A horizontal dialog unit is a quarter of the average character width.
    QFontMetrics metrics(widget->font());
    // Both divisions are integer divisions and truncate. For example, an advance of 364 gives 7
    // pixels per character, so 8 units come to 8 * 7 / 4 = 14 pixels.
    int average = metrics.horizontalAdvance(
                      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                  52;
    return units * average / 4;
}

// For stretching delegates, this is the ratio of the viewport width to the least usable width: the
// minimum width less both frames and a scroll bar. For example, a minimum of 300 with a frame of 1
// and a scroll bar of 16 leaves 282, and a viewport of 423 gives 1.5. The result is never below 1.
double columnScale(const QAbstractItemView* list) {
    const auto* delegate = dynamic_cast<const TabStopDelegate*>(list->itemDelegate());
    if (delegate == nullptr || !delegate->stretches()) return 1.0;
    const int least = list->minimumWidth() - 2 * list->frameWidth() -
                      list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (least <= 0) return 1.0;
    return std::max(1.0, static_cast<double>(list->viewport()->width()) / least);
}

int tabStopPixels(const QAbstractItemView* list, int units) {
    // Adding 0.5 before the cast rounds to the nearest pixel.
    return static_cast<int>(dialogUnitsToPixels(list, units) * columnScale(list) + 0.5);
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QString text = index.data(Qt::DisplayRole).toString();
    // Rows without tabs are painted the default way. Otherwise the style draws the background,
    // selection and focus with the text cleared, and each tab-separated part is drawn by hand.
    if (!text.contains('\t')) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text.clear();
    const QWidget* widget = option.widget;
    widget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    QStringList parts = text.split('\t');
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                         : QPalette::Text));
    QRect area = opt.rect.adjusted(3, 0, -2, 0);
    const auto* view = qobject_cast<const QAbstractItemView*>(widget);
    // Item views get stops scaled by columnScale; any other widget gets plain dialog units.
    const auto stopPixels = [&](int units) {
        return view != nullptr ? tabStopPixels(view, units) : dialogUnitsToPixels(widget, units);
    };
    if (fixedColumns_ && !stops_.empty()) {
        // Where column k starts: the left edge for the first, then the stops; columns past
        // the last stop keep its spacing of 32 units.
        const auto columnLeft = [&](int k) {
            // Column 0 starts at the left edge, and column k starts at stop k − 1. For example,
            // with stops {40, 90}, k = 3 asks for stop 2, which lies past the end, so it starts at
            // 90 + 32 = 122 units.
            if (k == 0) return area.left();
            const auto stop = static_cast<std::size_t>(k - 1);
            const int units = stop < stops_.size()
                                  ? stops_[stop]
                                  : stops_.back() + 32 * static_cast<int>(stop + 1 - stops_.size());
            return area.left() + stopPixels(units);
        };
        const int gap = dialogUnitsToPixels(widget, 2);
        for (int i = 0; i < parts.size(); ++i) {
            const int left = columnLeft(i);
            // Each column ends a 2-unit gap before the next one, and the last column runs to the
            // right edge. Text wider than its column is elided. A column squeezed to no width is
            // skipped.
            const int right = i + 1 < parts.size() ? columnLeft(i + 1) - gap : area.right();
            if (right <= left) continue;
            const QString shown =
                painter->fontMetrics().elidedText(parts[i], Qt::ElideRight, right - left);
            painter->drawText(QRect(left, area.top(), right - left, area.height()),
                              Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
        }
        painter->restore();
        return;
    }
    // Flowing mode: each part after the first starts at the first stop to the right of where the
    // previous text ended. A long part therefore pushes the next one to a later stop, and with no
    // stop left, 32 units further on. Text here is neither clipped to a column nor elided.
    int x = area.left();
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            // The next stop to the right of where the text got to.
            int next = -1;
            for (int stop : stops_) {
                int px = area.left() + stopPixels(stop);
                if (px > x) {
                    next = px;
                    break;
                }
            }
            x = next >= 0 ? next : x + dialogUnitsToPixels(widget, 32);
        }
        QRect cell(x, area.top(), area.right() - x, area.height());
        painter->drawText(cell, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, parts[i]);
        x += painter->fontMetrics().horizontalAdvance(parts[i]);
    }
    painter->restore();
}

// Keeps a reference to the model, so the model must outlive the dialog.
ScreenDialog::ScreenDialog(ScreenModel& model, QWidget* parent) : QDialog(parent), model_(model) {}

// settling_ turns away nested calls made while a settle is under way. The flag is cleared before
// accepting or rejecting so that later settles still run. The screen is rendered before the
// mnemonics are assigned, so the letters are based on the new captions.
void ScreenDialog::settle() {
    if (settling_) return;
    settling_ = true;
    if (model_.closed()) {
        settling_ = false;
        if (model_.accepted())
            QDialog::accept();
        else
            QDialog::reject();
        return;
    }
    render();
    assignMnemonics(this);
    // A focus value of 0 means no request. The widget is found by the object name setControlId
    // gave it, and the request is cleared so it applies once.
    if (int id = model_.focus()) {
        if (auto* w = findChild<QWidget*>(QString::number(id))) w->setFocus();
        model_.clearFocusRequest();
    }
    settling_ = false;
}

void ScreenDialog::bind(QAbstractButton* button, std::function<void()> action) {
    // Every click runs the model action, then settles, so the screen follows the model after each
    // button.
    connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
        action();
        settle();
    });
}

void ScreenDialog::showEvent(QShowEvent* event) {
    // Letters are assigned before the base class shows the dialog, so they are already in place
    // when it appears.
    assignMnemonics(this);
    QDialog::showEvent(event);
}

void ScreenDialog::reject() {
    // Escape and closing the window end up here. The model is told first, and settle closes the
    // dialog only if the model then reports itself closed.
    cancelPressed();
    settle();
}

}  // namespace ambon::ui
