// The planning sheet on Qt, driven by control id: the overview's tab, buttons, legend keys
// and start label; the spin, Page Down and the view toggle; a click on a grid cell that
// reaches the page of its column with the row; the refused close box; Escape as Cancel.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "schedule/overview_page.h"
#include "schedule/schedule_sheet.h"
#include "support/brother_fixture.h"
#include "support/fake_schedule_page.h"
#include "ui/schedule/overview_page_widget.h"
#include "ui/schedule/schedule_sheet_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using test::BrotherFixture;
using ui::findControl;

namespace {

template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

bool activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// The standard brothers; this week is a complete week, next week has only a chairman.
// The sheet's other pages only write down what they are told.
struct World : BrotherFixture {
    int today = 0;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<CTabSchedule> sheet;

    World() {
        writeStandardWorld();
        start();
        doc->settings().planReaders = 1;
        doc->settings().planHospitality = 0;
        today = doc->todayWeek();
        WeekRecord& w = week(today);
        w.speakerId = Piet;
        w.speakerCongId = Emmen;
        w.talkNo = 5;
        w.chairmanId = Jan;
        w.readerId = Kees;
        w.confirmedStamp = static_cast<std::int16_t>(today);
        week(today + 1).chairmanId = Kees;
        // The plan as stored: the sheet opens without changes.
        doc->saveWeeks();
        sheet = std::make_unique<CTabSchedule>(
            *doc, tp.platform, [](int) {},
            [this](SheetPage kind) -> std::unique_ptr<SchedulePage> {
                if (kind == SheetPage::Overview) return std::make_unique<OverviewPage>(*doc);
                const char* names[] = {"", "local", "chairman", "", "reader", "outgoing", "events"};
                return std::make_unique<test::FakeSchedulePage>(names[static_cast<int>(kind)], log);
            });
    }
};

}  // namespace

class ScheduleSheetScreenTest : public QObject {
    Q_OBJECT

private slots:
    void overviewShowsTheWeeksAndMovesThem();
    void gridClickReachesThePageOfTheColumn();
    void closeBoxIsRefusedAndEscapeCancels();
    void escapeAsksBeforeThrowingChangesAway();
};

void ScheduleSheetScreenTest::overviewShowsTheWeeksAndMovesThem() {
    World w;
    ui::CTabScheduleWidget dialog(*w.sheet, nullptr);
    dialog.resize(900, 700);
    QVERIFY(activate(&dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Plannings venster"));
    // The fake pages have no widgets: only the overview has a tab.
    QCOMPARE(dialog.tabs()->count(), 1);
    QCOMPARE(dialog.tabs()->tabText(0), QStringLiteral("Overzicht"));
    QCOMPARE(ui::plainCaption(control<QPushButton>(&dialog, CTabSchedule::Edit)->text()),
             QStringLiteral("Bewerk"));
    QCOMPARE(ui::plainCaption(control<QPushButton>(&dialog, CTabSchedule::Ok)->text()),
             QStringLiteral("OK"));
    QCOMPARE(ui::plainCaption(control<QPushButton>(&dialog, CTabSchedule::Cancel)->text()),
             QStringLiteral("Cancel"));

    QVERIFY(control<QWidget>(&dialog, OverviewPage::KeyComplete)->isVisible());
    QVERIFY(control<QWidget>(&dialog, OverviewPage::KeyIncomplete)->isVisible());
    QVERIFY(!control<QWidget>(&dialog, OverviewPage::KeyUnconfirmed)->isVisible());
    QVERIFY(!control<QWidget>(&dialog, OverviewPage::KeyUnavailable)->isVisible());
    auto* start = control<QLabel>(&dialog, OverviewPage::StartLabel);
    const auto startOf = [&w](int week) {
        return QStringLiteral("Start \n") + QString::fromStdString(w.doc->dateText(week, 24));
    };
    QCOMPARE(start->text(), startOf(w.today));

    // The spin's lower arrow: ten weeks on; the complete week has left the grid.
    auto* spin = control<QWidget>(&dialog, OverviewPage::Spin);
    QTest::mouseClick(spin->findChild<QToolButton*>(QStringLiteral("down")), Qt::LeftButton);
    QCOMPARE(start->text(), startOf(w.today + 10));
    QCOMPARE(w.doc->sheetWeek(), w.today + 10);
    QVERIFY(!control<QWidget>(&dialog, OverviewPage::KeyComplete)->isVisible());
    // Page Up on the grid steps back.
    auto* grid = control<ui::OverviewGridWidget>(&dialog, OverviewPage::Grid);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_PageUp);
    QCOMPARE(start->text(), startOf(w.today));
    QVERIFY(control<QWidget>(&dialog, OverviewPage::KeyComplete)->isVisible());

    auto* toggle = control<QPushButton>(&dialog, OverviewPage::Toggle);
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(ui::plainCaption(toggle->text()), QStringLiteral("Terug"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(ui::plainCaption(toggle->text()), QStringLiteral("V - G - L"));
    // Every row fits the grid.
    const OverviewGrid g = grid->grid();
    QVERIFY(g.rowBottom(OverviewGrid::kRows - 1) <= grid->height());
    QVERIFY(g.rowPitch > grid->fontMetrics().height());
}

void ScheduleSheetScreenTest::gridClickReachesThePageOfTheColumn() {
    World w;
    ui::CTabScheduleWidget dialog(*w.sheet, nullptr);
    dialog.resize(900, 700);
    QVERIFY(activate(&dialog));
    auto* grid = control<ui::OverviewGridWidget>(&dialog, OverviewPage::Grid);
    const OverviewGrid g = grid->grid();
    auto middleOf = [&g](GridColumn column) {
        for (const auto& span : g.spans)
            if (span.column == column) return (span.left + span.right) / 2;
        return -1;
    };

    // The reader's mark ("L") on the fourth row: readers are planned, hospitality is not,
    // so the reader page is page 3.
    QTest::mouseClick(grid, Qt::LeftButton, {},
                      QPoint(middleOf(GridColumn::Reader), g.rowTop(3) + g.rowPitch / 2));
    QCOMPARE(w.sheet->activePage(), 3);
    QCOMPARE(*w.log, (std::vector<std::string>{"reader: initialise", "reader: selectRow 3"}));

    // The hospitality mark leads nowhere without hospitality planning; a click on a column
    // line belongs to no column.
    w.sheet->setActivePage(0);
    w.log->clear();
    QTest::mouseClick(grid, Qt::LeftButton, {},
                      QPoint(middleOf(GridColumn::Host), g.rowTop(1) + g.rowPitch / 2));
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(g.columnLines[1], g.rowTop(1) + 2));
    QCOMPARE(w.sheet->activePage(), 0);
    QVERIFY(w.log->empty());

    // The heading band only switches pages.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(middleOf(GridColumn::Outgoing), 2));
    QCOMPARE(w.sheet->activePage(), 4);
    QCOMPARE(*w.log, (std::vector<std::string>{"outgoing: initialise"}));
}

void ScheduleSheetScreenTest::closeBoxIsRefusedAndEscapeCancels() {
    World w;
    ui::CTabScheduleWidget dialog(*w.sheet, nullptr);
    QVERIFY(activate(&dialog));
    dialog.close();
    QVERIFY(dialog.isVisible());
    QCOMPARE(w.tp.messages.shown.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(w.tp.messages.shown[0].text),
             QStringLiteral("Please select either OK or Cancel to close the \nconsole."));
    QVERIFY(!w.sheet->closed());

    w.sheet->setActivePage(2);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(*w.log, (std::vector<std::string>{"chairman: initialise", "chairman: cancel"}));
}

void ScheduleSheetScreenTest::escapeAsksBeforeThrowingChangesAway() {
    World w;
    ui::CTabScheduleWidget dialog(*w.sheet, nullptr);
    QVERIFY(activate(&dialog));
    w.sheet->setActivePage(2);
    // A change a page made: next week's chairman.
    w.week(w.today + 1).chairmanId = BrotherFixture::Jan;

    // Escape, and the question's default: the sheet stays, with the change.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QCOMPARE(w.tp.messages.shown.size(), std::size_t{1});
    QCOMPARE(w.tp.messages.shown[0].buttons, MsgButtons::YesNo);
    QCOMPARE(w.tp.messages.shown[0].defaultButton, MsgResult::No);
    QVERIFY(!w.sheet->closed());
    QCOMPARE(w.doc->getWeek(w.today).chairmanId, std::int16_t{BrotherFixture::Jan});
    QCOMPARE(*w.log, (std::vector<std::string>{"chairman: initialise"}));

    // The Cancel button asks the same; Yes closes the sheet without saving.
    w.tp.messages.answer(MsgResult::Yes);
    QTest::mouseClick(findControl<QPushButton>(&dialog, CTabSchedule::Cancel), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(w.tp.messages.shown.size(), std::size_t{2});
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(*w.log, (std::vector<std::string>{"chairman: initialise", "chairman: cancel"}));
}

QTEST_MAIN(ScheduleSheetScreenTest)
#include "schedule_sheet_screen_test.moc"
