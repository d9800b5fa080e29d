// The program at home on the desktop: window places kept between runs (main window and
// the planning sheet), the keyboard on the sheet (space on the confirmation columns,
// Enter for a page's main step and never for OK), mnemonics on every button, and the
// user guide in a window of the program's own.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <set>

#include "schedule/local_talks_page.h"
#include "schedule/schedule_sheet.h"
#include "schedule/talk_picker.h"
#include "support/picker_fixture.h"
#include "ui/desktop.h"
#include "ui/print/amb_view_widget.h"
#include "ui/qt_screens.h"
#include "ui/schedule/local_talks_page_widget.h"
#include "ui/schedule/schedule_sheet_widget.h"
#include "ui/shell/help_window.h"
#include "ui/shell/main_frame_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using ui::findControl;
using P = LocalTalksPage;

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

// The letter after a single "&", lower case; nothing without one.
QChar mnemonic(const QString& text) {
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

// Every visible push button under the widget has a mnemonic that none of `taken` has;
// with `unique`, no two buttons share one either.
void checkMnemonics(QWidget* top, const std::set<QChar>& taken, bool unique) {
    std::set<QChar> seen;
    for (auto* b : top->findChildren<QPushButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        const QChar c = mnemonic(b->text());
        QVERIFY2(!c.isNull(), qPrintable(b->text()));
        QVERIFY2(taken.count(c) == 0, qPrintable(b->text()));
        QVERIFY2(seen.insert(c).second || !unique, qPrintable(b->text()));
    }
}

// Week 0 of the sheet planned with a speaker and a talk, week 1 empty.
struct World : test::PickerFixture {
    World() {
        startPickerWorld();
        WeekRecord& w = week(sheet);
        w.talkNo = 5;
        w.speakerId = Jan;
        w.speakerCongId = Assen;
        doc->saveWeeks();
    }
    const WeekRecord& row(int r) const { return doc->getWeek(sheet - 1 + r); }
};

// Runs `step` on the modal dialog that opens next, once it is shown.
void onNextDialog(std::function<void(QDialog*)> step) {
    QTimer::singleShot(0, [step = std::move(step)] {
        QTRY_VERIFY(QApplication::activeModalWidget() != nullptr);
        step(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
    });
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(settingsDir_.isValid());
        ui::useDesktopSettingsFile(settingsDir_.filePath(QStringLiteral("desktop.ini")));
    }
    void cleanup() {
        ui::stopDesktopSettings();
        QFile::remove(settingsDir_.filePath(QStringLiteral("desktop.ini")));
    }

    void mainWindowComesBackWhereItWas();
    void sheetComesBackWithItsSize();
    void nothingIsKeptWhileSettingsAreOff();
    void spaceTicksTheChosenConfirmationColumn();
    void enterRunsThePageStepAndNeverOk();
    void everyButtonHasAMnemonic();
    void helpOpensTheGuideInItsOwnWindow();
    void guideIsLookedForBesideTheProgramFirst();

private:
    QTemporaryDir settingsDir_;
};

void DesktopTest::mainWindowComesBackWhereItWas() {
    test::TempDataDir dir;
    QPoint moved;
    {
        test::TestPlatform tp;
        CAmbDoc doc(tp.clock, tp.messages);
        doc.startUp(dir.path());
        ui::CMainFrameWidget window(doc, tp.platform);
        QVERIFY(activate(&window));
        moved = window.frameGeometry().topLeft() + QPoint(37, 29);
        window.move(moved);
        QTRY_COMPARE(window.frameGeometry().topLeft(), moved);
        QVERIFY(window.close());
    }
    test::TestPlatform tp;
    CAmbDoc doc(tp.clock, tp.messages);
    doc.startUp(dir.path());
    ui::CMainFrameWidget window(doc, tp.platform);
    QVERIFY(activate(&window));
    QCOMPARE(window.frameGeometry().topLeft(), moved);
}

void DesktopTest::sheetComesBackWithItsSize() {
    World w;
    ui::QtScreens screens;
    QRect kept;
    {
        CTabSchedule sheet(*w.doc, w.tp.platform, [](int) {});
        sheet.setActivePage(1);
        onNextDialog([&](QDialog* dialog) {
            dialog->setGeometry(dialog->geometry().adjusted(40, 30, 160, 120));
            kept = dialog->geometry();
            control<QPushButton>(dialog, CTabSchedule::Cancel)->click();
        });
        screens.run(sheet);
    }
    QVERIFY(kept.isValid());
    QRect shown;
    CTabSchedule sheet(*w.doc, w.tp.platform, [](int) {});
    onNextDialog([&](QDialog* dialog) {
        shown = dialog->geometry();
        control<QPushButton>(dialog, CTabSchedule::Cancel)->click();
    });
    screens.run(sheet);
    QCOMPARE(shown, kept);
}

void DesktopTest::nothingIsKeptWhileSettingsAreOff() {
    ui::stopDesktopSettings();
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    ui::saveWindowGeometry(&window, QStringLiteral("probe"));
    QVERIFY(!QFile::exists(settingsDir_.filePath(QStringLiteral("desktop.ini"))));
    QVERIFY(ui::desktopSettings() == nullptr);
}

void DesktopTest::spaceTicksTheChosenConfirmationColumn() {
    World w;
    P page(*w.doc, w.tp.platform);
    page.initialise();
    QWidget window;
    auto* widget = new ui::LocalTalksPageWidget(page, &window);
    (new QVBoxLayout(&window))->addWidget(widget);
    // Wider than the page needs: the columns stretch, the keys still find them.
    window.resize(window.sizeHint().width() + 300, 640);
    QVERIFY(activate(&window));
    auto* list = control<QListWidget>(widget, P::List);
    list->setFocus();
    list->setCurrentRow(0);
    QCOMPARE(page.selectedRow(), 0);

    QTest::keyClick(list, Qt::Key_Space);  // "Gevraagd"
    QVERIFY(w.row(0).askedStamp != 0);
    QCOMPARE(w.row(0).confirmedStamp, 0);
    QTest::keyClick(list, Qt::Key_Right);
    QCOMPARE(widget->stampColumn(), 1);
    QTest::keyClick(list, Qt::Key_Space);  // "Bevestigd"
    QVERIFY(w.row(0).confirmedStamp != 0);
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Right);  // stays on the last column
    QCOMPARE(widget->stampColumn(), 2);
    QTest::keyClick(list, Qt::Key_Space);  // "Herinnering"
    QVERIFY(w.row(0).remindedStamp != 0);
    QVERIFY(list->item(0)->text().endsWith(QStringLiteral("[ X\t]\t[ X\t]\t[ X\t]")));
    QTest::keyClick(list, Qt::Key_Space);  // and off again
    QCOMPARE(w.row(0).remindedStamp, 0);
    QVERIFY(w.row(0).confirmedStamp != 0);
    // The selection stayed on the row.
    QCOMPARE(page.selectedRow(), 0);

    // A click on the stretched "Gevraagd" column still reaches it.
    const QRect r = list->visualItemRect(list->item(1));
    QVERIFY(ui::columnScale(list) > 1.0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      {r.left() + widget->viewportXAt(P::kAskedRange.from) + 3, r.center().y()});
    QVERIFY(w.row(1).askedStamp != 0);
}

void DesktopTest::enterRunsThePageStepAndNeverOk() {
    World w;
    int pickers = 0;
    w.tp.screens.onTalkPicker = [&](TalkPicker&) {
        ++pickers;
        return false;
    };
    CTabSchedule sheet(*w.doc, w.tp.platform, [](int) {});
    sheet.setActivePage(1);
    ui::CTabScheduleWidget dialog(sheet, nullptr);
    dialog.resize(1000, 720);
    QVERIFY(activate(&dialog));
    auto* list = control<QListWidget>(dialog.tabs()->currentWidget(), P::List);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(pickers, 1);  // "Selecteer Lezing"
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), 0);

    // On the overview's grid Enter opens the page of the chosen cell, not OK.
    dialog.tabs()->setCurrentIndex(0);
    QWidget* grid = findControl<QWidget>(dialog.tabs()->currentWidget(), 1055);
    QVERIFY(grid != nullptr);
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Right);  // from the speaker column to the talk column
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Enter);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.tabs()->currentIndex(), 1);
    QCOMPARE(sheet.view().activePage, 1);

    // Enter on the OK button itself does close the sheet.
    auto* ok = control<QPushButton>(&dialog, CTabSchedule::Ok);
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
}

void DesktopTest::everyButtonHasAMnemonic() {
    // The command panel, beside the menu bar's own letters.
    test::TempDataDir dir;
    test::TestPlatform tp;
    CAmbDoc doc(tp.clock, tp.messages);
    doc.startUp(dir.path());
    ui::CMainFrameWidget window(doc, tp.platform);
    QVERIFY(activate(&window));
    std::set<QChar> menu;
    for (QAction* a : window.menuBar()->actions())
        if (QChar c = mnemonic(a->text()); !c.isNull()) menu.insert(c);
    QVERIFY(!menu.empty());
    // The menu bar leaves fewer letters than the panel has buttons: a few share one
    // (Alt and the letter then moves between them), none takes the menu bar's.
    checkMnemonics(window.viewWidget()->panel(), menu, false);
    QPushButton* overview = window.viewWidget()->panel()->button(117);
    QVERIFY(overview != nullptr);
    QCOMPARE(ui::plainCaption(overview->text()), QStringLiteral("Overzicht"));
    QVERIFY(!mnemonic(overview->text()).isNull());

    // The planning sheet: its own buttons and those of the page in front, page by page.
    World w;
    CTabSchedule sheet(*w.doc, w.tp.platform, [](int) {});
    ui::CTabScheduleWidget dialog(sheet, nullptr);
    dialog.resize(1000, 720);
    QVERIFY(activate(&dialog));
    for (int tab = 0; tab < dialog.tabs()->count(); ++tab) {
        dialog.tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        std::set<QChar> sheetLetters;
        for (int id : {CTabSchedule::Edit, CTabSchedule::Ok, CTabSchedule::Cancel})
            sheetLetters.insert(mnemonic(control<QPushButton>(&dialog, id)->text()));
        QCOMPARE(sheetLetters.size(), std::size_t{3});
        checkMnemonics(dialog.tabs()->currentWidget(), sheetLetters, true);
    }
    // A changed caption gets a letter again.
    dialog.tabs()->setCurrentIndex(1);
    auto* clear = control<QPushButton>(dialog.tabs()->currentWidget(), P::ClearOrCancel);
    QVERIFY(!mnemonic(clear->text()).isNull());
}

void DesktopTest::helpOpensTheGuideInItsOwnWindow() {
    test::TempDataDir dir;
    test::TestPlatform tp;
    CAmbDoc doc(tp.clock, tp.messages);
    doc.startUp(dir.path());
    ui::CMainFrameWidget window(doc, tp.platform);
    QVERIFY(activate(&window));
    QVERIFY(!ui::findUserGuide().isEmpty());

    window.openHelp(false);
    ui::HelpWindow* help = window.helpWindow();
    QVERIFY(help != nullptr);
    QTRY_VERIFY(help->isVisible());
    QTextBrowser* browser = help->browser();
    QCOMPARE(browser->source().toLocalFile(), ui::findUserGuide());
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Het hoofdvenster")));

    // A link within the guide moves within it; back returns.
    browser->setSource(QUrl(QStringLiteral("#planning")));
    QCOMPARE(browser->source().fragment(), QStringLiteral("planning"));
    QVERIFY(browser->isBackwardAvailable());
    browser->backward();
    QVERIFY(browser->source().fragment().isEmpty());

    // The index opens in the same window.
    window.openHelp(true);
    QCOMPARE(window.helpWindow(), help);
    QCOMPARE(browser->source().fragment(), QStringLiteral("index"));
}

void DesktopTest::guideIsLookedForBesideTheProgramFirst() {
    const QStringList candidates = ui::userGuideCandidates();
    const QDir bin(QCoreApplication::applicationDirPath());
    QVERIFY(candidates.size() >= 3);
    QCOMPARE(candidates[0], QDir::cleanPath(bin.filePath("../share/doc/ambon/index.html")));
    QCOMPARE(candidates[1], QDir::cleanPath(bin.filePath("../share/ambon/docs/index.html")));
    // The source tree comes last: an installed program shows its own guide.
    QVERIFY(candidates.back().endsWith(QStringLiteral("docs/index.html")));
    QVERIFY(QFileInfo(ui::findUserGuide()).isFile());
}

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
