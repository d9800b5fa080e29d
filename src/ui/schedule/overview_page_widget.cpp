// The overview page: renders the model and forwards the spin, the toggle and the clicks.
#include "ui/schedule/overview_page_widget.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/widget_support.h"

namespace ambon::ui {

namespace {

// Turns the model's Rgb into a QColor; the date cells, the outgoing fill and the legend keys all
// paint through it.
QColor colourOf(const Rgb& c) {
    return QColor(c.r, c.g, c.b);
}

}  // namespace

// What the colour of a week's date cell says.
QString stateExplanation(WeekState state) {
    // Builds the tooltip for a date cell, one sentence per week state, naming the colour that
    // paintEvent gave that cell.
    switch (state) {
        case WeekState::Empty:
            return QStringLiteral("Grijs: voor deze week is nog niets gepland.");
        case WeekState::Complete:
            return QStringLiteral("Groen (Compleet): alles voor deze week is gepland.");
        case WeekState::Incomplete:
            return QStringLiteral("Geel (Incompleet): voor deze week ontbreekt nog iets.");
        case WeekState::OutgoingIncomplete:
            return QStringLiteral(
                "Geel (Incompleet): een uitzendspreker heeft nog geen gemeente of lezing.");
        case WeekState::SpeakerUnavailable:
            return QStringLiteral(
                "Rood (Spreker Niet Beschikbaar): een spreker van deze week is niet "
                "beschikbaar.");
        case WeekState::Unconfirmed:
            return QStringLiteral(
                "Blauw (Onbevestigde Lokale Sprekers): de gastspreker heeft nog niet "
                "bevestigd.");
        case WeekState::DoubleBooked:
            return QStringLiteral(
                "Paars: een broeder heeft deze week twee taken, of wordt uitgezonden in een "
                "week met een gebeurtenis.");
    }
    return {};
}

// ---- grid ----

OverviewGridWidget::OverviewGridWidget(OverviewPage& model, std::function<void()> afterAction,
                                       QWidget* parent)
    : QWidget(parent), model_(model), afterAction_(std::move(afterAction)) {
    setControlId(this, OverviewPage::Grid);
    // StrongFocus lets both Tab and a click give the grid the focus, which the arrow-key cursor
    // and Enter need.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent fills the whole rect with white before anything else, so Qt can skip erasing the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The view and the two cursor fields are all the state that painting reads, so storing it and
// scheduling a repaint is enough to refresh the grid.
void OverviewGridWidget::setView(OverviewPage::View view) {
    view_ = std::move(view);
    update();
}

// The layout is worked out again from the current size and view mode on each call, with nothing
// cached, so painting, clicks, tooltips and keys always agree on where the columns and rows are.
OverviewGrid OverviewGridWidget::grid() const {
    return OverviewGrid::layout(width(), height(), view_.nameView);
}

QSize OverviewGridWidget::minimumSizeHint() const {
    // A heading offset of one line keeps the two year lines apart; the date column holds
    // the longest short date.
    const QFontMetrics m(font());
    const int line = m.height();
    const int date = m.horizontalAdvance(QStringLiteral("Mmm 00")) + 8;
    return {std::max(10 * date, 62 * m.averageCharWidth()), 29 * line + 2};
}

QSize OverviewGridWidget::sizeHint() const {
    // Asks for a quarter more width and an eighth more height than the minimum, e.g. 480 x 466
    // becomes 600 x 524 (466 * 9 / 8 rounds down).
    const QSize least = minimumSizeHint();
    return {least.width() * 5 / 4, least.height() * 9 / 8};
}

// Window has no fixed colour; it breaks out of the switch and takes the palette's text colour, as
// any value not listed does.
QColor OverviewGridWidget::textColour(OverviewPage::TextColour colour) const {
    switch (colour) {
        case OverviewPage::TextColour::Red:
            return QColor(255, 0, 0);
        case OverviewPage::TextColour::Purple:
            return QColor(200, 2, 200);
        case OverviewPage::TextColour::Blue:
            return QColor(0, 0, 255);
        case OverviewPage::TextColour::Window:
            break;
    }
    return palette().color(QPalette::Text);
}

// Paints in this order: background, grey heading areas, state fills, grid lines, text, focus
// frame, keyboard cursor. The lines come after the fills so a coloured cell never hides them.
void OverviewGridWidget::paintEvent(QPaintEvent*) {
    const OverviewGrid g = grid();
    const int W = g.width, H = g.height, r = g.rowPitch, h = g.headingOffset, b = g.border;
    const bool names = view_.nameView;
    QPainter p(this);
    const QFontMetrics metrics(font());
    const int line = metrics.height();

    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(0, 0, W - 1, H - 1);
    const QColor grey(192, 192, 192);
    // The date column is the left tenth of the width; the heading band runs across the top, one
    // row plus the heading offset plus an eleventh of it.
    p.fillRect(QRect(QPoint(0, 0), QPoint(W / 10, H)), grey);
    p.fillRect(QRect(QPoint(0, 0), QPoint(W, r + h + h / 11)), grey);

    // Date cells (and the outgoing area of a row whose outgoing plan is incomplete) in the
    // colour of the week's state.
    for (int i = 0; i < static_cast<int>(view_.rows.size()); ++i) {
        const auto& row = view_.rows[static_cast<std::size_t>(i)];
        // A row without a date colour keeps the white and grey painted above.
        if (!row.dateColour) continue;
        const QColor fill = colourOf(*row.dateColour);
        const int top = g.rowTop(i), bottom = g.rowBottom(i) + 1;
        p.fillRect(QRect(QPoint(0, top), QPoint(W / 10 + 1, bottom)), fill);
        if (row.outgoingFill)
            p.fillRect(QRect(QPoint(15 * (W / 22), top), QPoint(W, bottom)), fill);
    }

    p.setPen(Qt::black);
    for (int x : g.columnLines) p.drawLine(x, 0, x, H);
    for (int i = 1; i <= OverviewGrid::kRows; ++i) p.drawLine(0, g.rowLine(i), W, g.rowLine(i));
    // Coloured date cells get their outline drawn again, on top of the row and column lines.
    for (int i = 0; i < static_cast<int>(view_.rows.size()); ++i)
        if (view_.rows[static_cast<std::size_t>(i)].dateColour)
            p.drawRect(QRect(QPoint(0, g.rowTop(i)), QPoint(W / 10 + 1, g.rowBottom(i) + 1)));

    const QColor text = palette().color(QPalette::Text);
    p.setPen(text);
    // Elides the text to fit between x and limit. A negative width is clamped to zero, so when x
    // lies past the limit nothing is drawn.
    auto draw = [&](int x, int top, int height, int limit, const std::string& s,
                    Qt::Alignment align) {
        const QString shown = metrics.elidedText(qs(s), Qt::ElideRight, std::max(0, limit - x));
        p.drawText(QRect(x, top, std::max(0, limit - x), height), align | Qt::TextSingleLine,
                   shown);
    };

    // At most two year lines are drawn, the second one heading offset below the first.
    for (std::size_t i = 0; i < view_.yearLines.size() && i < 2; ++i)
        draw(8 * b, b + static_cast<int>(i) * h, line, W / 10 + W / 9, view_.yearLines[i],
             Qt::AlignLeft | Qt::AlignTop);
    for (const auto& heading : view_.headings) {
        // A heading's x depends on whether names or marks are shown, because the two modes lay out
        // the columns differently.
        const int x = g.headingX(heading.column, names);
        draw(x, h / 2 + b, line, W, heading.text, Qt::AlignLeft | Qt::AlignTop);
    }

    for (int i = 0; i < static_cast<int>(view_.rows.size()); ++i) {
        const auto& row = view_.rows[static_cast<std::size_t>(i)];
        const int top = g.rowTop(i) + b;
        const int height = r - b;
        p.setPen(text);
        draw(5 * b, top, height, W / 10, row.date, Qt::AlignLeft | Qt::AlignVCenter);
        for (const auto& cell : row.cells) {
            p.setPen(textColour(cell.colour));
            // Right-aligned cells end at their text x and start just right of 4/9 of the width.
            // Unlike the other cells, they are not elided.
            if (g.rightAligned(cell.column)) {
                const int left = 4 * (W / 9) + 2 * b;
                const int right = g.textX(cell.column, names);
                p.drawText(QRect(left, top, right - left, height),
                           Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, qs(cell.text));
            } else {
                draw(g.textX(cell.column, names), top, height, g.textLimit(cell.column), cell.text,
                     Qt::AlignLeft | Qt::AlignVCenter);
            }
        }
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame sits 2 px inside the widget's edge.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }

    // The keyboard's cell, while the grid has the focus.
    if (hasFocus() && cursorSpan_ >= 0 && cursorSpan_ < static_cast<int>(g.spans.size())) {
        const auto& span = g.spans[static_cast<std::size_t>(cursorSpan_)];
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(QPoint(span.left + 2, g.rowTop(cursorRow_) + 2),
                         QPoint(span.right - 2, g.rowBottom(cursorRow_) - 2)));
    }
}

void OverviewGridWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const OverviewGrid g = grid();
    const QPoint at = event->position().toPoint();
    const auto column = g.columnAt(at.x());
    // A release outside every column does nothing and does not call afterAction.
    if (!column) return;
    // The model handles the click, and afterAction then lets the sheet follow it, for instance
    // onto another page.
    model_.clickCell(*column, g.rowAt(at.y()));
    afterAction_();
}

bool OverviewGridWidget::event(QEvent* event) {
    // Only tooltip events are handled here; every other event goes to QWidget.
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const OverviewGrid g = grid();
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    const int row = g.rowAt(at.y());
    const auto column = g.columnAt(at.x());
    QString tip;
    // Over the date cell of an existing row the tip explains that week's colour; anywhere else it
    // gives general help on clicks, name colours and paging.
    if (row >= 0 && row < static_cast<int>(view_.rows.size()) && column == GridColumn::Date)
        tip = stateExplanation(view_.rows[static_cast<std::size_t>(row)].state);
    else
        tip = QStringLiteral(
            "Klik op een vak (of kies het met de pijltjes en druk op Enter) om die week op "
            "de pagina van de kolom te plannen.\n"
            "Rode naam: niet beschikbaar in die week; paarse naam: heeft die week al een "
            "andere taak.\nPage Up en Page Down: tien weken terug of verder.");
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    // Returning true consumes the event, so QWidget shows no tooltip of its own.
    return true;
}

void OverviewGridWidget::keyPressEvent(QKeyEvent* event) {
    const int spans = static_cast<int>(grid().spans.size());
    switch (event->key()) {
        case Qt::Key_PageUp:
            // Paging changes the model's weeks, so it breaks to the afterAction call at the end of
            // the switch.
            model_.stepBack();
            break;
        case Qt::Key_PageDown:
            model_.stepForward();
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            cursorSpan_ += event->key() == Qt::Key_Left ? -1 : 1;
            // The arrows only move the cursor and repaint, without calling afterAction. Example:
            // with 5 spans and the cursor on 4, Right gives 5, which is clamped back to 4. With no
            // spans at all the cursor stays on 0.
            cursorSpan_ = std::clamp(cursorSpan_, 0, std::max(0, spans - 1));
            update();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            cursorRow_ += event->key() == Qt::Key_Up ? -1 : 1;
            cursorRow_ = std::clamp(cursorRow_, 0, OverviewGrid::kRows - 1);
            update();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            const OverviewGrid g = grid();
            // With no spans, cursorSpan_ is 0 and 0 >= 0, so Enter does nothing.
            if (cursorSpan_ < 0 || cursorSpan_ >= spans) return;
            model_.clickCell(g.spans[static_cast<std::size_t>(cursorSpan_)].column, cursorRow_);
            break;
        }
        default:
            // Keys not handled here go to QWidget and skip afterAction.
            QWidget::keyPressEvent(event);
            return;
    }
    afterAction_();
}

// ---- legend key ----

LegendKeyWidget::LegendKeyWidget(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A hidden key keeps its room, so the remaining keys do not shift or widen.
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void LegendKeyWidget::setKey(const OverviewPage::Key& key) {
    key_ = key;
    // The id and accessible name follow each new key. updateGeometry is needed because a new
    // caption changes the size hint.
    setControlId(this, key.id);
    setAccessibleName(qs(key.caption));
    setVisible(key.visible);
    updateGeometry();
    update();
}

QSize LegendKeyWidget::sizeHint() const {
    const QFontMetrics m(font());
    // Example: a 60 px caption with 7 px characters and a 16 px line gives 60 + 28 + 4 = 92 by 24
    // + 4 = 28.
    return {m.horizontalAdvance(qs(key_.caption)) + 4 * m.averageCharWidth() + 4,
            m.height() * 3 / 2 + 4};
}

void LegendKeyWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), colourOf(key_.colour));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, qs(key_.caption));
}

// ---- page ----

OverviewPageWidget::OverviewPageWidget(OverviewPage& model, std::function<void()> afterAction,
                                       QWidget* parent)
    : QWidget(parent), model_(model), afterAction_(std::move(afterAction)) {
    grid_ = new OverviewGridWidget(
        model_, [this] { afterAction_(); }, this);
    for (auto& key : keys_) key = new LegendKeyWidget(this);

    start_ = new QLabel(this);
    setControlId(start_, OverviewPage::StartLabel);
    start_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The spin: earlier weeks above, later weeks below, as the grid runs.
    auto* spin = new QWidget(this);
    setControlId(spin, OverviewPage::Spin);
    back_ = new QToolButton(spin);
    back_->setObjectName(QStringLiteral("up"));
    back_->setArrowType(Qt::UpArrow);
    forward_ = new QToolButton(spin);
    forward_->setObjectName(QStringLiteral("down"));
    forward_->setArrowType(Qt::DownArrow);
    // Holding an arrow repeats the step. NoFocus keeps the focus on the grid while the arrows are
    // clicked.
    for (QToolButton* arrow : {back_, forward_}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    connect(back_, &QToolButton::clicked, this, [this] { act([this] { model_.stepBack(); }); });
    connect(forward_, &QToolButton::clicked, this,
            [this] { act([this] { model_.stepForward(); }); });
    auto* spinLayout = new QVBoxLayout(spin);
    spinLayout->setContentsMargins(0, 0, 0, 0);
    spinLayout->setSpacing(0);
    spinLayout->addWidget(back_);
    spinLayout->addWidget(forward_);

    toggle_ = new QPushButton(this);
    setControlId(toggle_, OverviewPage::Toggle);
    // Not auto-default, so Enter is not taken by this button; the sheet handles Enter itself.
    toggle_->setAutoDefault(false);
    connect(toggle_, &QPushButton::clicked, this, [this] { act([this] { model_.toggleView(); }); });

    auto* keys = new QHBoxLayout;
    // Equal stretch factors give every key the same share of the row.
    for (auto* key : keys_) keys->addWidget(key, 1);

    auto* controls = new QHBoxLayout;
    controls->addWidget(start_);
    controls->addWidget(spin);
    controls->addStretch(1);
    controls->addWidget(toggle_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_, 1);
    layout->addLayout(keys);
    layout->addLayout(controls);

    // Giving the page the focus gives it to the grid; Tab then moves on to the toggle.
    setFocusProxy(grid_);
    setTabOrder(grid_, toggle_);
}

void OverviewPageWidget::act(const std::function<void()>& action) {
    // The model acts first, and afterAction then lets the sheet follow the change.
    action();
    afterAction_();
}

void OverviewPageWidget::render() {
    auto v = model_.view();
    // v.keys must hold at least as many entries as there are key widgets.
    for (std::size_t i = 0; i < keys_.size(); ++i) keys_[i]->setKey(v.keys[i]);
    start_->setText(qs(v.startLabel));
    // The comparison ignores the mnemonic marker, so the text is replaced only when the caption
    // itself changes, not when only the marker added by assignMnemonics differs.
    if (plainCaption(toggle_->text()) != qs(v.toggleCaption)) toggle_->setText(qs(v.toggleCaption));
    // The view moves into the grid only after the fields above have been read from it.
    grid_->setView(std::move(v));
    // Mnemonics are handed out again across the whole window, since captions may have changed.
    assignMnemonics(window());
}

}  // namespace ambon::ui
