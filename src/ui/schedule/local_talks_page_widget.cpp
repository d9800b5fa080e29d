// The local talks page: the week list with its headings on top, the selected week's date
// and talk beneath it, then the planning buttons, and the legends with the buttons that
// show a speaker's availability and history at the bottom.
#include "ui/schedule/local_talks_page_widget.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "ui/schedule/picker_support.h"
#include "ui/widget_support.h"

namespace ambon::ui {

namespace {

// The TabStopDelegate starts a row's text this far inside the row.
constexpr int kRowIndent = 3;

// The three bracket columns in keyboard order; stampColumn_ indexes this array, and eventFilter
// clamps it to 0..2 so the index stays in range.
constexpr std::array<LocalTalksPage::ClickRange, 3> kStampRanges = {
    LocalTalksPage::kAskedRange, LocalTalksPage::kConfirmedRange, LocalTalksPage::kRemindedRange};

// Rows drawn at their tab stops, with a dotted frame round the confirmation column the
// keyboard works on in the selected row.
class StampDelegate : public TabStopDelegate {
public:
    // column_ refers to the widget's stampColumn_, so a repaint shows the column the keyboard has
    // moved to without the delegate being told.
    StampDelegate(const int& column, QListWidget* list)
        : TabStopDelegate(list), column_(column), list_(list) {
        setStretch(true);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The normal row text is drawn first; the frame is drawn over it.
        TabStopDelegate::paint(painter, option, index);
        // A week with an event shows no columns to tick.
        if (!(option.state & QStyle::State_Selected) || !list_->hasFocus() ||
            !index.data().toString().contains('['))
            return;
        const auto range = kStampRanges[static_cast<std::size_t>(column_)];
        // Both edges start where the row's text begins, the indent plus the column's tab stop in
        // pixels; the frame is 2 pixels wider on each side than "[ X ]".
        const int left = option.rect.left() + kRowIndent + tabStopPixels(list_, range.from) - 2;
        const int right = option.rect.left() + kRowIndent + tabStopPixels(list_, range.from) +
                          list_->fontMetrics().horizontalAdvance(QStringLiteral("[ X ]")) + 2;
        // Saving and restoring keeps the dotted pen from carrying over into later painting.
        painter->save();
        QPen pen(option.palette.color(QPalette::HighlightedText), 1, Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // Top plus 1 and height minus 3 keep the frame inside the row's rectangle, clear of the
        // neighbouring rows.
        painter->drawRect(
            QRect(left, option.rect.top() + 1, right - left, option.rect.height() - 3));
        painter->restore();
    }

private:
    const int& column_;
    QListWidget* list_;
};

// The width of the 52 letters divided by 52, so with 364 pixels it is 7; it is floored at 1, which
// keeps the division in dialogUnitsAt from dividing by zero.
int averageCharWidth(const QWidget* widget) {
    // The same measure as dialogUnitsToPixels: a quarter of it is a dialog unit.
    QFontMetrics metrics(widget->font());
    return std::max(1, metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           52);
}

}  // namespace

LocalTalksPageWidget::LocalTalksPageWidget(LocalTalksPage& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    using P = LocalTalksPage;

    list_ = new QListWidget(this);
    setControlId(list_, P::List);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    // The delegate holds a reference to stampColumn_; as a child of the list it is destroyed along
    // with this widget.
    list_->setItemDelegate(new StampDelegate(stampColumn_, list_));
    list_->setToolTip(QStringLiteral(
        "Klik op [   ] of druk op de spatiebalk om Gevraagd, Bevestigd of Herinnering aan te "
        "vinken;\npijl links en rechts kiezen de kolom; Enter: Selecteer Lezing.\n"
        "* voor een naam: niet beschikbaar in die week.\n"
        "# voor een naam: heeft die week al een andere taak (schema conflict)."));
    list_->installEventFilter(this);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current row; that is not passed to the model.
        if (row < 0) return;
        model_.changeSelection(row);
        settle();
    });
    // Releases of the left button are the clicks that tick the columns.
    list_->viewport()->installEventFilter(this);
    headings_ = new TabHeadings(
        list_, std::vector<int>(P::kHeadingStops.begin(), P::kHeadingStops.end()), this);
    // The list must show whichever ends further right: the last tab stop with its closing "] ", or
    // the last heading with its "Herinnering" text.
    const int lastColumn = dialogUnitsToPixels(list_, P::kTabStops.back()) +
                           list_->fontMetrics().horizontalAdvance(QStringLiteral("] "));
    const int lastHeading = dialogUnitsToPixels(list_, P::kHeadingStops.back()) +
                            list_->fontMetrics().horizontalAdvance(QStringLiteral("Herinnering "));
    // Scrolling sideways is off, so the minimum also takes the row indent, the vertical scroll
    // bar, both frame edges and 8 spare pixels.
    list_->setMinimumWidth(std::max(lastColumn, lastHeading) + kRowIndent +
                           list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                           2 * list_->frameWidth() + 8);
    list_->setMinimumHeight(list_->fontMetrics().height() * 14);

    date_ = new QLabel(this);
    setControlId(date_, P::Date);
    QFont bold = date_->font();
    bold.setBold(true);
    date_->setFont(bold);
    title_ = new QLabel(this);
    setControlId(title_, P::Title);
    title_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    swapPrompt_ = new QLabel(this);
    setControlId(swapPrompt_, P::SwapPrompt);
    // The prompt ends in an arrow to "Annuleer wissel", so it keeps to its text's width.
    swapPrompt_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    chooseTalk_ = makeButton(P::ChooseTalk, [this] { model_.pressChooseTalk(); });
    chooseSpeaker_ = makeButton(P::ChooseSpeaker, [this] { model_.pressChooseSpeaker(); });
    congregationOrSwap_ =
        makeButton(P::CongregationOrSwap, [this] { model_.pressCongregationOrSwap(); });
    clearOrCancel_ = makeButton(P::ClearOrCancel, [this] { model_.pressClearOrCancel(); });
    contact_ = makeButton(P::Contact, [this] { model_.pressContact(); });

    availability_ = makeButton(P::Availability, [this] { model_.pressAvailability(); });
    unavailableLegend_ = new QLabel(this);
    setControlId(unavailableLegend_, P::UnavailableLegend);
    speakerHistory_ = makeButton(P::SpeakerHistory, [this] { model_.pressSpeakerHistory(); });
    talkHistory_ = makeButton(P::TalkHistory, [this] { model_.pressTalkHistory(); });
    conflictLegend_ = new QLabel(this);
    setControlId(conflictLegend_, P::ConflictLegend);

    auto* week = new QHBoxLayout;
    week->addWidget(date_);
    week->addSpacing(12);
    week->addWidget(title_, 1);

    auto* planning = new QHBoxLayout;
    planning->addWidget(swapPrompt_);
    planning->addWidget(chooseTalk_);
    planning->addWidget(chooseSpeaker_);
    planning->addWidget(congregationOrSwap_);
    planning->addWidget(clearOrCancel_);
    planning->addStretch(1);
    planning->addWidget(contact_);

    // Button 4 and the "*" legend share one place; the model shows one of them at most.
    auto* details = new QHBoxLayout;
    details->addWidget(availability_);
    details->addWidget(unavailableLegend_);
    details->addWidget(speakerHistory_);
    details->addWidget(talkHistory_);
    details->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headings_);
    layout->setSpacing(6);
    layout->addWidget(list_, 1);
    layout->addLayout(week);
    layout->addLayout(planning);
    layout->addLayout(details);
    layout->addWidget(conflictLegend_);
    // A line's room for each row whose texts come and go, so the list keeps its size.
    for (QWidget* w : {static_cast<QWidget*>(date_), static_cast<QWidget*>(conflictLegend_)})
        w->setMinimumHeight(w->fontMetrics().height() + 2);
    // A zero-width strut at a button's height keeps the planning and details rows at their height
    // even when the model hides every button in them.
    const int buttonHeight = chooseTalk_->sizeHint().height();
    for (QHBoxLayout* row : {planning, details}) {
        auto* strut = new QWidget(this);
        strut->setFixedSize(0, buttonHeight);
        row->insertWidget(0, strut);
    }

    setTabOrder(list_, chooseTalk_);
    setTabOrder(chooseTalk_, chooseSpeaker_);
    setTabOrder(chooseSpeaker_, congregationOrSwap_);
    setTabOrder(congregationOrSwap_, clearOrCancel_);
    setTabOrder(clearOrCancel_, contact_);
    setTabOrder(contact_, availability_);
    setTabOrder(availability_, speakerHistory_);
    setTabOrder(speakerHistory_, talkHistory_);
    render();
}

QPushButton* LocalTalksPageWidget::makeButton(int id, std::function<void()> action) {
    auto* button = new QPushButton(this);
    setControlId(button, id);
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        settle();
    });
    return button;
}

void LocalTalksPageWidget::settle() {
    // If render() sets off a handler that calls settle again, that inner call returns at once
    // instead of rendering inside a render.
    if (settling_) return;
    settling_ = true;
    render();
    // Focus moves only when the model asks for the list; the request is cleared either way, so it
    // acts just once.
    if (model_.focus() == LocalTalksPage::List) list_->setFocus();
    model_.clearFocusRequest();
    settling_ = false;
}

void LocalTalksPageWidget::render() {
    const auto v = model_.view();
    headings_->setHeadings(v.headings);
    // Rows change their texts in place: a swap is carried out while the list handles the
    // press that selected its target, and the items must outlive that press.
    if (list_->count() == static_cast<int>(v.list.rows.size())) {
        for (int i = 0; i < list_->count(); ++i) {
            const QString row = qs(v.list.rows[static_cast<std::size_t>(i)]);
            // Only rows whose text differs are touched, so rows that did not change are left
            // alone.
            if (list_->item(i)->text() != row) list_->item(i)->setText(row);
        }
    }
    apply(list_, v.list);
    apply(date_, v.date);
    apply(title_, v.title);
    apply(swapPrompt_, v.swapPrompt);
    apply(chooseTalk_, v.chooseTalk);
    apply(chooseSpeaker_, v.chooseSpeaker);
    apply(congregationOrSwap_, v.congregationOrSwap);
    apply(clearOrCancel_, v.clearOrCancel);
    apply(contact_, v.contact);
    apply(availability_, v.availability);
    apply(unavailableLegend_, v.unavailableLegend);
    apply(speakerHistory_, v.speakerHistory);
    apply(talkHistory_, v.talkHistory);
    apply(conflictLegend_, v.conflictLegend);
    // Button texts change with the model, so the window's mnemonics are assigned again each time.
    assignMnemonics(window());
}

int LocalTalksPageWidget::dialogUnitsAt(int viewportX) const {
    // Scroll offset added and indent removed give pixels from the text's start; times 4 over the
    // average character width and scale gives dialog units, e.g. x 73, scroll 0, width 7, scale 1:
    // 70 px, 280/7 = 40.
    const int px = viewportX + list_->horizontalScrollBar()->value() - kRowIndent;
    return static_cast<int>(px * 4 / (averageCharWidth(list_) * columnScale(list_)));
}

int LocalTalksPageWidget::viewportXAt(int dialogUnits) const {
    // The reverse way: the indent plus the tab stop in pixels, less the scroll offset.
    return kRowIndent + tabStopPixels(list_, dialogUnits) - list_->horizontalScrollBar()->value();
}

bool LocalTalksPageWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = list_->currentRow();
        switch (key) {
            case Qt::Key_Left:
            case Qt::Key_Right:
                // Clamped, so Left at column 0 and Right at column 2 stay put; the viewport
                // repaint moves the delegate's dotted frame.
                stampColumn_ = std::clamp(stampColumn_ + (key == Qt::Key_Left ? -1 : 1), 0, 2);
                list_->viewport()->update();
                return true;
            case Qt::Key_Space:
                // The key is consumed even with no current row, so the list does not act on it.
                if (row < 0) return true;
                // As a click in the middle of the column's brackets.
                model_.clickList(row,
                                 kStampRanges[static_cast<std::size_t>(stampColumn_)].from + 2);
                // The model may have ticked the column or changed the row, so the page is drawn
                // again.
                settle();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // The page's main step for the selected week: choose its talk.
                if (chooseTalk_->isVisible() && chooseTalk_->isEnabled()) chooseTalk_->click();
                // Enter is always consumed here, so the list never handles it, even when the
                // button is hidden or disabled.
                return true;
            default:
                break;
        }
    }
    // Clicks act on release; the event still goes on to the list, which has already handled the
    // press and set the row.
    if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            const QModelIndex index = list_->indexAt(at);
            // A release below the last row hits no index and is ignored.
            if (index.isValid()) {
                model_.clickList(index.row(), dialogUnitsAt(at.x()));
                settle();
            }
        }
    }
    // Keys not handled above fall through to the default filtering and reach the list.
    return QWidget::eventFilter(watched, event);
}

}  // namespace ambon::ui
