// The wishlist screen: the wanted talks in a fixed-pitch list with their priority and
// when they were last heard, the priority buttons beside it.
#include "ui/reference/wishlist_dialog_widget.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "ui/schedule/picker_support.h"

namespace ambon::ui {

WishlistDialogWidget::WishlistDialogWidget(WishlistDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = WishlistDialog;
    const auto v = model.view();

    list_ = new QListWidget(this);
    setControlId(list_, C::List);
    // A fixed-pitch font keeps the characters of each row in even columns.
    list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The columns sit at the list's tab stops, moved right where a heading would run into
    // the next one: "Prioriteit" is wider than its narrow column of one letter.
    std::vector<int> stops = v.list.tabStops;
    {
        // Headings are measured in the dialog's font, not in the list's fixed font, because that
        // is the font they are drawn in.
        const QFontMetrics headingFont(font());
        // The floor of 1 keeps the division below from dividing by zero when four units round down
        // to 0 pixels.
        const int fourUnits = std::max(1, dialogUnitsToPixels(list_, 4));
        int previous = 0;
        for (std::size_t i = 0; i < stops.size() && i < v.headings.size(); ++i) {
            // Each stop is pushed to at least the previous stop plus the heading's width, rounded
            // up to dialog units: a 60-pixel heading gives 68, and with 8 pixels per 4 units (272
            // + 7) / 8 = 34, so a stop of 10 after 0 becomes 34.
            const int width = headingFont.horizontalAdvance(qs(v.headings[i])) + 8;
            stops[i] = std::max(stops[i], previous + (width * 4 + fourUnits - 1) / fourUnits);
            previous = stops[i];
        }
    }
    auto* delegate = new TabStopDelegate(list_);
    // The delegate and the headings share one stop list, so the rows and the headings line up.
    delegate->setTabStops(stops);
    list_->setItemDelegate(delegate);
    headings_ = new TabHeadings(list_, stops, this);
    // Room for the widest row: the date column starts at the last tab stop.
    list_->setMinimumWidth(dialogUnitsToPixels(list_, stops.back()) +
                           list_->fontMetrics().horizontalAdvance(QStringLiteral("Mmm 00, 0000")) +
                           list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24);
    list_->setMinimumHeight(list_->fontMetrics().height() * 16);
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        auto rows = selectedRows(list_);
        // An empty selection is not reported to the model; the view is only settled again.
        if (!rows.empty()) model_.selectRow(rows.front());
        settle();
    });

    title_ = new QLabel(this);
    setControlId(title_, C::Title);
    title_->setWordWrap(true);
    title_->setMinimumHeight(title_->fontMetrics().height() * 2);

    high_ = new QRadioButton(this);
    medium_ = new QRadioButton(this);
    low_ = new QRadioButton(this);
    setControlId(high_, C::High);
    setControlId(medium_, C::Medium);
    setControlId(low_, C::Low);
    // The model decides which button is on; a click only reports the choice.
    for (auto* radio : {high_, medium_, low_}) radio->setAutoExclusive(false);
    bind(high_, [this] { model_.choosePriority(WishlistDialog::Priority::High); });
    bind(medium_, [this] { model_.choosePriority(WishlistDialog::Priority::Medium); });
    bind(low_, [this] { model_.choosePriority(WishlistDialog::Priority::Low); });
    auto* priority = new QGroupBox(qs(v.priorityFrame), this);
    auto* priorityLayout = new QVBoxLayout(priority);
    priorityLayout->addWidget(high_);
    priorityLayout->addWidget(medium_);
    priorityLayout->addWidget(low_);

    add_ = new QPushButton(this);
    remove_ = new QPushButton(this);
    print_ = new QPushButton(this);
    cancel_ = new QPushButton(this);
    ok_ = new QPushButton(this);
    setControlId(add_, C::Add);
    setControlId(remove_, C::Remove);
    setControlId(print_, C::Print);
    setControlId(cancel_, C::Cancel);
    setControlId(ok_, C::Ok);
    // Only OK keeps Enter; a focused side button does not take it.
    for (auto* button : {add_, remove_, print_, cancel_}) button->setAutoDefault(false);
    ok_->setDefault(true);
    bind(add_, [this] { model_.pressAdd(); });
    bind(remove_, [this] { model_.pressRemove(); });
    bind(print_, [this] { model_.pressPrint(); });
    bind(ok_, [this] { model_.ok(); });
    bind(cancel_, [this] { model_.cancel(); });

    auto* side = new QVBoxLayout;
    side->addWidget(priority);
    side->addSpacing(8);
    side->addWidget(add_);
    side->addWidget(remove_);
    side->addWidget(print_);
    // The stretch pushes OK and Cancel to the foot of the side column.
    side->addStretch(1);
    side->addWidget(ok_);
    side->addWidget(cancel_);

    auto* left = new QVBoxLayout;
    left->addWidget(headings_);
    left->addWidget(list_, 1);
    left->addWidget(title_);

    auto* layout = new QHBoxLayout(this);
    // The list side takes all the spare width, and the side column keeps its natural width.
    layout->addLayout(left, 1);
    layout->addLayout(side);

    setTabOrder(list_, high_);
    setTabOrder(high_, medium_);
    setTabOrder(medium_, low_);
    setTabOrder(low_, add_);
    setTabOrder(add_, remove_);
    setTabOrder(remove_, print_);
    setTabOrder(print_, ok_);
    setTabOrder(ok_, cancel_);
    setWindowTitle(qs(v.caption));
    settle();
    // The focus is set after settle, so the keyboard starts in the list.
    list_->setFocus();
}

void WishlistDialogWidget::render() {
    const auto v = model_.view();
    // Only the heading texts are refreshed here; the stops stay as they were widened at
    // construction.
    headings_->setHeadings(v.headings);
    apply(list_, v.list);
    apply(title_, v.title);
    apply(high_, v.high);
    apply(medium_, v.medium);
    apply(low_, v.low);
    apply(add_, v.add);
    apply(remove_, v.remove);
    apply(print_, v.print);
    apply(cancel_, v.cancel);
    apply(ok_, v.ok);
}

}  // namespace ambon::ui
