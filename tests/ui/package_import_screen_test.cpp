// The package import screen on Qt, driven by control id: what it shows for a package of
// the own congregation, the counts following a click in the brother list, a new name
// confirmed with "Toepassen" first, and OK importing and closing.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "exchange/package_import_dialog.h"
#include "support/brother_fixture.h"
#include "ui/exchange/package_import_dialog_widget.h"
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

// Shows the dialog, asks for activation and waits until it is active. It returns false if it never
// became active, so QVERIFY fails before any keys are typed.
bool activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// The last name defaults to empty, as for the first record here.
PackageRecord named(const std::string& first, const std::string& last = "") {
    PackageRecord r;
    r.name = first;
    r.lastName = last;
    return r;
}

}  // namespace

class PackageImportScreenTest : public QObject {
    Q_OBJECT

private slots:
    void importByControlId();
};

// The first package record, "Assen" with no last name, fills the name field. Only the other two
// records appear as rows in the brother list.
void PackageImportScreenTest::importByControlId() {
    BrotherFixture w;
    w.writeStandardWorld();
    w.start();
    using C = PackageImportDialog;
    C model(*w.doc, w.tp.platform, "/tmp/Assen.c1d",
            {named("Assen"), named("Jan", "Bakker"), named("Nieuw", "Lid")});
    ui::PackageImportDialogWidget dialog(model, nullptr);
    QVERIFY(activate(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Importing - /tmp/Assen.c1d"));
    auto* name = control<QLineEdit>(&dialog, C::Name);
    QCOMPARE(name->text(), QStringLiteral("Assen"));
    auto* list = control<QListWidget>(&dialog, C::Brothers);
    QCOMPARE(list->count(), 2);
    // Jan Bakker, who already exists in the standard world, is shown with a leading "*".
    QCOMPARE(list->item(0)->text(), QStringLiteral("* Jan Bakker"));
    // Both brothers start out selected, so the count reads "2 of 2".
    QCOMPARE(list->selectedItems().size(), 2);
    auto* count = control<QLabel>(&dialog, C::SelectedCount);
    QCOMPARE(count->text(), QStringLiteral("2 of 2  broeder(s) zijn geselecteerd voor import."));
    QCOMPARE(ui::plainCaption(control<QPushButton>(&dialog, C::Circuit)->text()),
             QStringLiteral("Selecteer kring"));
    QVERIFY(control<QGroupBox>(&dialog, C::DetachGroup)->isVisible());
    QCOMPARE(control<QListWidget>(&dialog, C::Detached)->count(), 3);

    // A click takes "Nieuw Lid" out of the selection.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    // The count label follows the click at once, and the new-count label is empty.
    QCOMPARE(count->text(), QStringLiteral("1 of 2  broeder(s) zijn geselecteerd voor import."));
    QCOMPARE(control<QLabel>(&dialog, C::NewCount)->text(), QString());

    // Typing a name asks for "Toepassen" first.
    name->setFocus();
    // Selecting all first makes the typed text replace "Assen" instead of adding to it.
    name->selectAll();
    QTest::keyClicks(name, "Hoorn");
    auto* ok = control<QPushButton>(&dialog, C::Ok);
    // Once the name changes, OK turns into "Toepassen" and the detach group is hidden.
    QCOMPARE(ui::plainCaption(ok->text()), QStringLiteral("Toepassen"));
    QVERIFY(!control<QGroupBox>(&dialog, C::DetachGroup)->isVisible());
    // The first click only applies the name: the button reads OK again and the dialog stays open.
    // The second click imports and closes the dialog.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(ui::plainCaption(ok->text()), QStringLiteral("OK"));
    QVERIFY(dialog.isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(model.imported());
    // Jan, who was selected, moves to Hoorn, while Kees, who was not in the package, stays with
    // Assen.
    QCOMPARE(w.brotherSlot(BrotherFixture::Jan).congId, BrotherFixture::Hoorn);
    QCOMPARE(w.brotherSlot(BrotherFixture::Kees).congId, BrotherFixture::Assen);
}

QTEST_MAIN(PackageImportScreenTest)
#include "package_import_screen_test.moc"
