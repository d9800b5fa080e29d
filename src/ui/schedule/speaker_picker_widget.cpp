// The speaker picker: the two filters on top, the speakers with their congregation and
// last visit, the chosen brother's remark and buttons underneath.
#include "ui/schedule/speaker_picker_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/schedule/picker_support.h"

namespace ambon::ui {

namespace {

// Sets the widget's size policy so it keeps its slot in the layout while hidden, and the widgets
// around it do not shift when it hides or shows again.
void keepPlaceWhenHidden(QWidget* widget) {
    auto policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

SpeakerPickerWidget::SpeakerPickerWidget(SpeakerPicker& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = SpeakerPicker;

    circuits_ = new QComboBox(this);
    setControlId(circuits_, C::Circuits);
    circuits_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // activated fires only when the user picks an entry, not when render sets the index from code,
    // so redrawing the combo does not feed a choice back into the model.
    connect(circuits_, &QComboBox::activated, this, [this](int entry) {
        model_.chooseCircuit(entry);
        settle();
    });
    congregations_ = new QComboBox(this);
    setControlId(congregations_, C::Congregations);
    congregations_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // As with the circuits, only a user's pick reaches chooseCongregation; the model is told first
    // and settle runs after it, so settle sees the new filter.
    connect(congregations_, &QComboBox::activated, this, [this](int entry) {
        model_.chooseCongregation(entry);
        settle();
    });

    list_ = new QListWidget(this);
    setControlId(list_, C::List);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    list_->setItemDelegate(new TabStopDelegate(list_));
    // Rows are measured with their tabs as plain characters; drawn at the tab stops they
    // fit the width below.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Only the first selected row is passed on; when the selection becomes empty the model is not
    // told, but settle still runs.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        auto rows = selectedRows(list_);
        if (!rows.empty()) model_.selectRow(rows.front());
        settle();
    });
    // A click on the row already chosen (the preselected speaker) chooses him as the
    // user's choice too, which offers his talks.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        model_.selectRow(list_->row(item));
        settle();
    });
    // The row comes from the clicked item itself, not from the current selection.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        model_.doubleClickRow(list_->row(item));
        settle();
    });
    // The two tab stops are the model's own constants; the minimum width below is built from the
    // last of them.
    headings_ = new TabHeadings(list_, {C::kCongregationTab, C::kLastVisitTab}, this);
    list_->setToolTip(QStringLiteral(
        "* voor een naam: niet beschikbaar in deze week.\n( DB ): dienaar in de bediening.\n"
        "Laatste kolom: zijn laatste lezing hier, met het nummer van de lezing."));
    // The minimum width is the last column's tab stop in pixels, plus the widest text that column
    // holds, a scrollbar and 16 pixels; e.g. a stop of 300 px, text of 150 px and a 16 px
    // scrollbar give 300 + 150 + 16 + 16 = 482 px.
    list_->setMinimumWidth(
        dialogUnitsToPixels(list_, C::kLastVisitTab) +
        list_->fontMetrics().horizontalAdvance(QStringLiteral("Mmm 00, 0000 ( S-00 ) ")) +
        list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    // Tall enough for eighteen lines of text.
    list_->setMinimumHeight(list_->fontMetrics().height() * 18);

    remark_ = new QLabel(this);
    setControlId(remark_, C::Remark);
    // One line of text plus 2 pixels, so the remark keeps its row even when its text is empty.
    remark_->setMinimumHeight(remark_->fontMetrics().height() + 2);

    history_ = new QPushButton(this);
    setControlId(history_, C::History);
    bind(history_, [this] { model_.pressHistory(); });
    availability_ = new QPushButton(this);
    setControlId(availability_, C::Availability);
    bind(availability_, [this] { model_.pressAvailability(); });
    contact_ = new QPushButton(this);
    setControlId(contact_, C::Contact);
    bind(contact_, [this] { model_.pressContact(); });
    chooseTalk_ = new QPushButton(this);
    setControlId(chooseTalk_, C::ChooseTalk);
    bind(chooseTalk_, [this] { model_.pressChooseTalk(); });
    // With autoDefault off, moving focus to one of these buttons does not let it take Enter away
    // from OK.
    for (QPushButton* b : {history_, availability_, contact_, chooseTalk_})
        b->setAutoDefault(false);
    // The contact and talk buttons hold their rows while hidden, so the dialog does not
    // jump; the history and availability buttons come and go beside them.
    keepPlaceWhenHidden(contact_);
    keepPlaceWhenHidden(chooseTalk_);
    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    // Enter in the dialog presses OK unless the focused widget uses the key first.
    ok_->setDefault(true);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, C::Cancel);
    cancel_->setAutoDefault(false);
    bind(cancel_, [this] { model_.cancel(); });

    auto* filters = new QHBoxLayout;
    filters->addWidget(circuits_);
    filters->addWidget(congregations_);
    filters->addStretch(1);

    auto* brotherButtons = new QHBoxLayout;
    brotherButtons->addWidget(history_);
    brotherButtons->addWidget(availability_);
    brotherButtons->addWidget(contact_);
    brotherButtons->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chooseTalk_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    // The list is the only item given a stretch factor, so any extra height goes to it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addSpacing(4);
    layout->addWidget(headings_);
    layout->addWidget(list_, 1);
    layout->addWidget(remark_);
    layout->addLayout(brotherButtons);
    layout->addLayout(buttons);

    // The tab chain follows the layout from top to bottom and left to right.
    setTabOrder(circuits_, congregations_);
    setTabOrder(congregations_, list_);
    setTabOrder(list_, history_);
    setTabOrder(history_, availability_);
    setTabOrder(availability_, contact_);
    setTabOrder(contact_, chooseTalk_);
    setTabOrder(chooseTalk_, ok_);
    setTabOrder(ok_, cancel_);
    // settle runs once here, after every control exists; the handlers above only run on later user
    // actions.
    settle();
    list_->setFocus();
}

// Takes one view snapshot from the model and writes each part onto its control, caption first; the
// widget keeps no view state of its own between calls.
void SpeakerPickerWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    applyCombo(circuits_, v.circuits);
    applyCombo(congregations_, v.congregations);
    headings_->setHeadings(v.headings);
    apply(list_, v.list);
    apply(remark_, v.remark);
    apply(history_, v.history);
    apply(availability_, v.availability);
    apply(contact_, v.contact);
    apply(chooseTalk_, v.chooseTalk);
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
}

}  // namespace ambon::ui
