// The wishlist screen on Qt, driven by control id: the rows and headings show, a priority
// button changes the selected talk's letter and leaves one button on, "Verwijderen"
// disappears with the last row, and OK writes the file.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "reference/wishlist_dialog.h"
#include "support/brother_fixture.h"
#include "ui/reference/wishlist_dialog_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using test::BrotherFixture;
using ui::findControl;

namespace {

// Aborts the whole test run with the control id when the lookup returns null, so a missing control
// is reported instead of being dereferenced later.
template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

// Returns false if the window never becomes active, so a caller's QVERIFY fails before any clicks
// are sent.
bool activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// The standard world with talks 5 (medium) and 9 (low) on the wishlist.
struct World : BrotherFixture {
    // Bit index is the talk number minus one, so index 4 is talk 5 and index 8 is talk 9; talk 9
    // is the one also marked in the low set.
    World() {
        writeStandardWorld();
        WishList wishes;
        setBit(wishes.wanted, 4, true);
        setBit(wishes.wanted, 8, true);
        setBit(wishes.low, 8, true);
        auto bytes = wishes.encode();
        dir.write("wishlist.dat", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        start();
    }
};

}  // namespace

class WishlistScreenTest : public QObject {
    Q_OBJECT

private slots:
    void editByControlId();
};

void WishlistScreenTest::editByControlId() {
    World w;
    using C = WishlistDialog;
    // The widget shows and edits this model, and the test reads the model's accepted() state after
    // OK.
    C model(*w.doc, w.tp.platform);
    ui::WishlistDialogWidget dialog(model, nullptr);
    QVERIFY(activate(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Wenselijke Lezingen"));
    auto* list = control<QListWidget>(&dialog, C::List);
    QCOMPARE(list->count(), 2);
    // A row is the talk number padded to three characters, a tab, the priority letter, a tab and a
    // padded dash.
    QCOMPARE(list->item(1)->text(), QStringLiteral("  9\tL\t    -"));
    QVERIFY(list->item(0)->isSelected());
    auto* print = control<QPushButton>(&dialog, C::Print);
    QVERIFY(print->isVisible());
    auto* high = control<QRadioButton>(&dialog, C::High);
    auto* medium = control<QRadioButton>(&dialog, C::Medium);
    auto* low = control<QRadioButton>(&dialog, C::Low);
    QVERIFY(medium->isChecked());

    // Moving the current row updates the radio buttons and the title label to match the selected
    // talk; talk 9 is talk(8) because talks are indexed from zero.
    list->setCurrentRow(1);
    QVERIFY(low->isChecked());
    QCOMPARE(control<QLabel>(&dialog, C::Title)->text(),
             QString::fromStdString(w.doc->talks().talk(8).title));
    // Only the selected row's letter changes, from L to H, and the current row stays on that talk.
    QTest::mouseClick(high, Qt::LeftButton);
    QCOMPARE(list->item(1)->text(), QStringLiteral("  9\tH\t    -"));
    QVERIFY(high->isChecked());
    QVERIFY(!low->isChecked());
    QVERIFY(!medium->isChecked());
    QCOMPARE(list->currentRow(), 1);

    // "Afdrukken" prints at once on the default printer; without one it says so.
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(w.tp.messages.lastText(),
             std::string("No printer is available.  Verify that a printer \nis installed and try "
                         "again."));
    // Once a printer is set, the same click queues one job named after the window title, and the
    // dialog stays open.
    w.tp.printers.printer = PrinterInfo{"Kantoor", 600, 600};
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(w.tp.printers.jobs, std::vector<std::string>{"Wenselijke Lezingen"});
    QVERIFY(dialog.isVisible());

    if (qEnvironmentVariableIsSet("AMBON_SHOTS"))
        dialog.grab().save(qEnvironmentVariable("AMBON_SHOTS") + "/wishlist.png");

    auto* remove = control<QPushButton>(&dialog, C::Remove);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->count(), 1);
    // The second removal empties the list, which hides Remove and disables the priority buttons.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QVERIFY(!remove->isVisible());
    QVERIFY(!high->isEnabled());

    // OK closes the dialog, marks the model accepted and writes the wishlist back to the same
    // file.
    QTest::mouseClick(control<QPushButton>(&dialog, C::Ok), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(model.accepted());
    const auto bytes = w.dir.read("wishlist.dat");
    QCOMPARE(bytes.size(), std::size_t{96});
    QCOMPARE(int(bytes[1]), 0);  // talk 9 gone from the wanted set
}

QTEST_MAIN(WishlistScreenTest)
#include "wishlist_screen_test.moc"
