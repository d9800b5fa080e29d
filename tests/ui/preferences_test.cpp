// The preferences screen on Qt, driven by control id: what is chosen reaches the
// settings file.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "shell/preferences_dialog.h"
#include "support/fake_platform.h"
#include "support/temp_data_dir.h"
#include "ui/shell/preferences_dialog_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using ui::findControl;

// Each test starts a document in its own temporary data directory, so settings written by one test
// never reach another.
class PreferencesWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void writesWhatWasChosen() {
        test::TempDataDir dir;
        test::TestPlatform tp;
        CAmbDoc doc(tp.clock, tp.messages);
        doc.startUp(dir.path());

        // The hook drives the dialog that showPreferences opens; every early false return marks a
        // control that was missing or did not react, so the outer QVERIFY fails.
        tp.screens.onPreferencesDialog = [](PreferencesDialog& model) {
            ui::PreferencesDialogWidget w(model, nullptr);
            w.show();
            auto* readers = findControl<QCheckBox>(&w, PreferencesDialog::PlanReaders);
            auto* printReaders = findControl<QCheckBox>(&w, PreferencesDialog::ShowReaders);
            // ShowReaders must start hidden and appear only after PlanReaders is checked.
            if (!readers || !printReaders || printReaders->isVisible()) return false;
            QTest::mouseClick(readers, Qt::LeftButton);
            if (!printReaders->isVisible()) return false;  // follows the reader check box
            QTest::mouseClick(printReaders, Qt::LeftButton);
            // A radio button reacts on its indicator and text, at the left of the widget.
            auto* service = findControl<QRadioButton>(&w, PreferencesDialog::ServiceYear);
            // The click point sits 8 pixels from the left edge at half height.
            QTest::mouseClick(service, Qt::LeftButton, {}, QPoint(8, service->height() / 2));
            auto* title = findControl<QLineEdit>(&w, PreferencesDialog::Title);
            // Selecting everything first makes the typed text replace the stored title instead of
            // being appended to it.
            title->selectAll();
            QTest::keyClicks(title, "Mijn schema");
            auto* bars = findControl<QPushButton>(&w, PreferencesDialog::BarStyle);
            // Two presses step the bar style forward; the caption check and the later bars == 2
            // pin down where the cycle lands.
            QTest::mouseClick(bars, Qt::LeftButton);
            QTest::mouseClick(bars, Qt::LeftButton);
            if (ui::plainCaption(bars->text()) !=
                QStringLiteral("Print Titels and Datumss met Black Bars"))
                return false;
            auto* top = findControl<QListWidget>(&w, PreferencesDialog::TopMargin);
            top->setFocus();
            // Typing into the focused list uses Qt's keyboard search to jump to the row whose text
            // starts with 25; the row index equals the margin value, as the next test relies on.
            QTest::keyClicks(top, "25");
            QTest::mouseClick(findControl<QPushButton>(&w, PreferencesDialog::Ok), Qt::LeftButton);
            return w.result() == QDialog::Accepted;
        };
        QVERIFY(showPreferences(doc, tp.screens, tp.colours));
        QCOMPARE(doc.settings().planReaders, 1);
        QCOMPARE(doc.settings().showReaders, 1);
        QCOMPARE(doc.settings().serviceYear, 1);
        QCOMPARE(doc.settings().bars, 2);
        QCOMPARE(doc.settings().topMargin, 25);
        QCOMPARE(QString::fromStdString(doc.settings().title), QStringLiteral("Mijn schema"));
        // Each entry checked in the ini file ends in a CRLF line ending.
        QString ini = QString::fromStdString(dir.readText("ambon.ini"));
        QVERIFY(ini.contains(QStringLiteral("Lezing inclusief=1\r\n")));
        QVERIFY(ini.contains(QStringLiteral("Titel=Mijn schema\r\n")));
        QVERIFY(ini.contains(QStringLiteral("Top Margin=25\r\n")));
    }

    // "Plan Wachttoren Lezers" and the coloured bar style bring controls in; nothing
    // else moves, and the margin lists show their values chosen and in sight.
    void controlsThatComeAndGoKeepTheirRoom() {
        test::TempDataDir dir;
        test::TestPlatform tp;
        CAmbDoc doc(tp.clock, tp.messages);
        doc.startUp(dir.path());
        // The margins are set before the model is built, so the dialog opens on these values.
        doc.settings().topMargin = 45;
        doc.settings().leftMargin = 7;
        PreferencesDialog model(doc, tp.colours);
        ui::PreferencesDialogWidget w(model, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* top = findControl<QListWidget>(&w, PreferencesDialog::TopMargin);
        auto* left = findControl<QListWidget>(&w, PreferencesDialog::LeftMargin);
        auto* dates = findControl<QCheckBox>(&w, PreferencesDialog::DateStamp);
        // Each margin list must have exactly the row at its value selected and scrolled into the
        // viewport.
        for (auto [list, value] : {std::pair{top, 45}, std::pair{left, 7}}) {
            QCOMPARE(ui::selectedRows(list), std::vector<int>{value});
            QVERIFY(list->viewport()->rect().intersects(list->visualItemRect(list->item(value))));
        }
        // The positions are taken before any control appears, so the later comparison shows that
        // nothing was moved.
        const QRect topPlace = top->geometry(), datesPlace = dates->geometry();

        QTest::mouseClick(findControl<QCheckBox>(&w, PreferencesDialog::PlanReaders),
                          Qt::LeftButton);
        QVERIFY(findControl<QCheckBox>(&w, PreferencesDialog::ShowReaders)->isVisible());
        auto* bars = findControl<QPushButton>(&w, PreferencesDialog::BarStyle);
        auto* colour = findControl<QPushButton>(&w, PreferencesDialog::BarColour);
        // The bar style is pressed at most five times until the colour button shows, which keeps
        // the loop finite if it never does.
        for (int press = 0; press < 5 && !colour->isVisible(); ++press)
            QTest::mouseClick(bars, Qt::LeftButton);
        QVERIFY(colour->isVisible());
        // Pending layout requests run here, so the geometry compared is the one after the new
        // controls appeared.
        QApplication::processEvents();
        QCOMPARE(top->geometry(), topPlace);
        QCOMPARE(dates->geometry(), datesPlace);
        QVERIFY(!dates->geometry().intersects(top->geometry()));
        QVERIFY(!dates->geometry().intersects(left->geometry()));
    }

    void escapeCancels() {
        test::TempDataDir dir;
        test::TestPlatform tp;
        CAmbDoc doc(tp.clock, tp.messages);
        doc.startUp(dir.path());
        PreferencesDialog model(doc, tp.colours);
        ui::PreferencesDialogWidget w(model, nullptr);
        w.show();
        // A change is made first, so Escape must discard an edit rather than close an untouched
        // dialog.
        QTest::mouseClick(findControl<QCheckBox>(&w, PreferencesDialog::PlanHospitality),
                          Qt::LeftButton);
        QTest::keyClick(&w, Qt::Key_Escape);
        // Escape both rejects the widget and leaves the model's result at Cancel.
        QCOMPARE(model.result(), ScreenResult::Cancel);
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(PreferencesWidgetTest)
#include "preferences_test.moc"
