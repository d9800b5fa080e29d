// The calendar export screen: renders the model and forwards every action to it.
#include "ui/exchange/calendar_export_dialog_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ambon::ui {

// The three lists sit side by side and each reports its current row to the model. The time zone
// field sends its text as it is typed.
CalendarExportDialogWidget::CalendarExportDialogWidget(CalendarExportDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = CalendarExportDialog;
    firstWeeksLabel_ = new QLabel(this);
    firstWeeks_ = new QListWidget(this);
    setControlId(firstWeeks_, C::FirstWeeks);
    countsLabel_ = new QLabel(this);
    counts_ = new QListWidget(this);
    setControlId(counts_, C::Counts);
    whoLabel_ = new QLabel(this);
    who_ = new QListWidget(this);
    setControlId(who_, C::Who);
    // Buddies let a label's shortcut key move focus to its list or field.
    firstWeeksLabel_->setBuddy(firstWeeks_);
    countsLabel_->setBuddy(counts_);
    whoLabel_->setBuddy(who_);
    // Uniform item sizes let Qt measure one row instead of every row.
    for (QListWidget* list : {firstWeeks_, counts_, who_}) {
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
    }
    // After each selection change, settle renders again, so the other lists and buttons follow the
    // model.
    connect(firstWeeks_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectFirstWeek(row);
        settle();
    });
    connect(counts_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectCount(row);
        settle();
    });
    connect(who_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectWho(row);
        settle();
    });
    timeZoneLabel_ = new QLabel(this);
    timeZone_ = new QLineEdit(this);
    setControlId(timeZone_, C::TimeZone);
    timeZoneLabel_->setBuddy(timeZone_);
    // textEdited fires only on typing, not on the setText in render. There is no settle here, so
    // typing does not re-render the dialog.
    connect(timeZone_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.setTimeZone(text.toStdString()); });

    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, C::Cancel);
    bind(cancel_, [this] { model_.cancel(); });

    const int line = fontMetrics().height();
    // Minimum widths are measured from sample texts in the dialog's font, plus two line heights of
    // room.
    firstWeeks_->setMinimumWidth(
        fontMetrics().horizontalAdvance(QStringLiteral("September 30, 2000")) + line * 2);
    counts_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("# of Weken")) +
                             line * 2);
    who_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Hoogeveen, Johannes")) +
                          line * 2);
    // Each list is at least eleven text lines tall.
    for (QListWidget* list : {firstWeeks_, counts_, who_}) list->setMinimumHeight(line * 11);

    auto* lists = new QGridLayout;
    lists->addWidget(firstWeeksLabel_, 0, 0);
    lists->addWidget(countsLabel_, 0, 1);
    lists->addWidget(whoLabel_, 0, 2);
    lists->addWidget(firstWeeks_, 1, 0);
    lists->addWidget(counts_, 1, 1);
    lists->addWidget(who_, 1, 2);
    // Extra width is shared 2:1:3 among the first-week, count and who lists.
    lists->setColumnStretch(0, 2);
    lists->setColumnStretch(1, 1);
    lists->setColumnStretch(2, 3);

    auto* zone = new QHBoxLayout;
    zone->addWidget(timeZoneLabel_);
    zone->addWidget(timeZone_, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    // The lists take all extra height; the time zone row and the buttons keep their natural
    // height.
    layout->addLayout(lists, 1);
    layout->addLayout(zone);
    layout->addLayout(buttons);
    // Enter presses OK.
    ok_->setDefault(true);
    settle();
}

void CalendarExportDialogWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    firstWeeksLabel_->setText(qs(v.firstWeeksLabel));
    countsLabel_->setText(qs(v.countsLabel));
    whoLabel_->setText(qs(v.whoLabel));
    timeZoneLabel_->setText(qs(v.timeZoneLabel));
    apply(firstWeeks_, v.firstWeeks);
    apply(counts_, v.counts);
    apply(who_, v.who);
    // The text is replaced only when the model's differs, so the cursor stays put while typing.
    if (timeZone_->text() != qs(v.timeZone.text)) timeZone_->setText(qs(v.timeZone.text));
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
}

}  // namespace ambon::ui
