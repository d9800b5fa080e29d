// The speaker history screen: filters and brothers on the left, the history list with
// the selected week's talk and place underneath on the right, "Sluiten" below.
#include "ui/reference/speaker_history_dialog_widget.h"

#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ambon::ui {

namespace {

// Brings a combo box into line with the model's list view without treating the change as a user
// choice.
void applyCombo(QComboBox* combo, const ListView& view) {
    // The blocker lasts until the function returns, so clearing, refilling and moving the current
    // entry emit no signals.
    QSignalBlocker block(combo);
    QStringList rows;
    for (const auto& row : view.rows) rows << qs(row);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    // Items are rebuilt only when the texts differ, because clearing resets the current entry;
    // with equal rows and current 2 against a shown 0, only setCurrentIndex(2) runs.
    if (shown != rows) {
        combo->clear();
        combo->addItems(rows);
    }
    if (view.current() != combo->currentIndex()) combo->setCurrentIndex(view.current());
    combo->setVisible(view.visible);
    combo->setEnabled(view.enabled);
}

}  // namespace

SpeakerHistoryDialogWidget::SpeakerHistoryDialogWidget(SpeakerHistoryDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = SpeakerHistoryDialog;

    circuits_ = new QComboBox(this);
    setControlId(circuits_, C::CircuitCombo);
    // activated fires only on a user's choice, so the index changes made in render are never sent
    // back to the model.
    connect(circuits_, &QComboBox::activated, this, [this](int entry) {
        model_.chooseCircuit(entry);
        settle();
    });
    congregations_ = new QComboBox(this);
    setControlId(congregations_, C::CongregationCombo);
    connect(congregations_, &QComboBox::activated, this, [this](int entry) {
        model_.chooseCongregation(entry);
        settle();
    });

    brothers_ = new QListWidget(this);
    setControlId(brothers_, C::BrotherList);
    brothers_->setSelectionMode(QAbstractItemView::SingleSelection);
    brothers_->setUniformItemSizes(true);
    // currentRowChanged also fires with -1 when the list loses its current row, for example when
    // it is cleared.
    connect(brothers_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectBrother(row);
        settle();
    });

    history_ = new QListWidget(this);
    setControlId(history_, C::History);
    history_->setSelectionMode(QAbstractItemView::SingleSelection);
    history_->setUniformItemSizes(true);
    history_->setItemDelegate(new TabStopDelegate(history_));
    connect(history_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectHistoryRow(row);
        settle();
    });

    talkLabel_ = new QLabel(this);
    setControlId(talkLabel_, C::TalkLabel);
    talkLabel_->setWordWrap(true);
    placeLabel_ = new QLabel(this);
    setControlId(placeLabel_, C::PlaceLabel);
    const int line = talkLabel_->fontMetrics().height();
    // The talk (which may wrap) with the place right under it, in room kept for three
    // lines, so the window does not jump from row to row.
    auto* details = new QWidget(this);
    // With a 16-pixel line this gives 3 * 16 + 4 = 52 pixels; the 4 covers the two 2-pixel gaps
    // after the talk label and after the place label.
    details->setMinimumHeight(3 * line + 4);
    auto* detailLayout = new QVBoxLayout(details);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    detailLayout->setSpacing(2);
    detailLayout->addWidget(talkLabel_);
    detailLayout->addWidget(placeLabel_);
    detailLayout->addStretch(1);

    close_ = new QPushButton(this);
    setControlId(close_, C::Close);
    close_->setDefault(true);
    bind(close_, [this] { model_.close(); });

    // The combo boxes show their longest entry whole ("5 Gemeenten in kring ..." can be
    // longer than any name).
    for (QComboBox* combo : {circuits_, congregations_})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Widths are in dialog units, so they scale with the font, while the heights are 18 text
    // lines.
    brothers_->setMinimumWidth(dialogUnitsToPixels(brothers_, 130));
    brothers_->setMinimumHeight(line * 18);
    history_->setMinimumWidth(dialogUnitsToPixels(history_, 190));
    history_->setMinimumHeight(line * 18);
    talkLabel_->setMinimumWidth(dialogUnitsToPixels(talkLabel_, 190));

    auto* left = new QVBoxLayout;
    left->addWidget(circuits_);
    left->addWidget(congregations_);
    left->addWidget(brothers_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(history_, 1);
    right->addWidget(details);
    auto* columns = new QHBoxLayout;
    // Spare width is split 2 to 3, so 100 extra pixels give the brother column 40 and the history
    // column 60.
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    // Only the columns stretch, so the close row keeps its natural height at the bottom.
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    setTabOrder(circuits_, congregations_);
    setTabOrder(congregations_, brothers_);
    setTabOrder(brothers_, history_);
    setTabOrder(history_, close_);
    settle();
}

void SpeakerHistoryDialogWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    // The combos are filled first so that their size hints reflect the new rows before the minimum
    // widths below are taken from them.
    applyCombo(circuits_, v.circuits);
    applyCombo(congregations_, v.congregations);
    // Never narrower than the longest entry: the window widens rather than cut a text.
    for (QComboBox* combo : {circuits_, congregations_})
        combo->setMinimumWidth(combo->sizeHint().width());
    apply(brothers_, v.brothers);
    apply(history_, v.history);
    apply(talkLabel_, v.talkLabel);
    apply(placeLabel_, v.placeLabel);
    apply(close_, v.close);
}

}  // namespace ambon::ui
