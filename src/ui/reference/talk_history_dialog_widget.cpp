// The talk history screen: "Lezing" and the talk list on the left; the speaker combo box,
// the column headings, the history list and the talk's title on the right; button 3, OK
// and "Sluiten" below.
#include "ui/reference/talk_history_dialog_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ambon::ui {

// Column headings drawn at the tab stops of the list underneath, so each heading stands
// over its column whatever the font.
class TabStopHeader : public QWidget {
public:
    // The header takes the list's font, so each heading measures like the row text it stands over.
    TabStopHeader(QListWidget* list, QWidget* parent) : QWidget(parent), list_(list) {
        setFont(list->font());
        setMinimumHeight(fontMetrics().height() + 2);
    }
    void setHeadings(std::vector<std::string> headings, std::vector<int> stops) {
        // render calls this every time, so identical headings and stops cause no repaint.
        if (headings == headings_ && stops == stops_) return;
        headings_ = std::move(headings);
        stops_ = std::move(stops);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Where the list's delegate starts its text: inside the frame, 3 pixels in.
        const int origin = list_->x() - x() + list_->frameWidth() + 3;
        for (std::size_t i = 0; i < headings_.size(); ++i) {
            int x = origin;
            // Heading 0 starts at the origin and heading i at stop i - 1, converted from dialog
            // units: stops {40, 80} put headings 1 and 2 at 40 and 80 units.
            if (i > 0 && i - 1 < stops_.size()) x += dialogUnitsToPixels(list_, stops_[i - 1]);
            // Each heading may run to the header's right edge, and it sits on the bottom so it
            // rests just above the list.
            painter.drawText(QRect(x, 0, width() - x, height()),
                             Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                             qs(headings_[i]));
        }
    }

private:
    QListWidget* list_;
    std::vector<std::string> headings_;
    std::vector<int> stops_;
};

namespace {

// Works like the speaker history's version: with signals blocked, items are rebuilt only when
// their texts differ and the current index is set only when it differs.
void applyCombo(QComboBox* combo, const ListView& view) {
    QSignalBlocker block(combo);
    QStringList rows;
    for (const auto& row : view.rows) rows << qs(row);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != rows) {
        combo->clear();
        combo->addItems(rows);
    }
    if (view.current() != combo->currentIndex()) combo->setCurrentIndex(view.current());
    combo->setVisible(view.visible);
    combo->setEnabled(view.enabled);
}

}  // namespace

TalkHistoryDialogWidget::TalkHistoryDialogWidget(TalkHistoryDialog& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    using C = TalkHistoryDialog;

    talksLabel_ = new QLabel(this);
    setControlId(talksLabel_, C::TalksLabel);
    talks_ = new QListWidget(this);
    setControlId(talks_, C::TalkList);
    talks_->setSelectionMode(QAbstractItemView::SingleSelection);
    talks_->setUniformItemSizes(true);
    // As the buddy, the talk list receives the focus when the label's shortcut is used.
    talksLabel_->setBuddy(talks_);
    connect(talks_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectTalkRow(row);
        settle();
    });

    speakers_ = new QComboBox(this);
    setControlId(speakers_, C::SpeakerCombo);
    speakers_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(speakers_, &QComboBox::activated, this, [this](int entry) {
        model_.chooseSpeaker(entry);
        settle();
    });

    history_ = new QListWidget(this);
    setControlId(history_, C::History);
    history_->setSelectionMode(QAbstractItemView::SingleSelection);
    history_->setUniformItemSizes(true);
    history_->setItemDelegate(new TabStopDelegate(history_));
    connect(history_, &QListWidget::currentRowChanged, this, [this](int row) {
        model_.selectRow(row);
        settle();
    });
    connect(history_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The double-clicked item is turned into its row number before the model hears of it.
        model_.doubleClickRow(history_->row(item));
        settle();
    });
    header_ = new TabStopHeader(history_, this);

    talkLabel_ = new QLabel(this);
    setControlId(talkLabel_, C::TalkLabel);
    talkLabel_->setWordWrap(true);
    talkLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    showHistory_ = new QPushButton(this);
    setControlId(showHistory_, C::ShowHistory);
    showHistory_->setAutoDefault(false);
    bind(showHistory_, [this] { model_.pressShowHistory(); });
    ok_ = new QPushButton(this);
    setControlId(ok_, C::Ok);
    bind(ok_, [this] { model_.ok(); });
    close_ = new QPushButton(this);
    setControlId(close_, C::Close);
    bind(close_, [this] { model_.cancel(); });
    // In the picker Enter takes the selected week; in the history it closes the screen.
    const bool picking = model_.view().ok.visible;
    ok_->setDefault(picking);
    ok_->setAutoDefault(picking);
    close_->setDefault(!picking);
    close_->setAutoDefault(!picking);

    const int line = history_->fontMetrics().height();
    // The talk list has a fixed width, and column 1's stretch gives all the spare width to the
    // history.
    talks_->setFixedWidth(dialogUnitsToPixels(talks_, 44));
    talks_->setMinimumHeight(line * 18);
    history_->setMinimumWidth(dialogUnitsToPixels(history_, 290));
    history_->setMinimumHeight(line * 18);
    talkLabel_->setMinimumHeight(2 * line);

    // "Lezing" stands level with the column headings, so both lists start on one line.
    auto* columns = new QGridLayout;
    // Left alignment keeps the combo at its content width instead of stretching it over the
    // history column.
    columns->addWidget(speakers_, 0, 1, Qt::AlignLeft);
    columns->addWidget(talksLabel_, 1, 0);
    columns->addWidget(header_, 1, 1);
    columns->addWidget(talks_, 2, 0);
    columns->addWidget(history_, 2, 1);
    columns->addWidget(talkLabel_, 3, 1);
    // Only the list row takes spare height, so the header and the talk title keep their natural
    // heights.
    columns->setRowStretch(2, 1);
    columns->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(showHistory_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    setTabOrder(talks_, speakers_);
    setTabOrder(speakers_, history_);
    setTabOrder(history_, showHistory_);
    setTabOrder(showHistory_, ok_);
    setTabOrder(ok_, close_);
    settle();
}

void TalkHistoryDialogWidget::render() {
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    apply(talksLabel_, v.talksLabel);
    apply(talks_, v.talks);
    applyCombo(speakers_, v.speakers);
    // The heading positions come from the history view's tab stops in dialog units, which the
    // header converts itself when painting.
    header_->setHeadings(v.headings, v.history.tabStops);
    apply(history_, v.history);
    apply(talkLabel_, v.talkLabel);
    apply(showHistory_, v.showHistory);
    apply(ok_, v.ok);
    apply(close_, v.close);
}

}  // namespace ambon::ui
