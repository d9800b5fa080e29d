// The main window on Qt: caption, status date, menu and toolbar wiring, panel buttons
// following the data, Escape and the close rules.
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolBar>

#include "print/amb_view.h"
#include "print/documents.h"
#include "shell/command_ids.h"
#include "support/fake_platform.h"
#include "support/temp_data_dir.h"
#include "ui/print/amb_view_widget.h"
#include "ui/shell/main_frame_widget.h"

using namespace ambon;

// Each slot builds its own temporary data directory, fake platform, document and window, so no
// state carries from one test to the next; every test starts the document before it builds the
// window on it.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The clock is fixed at 2024-12-09, so the status date label is expected to read exactly "Dec
    // 09, 2024".
    void showsCaptionStatusDateAndToolbar() {
        test::TempDataDir dir;
        test::TestPlatform tp{test::FixedClock(2024, 12, 9)};
        CAmbDoc doc(tp.clock, tp.messages);
        doc.startUp(dir.path());
        ui::CMainFrameWidget window(doc, tp.platform);

        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Redazedu Reredova Rozerudi Vadezuri - Ambon"));
        auto* date = window.findChild<QLabel*>(QStringLiteral("startDate"));
        QVERIFY(date);
        QCOMPARE(date->text(), QStringLiteral("Dec 09, 2024"));

        auto* bar = window.findChild<QToolBar*>(QStringLiteral("toolbar"));
        QVERIFY(bar);
        QStringList order;
        // Collects the object names of the toolbar actions in order and writes "|" for each
        // separator, so the comparison checks the grouping as well as the order.
        for (QAction* a : bar->actions()) order << (a->isSeparator() ? "|" : a->objectName());
        QCOMPARE(order.join(' '),
                 QStringLiteral("32787 | 32860 | 57607 57609 | 32874 32850 32854 32855 32856 "
                                "32857 | 32844 32768 32782 32848 32851 | 57664 57669"));
        // The same action carries a long status tip and a short tooltip, and both are checked.
        QCOMPARE(window.action(cmd::Backup)->statusTip(),
                 QStringLiteral("Maak een complete backup"));
        QCOMPARE(window.action(cmd::Backup)->toolTip(), QStringLiteral("Backup"));
        QVERIFY(window.action(cmd::Print)->shortcut() == QKeySequence(QStringLiteral("Ctrl+P")));
    }

    void commandsFollowTheViewMode() {
        test::TempDataDir dir;
        test::TestPlatform tp;
        CAmbDoc doc(tp.clock, tp.messages);
        doc.startUp(dir.path());
        ui::CMainFrameWidget window(doc, tp.platform);
        window.show();

        // While the panel is showing, ReturnToPanel is off and Preferences is on.
        QVERIFY(!window.action(cmd::ReturnToPanel)->isEnabled());
        QVERIFY(window.action(cmd::Preferences)->isEnabled());
        // A list command is on, in the menu and on the panel, exactly when its document
        // is built.
        QVERIFY(window.action(cmd::TalkYears)->isEnabled());
        auto* years = window.findChild<QPushButton*>(QString::number(panel::TalkYears));
        QVERIFY(years && years->isEnabled());
        // This is compared with documentBuilt instead of a fixed value, so the check holds whether
        // or not that document kind is built.
        QCOMPARE(window.action(cmd::SpeakerTalks)->isEnabled(),
                 documentBuilt(doc_kind::SpeakerTalks));
        // This button is looked up by its literal object name, not through a panel constant.
        auto* close = window.findChild<QPushButton*>(QStringLiteral("110"));
        QVERIFY(close && close->isEnabled());

        window.view().showDocument(doc_kind::Schedule);
        // The test calls viewModeChanged itself after showDocument, so the actions and the stacked
        // widget are read again before the checks.
        window.viewModeChanged();
        QVERIFY(window.action(cmd::ReturnToPanel)->isEnabled());
        // Index 1 of the stacked widget holds the document view and index 0 the panel, as this and
        // the Escape check show.
        QCOMPARE(window.viewWidget()->currentIndex(), 1);

        // Escape returns to the panel; closing from the panel is allowed.
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(window.view().mode(), ViewMode::Panel);
        QCOMPARE(window.viewWidget()->currentIndex(), 0);
    }

    void panelButtonsFollowTheData() {
        test::TempDataDir dir;
        test::TestPlatform tp;
        CAmbDoc doc(tp.clock, tp.messages);
        doc.startUp(dir.path());
        ui::CMainFrameWidget window(doc, tp.platform);
        window.show();
        // Panel buttons are named by their panel id as decimal text; findChild returns null for an
        // unknown id, and the checks below would then dereference it.
        auto button = [&](int id) { return window.findChild<QPushButton*>(QString::number(id)); };

        QVERIFY(button(panel::Congregations)->isEnabled());
        QVERIFY(button(panel::Brothers)->isEnabled());
        QVERIFY(button(panel::Talks)->isEnabled());
        // With only the data of this start-up, the own congregation is off on the panel and in the
        // menu alike.
        QVERIFY(!button(panel::OwnCongregation)->isEnabled());
        QVERIFY(!window.action(cmd::OwnCongregation)->isEnabled());

        // A second congregation makes the own congregation choosable.
        for (const char* name : {"Amersvoort-Noord", "Zeewolde-Haven"}) {
            CongregationRecord c;
            c.name = name;
            doc.congregations().addCongregation(c);
        }
        // Adding congregations changes only the document, so refreshCommandStates is called before
        // the button and the action are read again.
        window.refreshCommandStates();
        QVERIFY(button(panel::OwnCongregation)->isEnabled());
        QVERIFY(window.action(cmd::OwnCongregation)->isEnabled());
    }

    void closeFromADocumentReturnsToThePanelFirst() {
        test::TempDataDir dir;
        test::TestPlatform tp;
        CAmbDoc doc(tp.clock, tp.messages);
        doc.startUp(dir.path());
        ui::CMainFrameWidget window(doc, tp.platform);
        window.show();
        window.view().showDocument(doc_kind::Schedule);
        window.viewModeChanged();

        // The first close from a document view is refused but switches to the panel, so close
        // returns false. The second close, from the panel, succeeds.
        QVERIFY(!window.close());
        QCOMPARE(window.view().mode(), ViewMode::Panel);
        QVERIFY(window.close());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
