// Backup and restore on Qt, driven by control id: a backup shows the size (with and
// without the maps), makes its set with OK and then offers "Sluiten"; a restore lists
// the sets, shows OK once one is chosen, and OK brings the files back and closes.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "exchange/backup_dialog.h"
#include "support/brother_fixture.h"
#include "ui/exchange/backup_dialog_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using test::BrotherFixture;
using ui::findControl;

namespace {

// Looks a control up by its id and stops the whole test run if it is missing, so callers can use
// the pointer at once without a null check.
template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

// Key clicks only reach a window that has focus, so this returns whether the dialog really became
// the active window.
bool activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// The standard world; Emmen has a map picture; backups go into a folder of their own.
struct World : BrotherFixture {
    // A folder of its own for the backups, so the restore later lists only the set this test
    // makes.
    test::TempDataDir backups;
    World() {
        writeStandardWorld();
        auto emmen = test::congregation("Emmen", Emmen);
        emmen.mapFile = "emmen.jpg";
        writeCongregations(
            {test::congregation("Assen", Assen), emmen, test::congregation("Hoorn", Hoorn)});
        // Emmen's map is 123 bytes, so ticking "Inclusief kaarten" has to change the size shown.
        dir.write("emmen.jpg", std::vector<std::uint8_t>(123, 0xE1));
        // Points the backup path at the separate folder; the dialog shows that path, with "/"
        // added, as its target.
        dir.writeText("ambon.ini", "[Congregation]\r\nNumber=1\r\n[Backup]\r\nPath=" +
                                       backups.path().string() + "\r\n");
        // A fixed clock gives a known set name: 8 December 2024 at 15:30 is day
        // 31+29+31+30+31+30+31+31+30+31+30+8 = 343 of that leap year, which gives
        // "Amb_24343_1530_08Dec24".
        tp.clock.time.year = 2024;
        tp.clock.time.month = 12;
        tp.clock.time.day = 8;
        tp.clock.time.hour = 15;
        tp.clock.time.minute = 30;
        // Starts the document only after the files and the clock are in place.
        start();
    }
};

}  // namespace

class BackupScreenTest : public QObject {
    Q_OBJECT

private slots:
    void backupAndRestoreByControlId();
};

void BackupScreenTest::backupAndRestoreByControlId() {
    World w;
    using C = BackupDialog;
    const QString folder = QString::fromStdString(w.backups.path().string() + "/");
    {
        C model(*w.doc, w.tp.platform, C::Mode::Backup);
        ui::BackupDialogWidget dialog(model, nullptr);
        QVERIFY(activate(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Backup"));
        QCOMPARE(control<QGroupBox>(&dialog, C::SizeGroup)->title(),
                 QStringLiteral("De Backupbestanden vragen zoveel ruimte"));
        auto* size = control<QLabel>(&dialog, C::Size);
        // Keeps the size without maps, so the test can show that it changes once Maps is ticked.
        const QString without = size->text();
        QVERIFY(without.startsWith(QStringLiteral("Space required: ")));
        auto* maps = control<QCheckBox>(&dialog, C::Maps);
        QCOMPARE(maps->text(), QStringLiteral("Inclusief kaarten"));
        maps->setFocus();
        // Space toggles the focused checkbox; the label must then show the model's total, with the
        // maps included.
        QTest::keyClick(maps, Qt::Key_Space);
        QVERIFY(maps->isChecked());
        QCOMPARE(size->text(), QStringLiteral("Space required: %1 bytes")
                                   .arg(static_cast<qulonglong>(model.totalSize())));
        QVERIFY(size->text() != without);
        QVERIFY(!control<QRadioButton>(&dialog, C::Floppy)->isVisible());
        auto* target = control<QRadioButton>(&dialog, C::Folder);
        QCOMPARE(target->text(), folder);
        QVERIFY(target->isChecked());
        QVERIFY(control<QPushButton>(&dialog, C::Browse)->isVisible());
        QVERIFY(!control<QListWidget>(&dialog, C::Sets)->isVisible());
        auto* status = control<QLabel>(&dialog, C::Status);
        QCOMPARE(status->text(), QStringLiteral("Click OK to create a backup set at: ") + folder);

        // Return presses the default button; the status is checked straight after, so the backup
        // has to finish within this call.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(status->text(), QStringLiteral("Backup is complete!"));
        QCOMPARE(ui::plainCaption(control<QPushButton>(&dialog, C::Cancel)->text()),
                 QStringLiteral("Sluiten"));
        // The map picture is in the set only because Maps was ticked above.
        QVERIFY(w.backups.exists("Amb_24343_1530_08Dec24/emmen.jpg"));
        // After the backup the Cancel button reads "Sluiten" and closes the dialog.
        QTest::mouseClick(control<QPushButton>(&dialog, C::Cancel), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    // The picture changes; the restore brings the saved one back.
    const auto saved = w.dir.read("emmen.jpg");
    // Overwrites the map with 5 other bytes, so the restore's effect can be seen.
    w.dir.write("emmen.jpg", std::vector<std::uint8_t>(5, 0x01));
    {
        C model(*w.doc, w.tp.platform, C::Mode::Restore);
        ui::BackupDialogWidget dialog(model, nullptr);
        QVERIFY(activate(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Restore"));
        QVERIFY(!control<QGroupBox>(&dialog, C::SizeGroup)->isVisible());
        QCOMPARE(control<QGroupBox>(&dialog, C::WhereGroup)->title(),
                 QStringLiteral("Which folder contains the backup set to restore?"));
        auto* sets = control<QListWidget>(&dialog, C::Sets);
        QVERIFY(sets->isVisible());
        QCOMPARE(sets->count(), 1);
        QCOMPARE(sets->item(0)->text(), QStringLiteral("Amb_24343_1530_08Dec24"));
        auto* ok = control<QPushButton>(&dialog, C::Ok);
        QVERIFY(!ok->isVisible());
        sets->setFocus();
        // The list starts with no current row; Down selects row 0, and only then does OK appear.
        QTest::keyClick(sets, Qt::Key_Down);
        QCOMPARE(sets->currentRow(), 0);
        QVERIFY(ok->isVisible());
        QCOMPARE(control<QLabel>(&dialog, C::Status)->text(),
                 QStringLiteral("Click OK to restore from backup set: ") + folder +
                     QStringLiteral("Amb_24343_1530_08Dec24/"));
        // The restore asks first and says when it is done.
        w.tp.messages.answer(MsgResult::Yes);
        // The Yes answer was queued before the click, so the confirmation question does not block
        // the test.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(w.dir.read("emmen.jpg"), saved);
    // Two messages: first the Yes/No question, then the information that the restore is done.
    QCOMPARE(w.tp.messages.shown.size(), std::size_t{2});
    QCOMPARE(w.tp.messages.shown[0].buttons, MsgButtons::YesNo);
    QCOMPARE(w.tp.messages.shown[1].icon, MsgIcon::Information);
}

// Creates the QApplication and runs each private slot as a test.
QTEST_MAIN(BackupScreenTest)
#include "backup_screens_test.moc"
