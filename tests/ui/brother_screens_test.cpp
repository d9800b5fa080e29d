// The brother screens on Qt, driven by control id: a brother is added through the list
// and the editor (names, phone, e-mail, office) and reaches "speakers.dat"; Enter in a
// field moves on; the availability screen opens from the editor's button 7; the contact
// card copies an e-mail address and empties the clipboard when it closes.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "reference/brother_dialog.h"
#include "reference/brother_list_dialog.h"
#include "reference/contact_card.h"
#include "schedule/availability_dialog.h"
#include "store/field_codec.h"
#include "support/fake_platform.h"
#include "support/temp_data_dir.h"
#include "ui/reference/brother_dialog_widget.h"
#include "ui/reference/brother_list_dialog_widget.h"
#include "ui/reference/contact_card_widget.h"
#include "ui/schedule/availability_dialog_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using ui::findControl;

namespace {

// Looks up a child widget of type W by its control id through findControl. A missing control stops
// the whole run with qFatal instead of returning null, so callers never check the pointer.
template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

// QAbstractButton covers both push buttons and check boxes, so this one helper clicks either kind
// by id.
void click(QWidget* parent, int id) {
    QTest::mouseClick(control<QAbstractButton>(parent, id), Qt::LeftButton);
}

// Scrolls first so the row's rectangle lies inside the viewport, because a click at the centre of
// a row scrolled out of view would land on the wrong row.
void clickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Shows the window and returns whether it became active. Tests that send keys check this first,
// since keyboard input needs an active window.
bool activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Reads record k of speakers.dat as a 256-byte block, filling with zeros past the end of the file,
// then decodes it. For example, k = 1 takes bytes 256 to 511, which is where the first added
// brother is expected.
BrotherRecord slot(const test::TempDataDir& dir, std::size_t k) {
    auto bytes = dir.read("speakers.dat");
    std::vector<std::uint8_t> block(256, 0);
    for (std::size_t i = 0; i < 256 && k * 256 + i < bytes.size(); ++i)
        block[i] = bytes[k * 256 + i];
    return BrotherRecord::decode(block);
}

// Each test gets a fresh data folder and fake platform. tp is declared before doc because doc is
// built from its clock and messages, and the constructor starts the document up in the folder.
struct World {
    test::TempDataDir dir;
    test::TestPlatform tp;
    CAmbDoc doc{tp.clock, tp.messages};
    World() { doc.startUp(dir.path()); }
};

}  // namespace

class BrotherScreensTest : public QObject {
    Q_OBJECT

private slots:
    void brotherIsAddedThroughTheEditor();
    void availabilityOpensFromButtonSeven();
    void contactCardCopiesTheAddress();
};

void BrotherScreensTest::brotherIsAddedThroughTheEditor() {
    World w;
    BrotherListDialog model(w.doc, w.tp.platform, {});
    ui::BrotherListDialogWidget list(model, nullptr);
    QVERIFY(activate(&list));
    QCOMPARE(list.windowTitle(), QStringLiteral("Broeders"));
    QCOMPARE(ui::plainCaption(control<QPushButton>(&list, BrotherListDialog::Add)->text()),
             QStringLiteral("Broeder Toevoegen"));

    // Set only when the editor script passes every check. The script runs inside the Add click and
    // returns false at the first mismatch, so any failure shows up below as edited staying false.
    bool edited = false;
    w.tp.screens.onBrotherDialog = [&](BrotherDialog& d) {
        ui::BrotherDialogWidget editor(d, nullptr);
        if (!activate(&editor)) return false;
        using B = BrotherDialog;
        auto* first = control<QLineEdit>(&editor, B::FirstName);
        // The first-name field must have focus as soon as the editor opens.
        if (editor.focusWidget() != first) return false;
        QTest::keyClicks(first, "wim");
        // The typed "wim" must come back as "Wim".
        if (first->text() != QStringLiteral("Wim")) return false;
        QTest::keyClicks(control<QLineEdit>(&editor, B::LastName), "kok");
        QTest::keyClicks(control<QLineEdit>(&editor, B::Phone), "0592-654321");
        auto* email = control<QLineEdit>(&editor, B::Email);
        email->setFocus();
        QTest::keyClicks(email, "wim@example.org");
        // Enter in a field moves on instead of closing.
        QTest::keyClick(email, Qt::Key_Return);
        // Enter must leave the editor open and move focus to the remark field.
        if (!editor.isVisible()) return false;
        if (editor.focusWidget() != control<QLineEdit>(&editor, B::Remark)) return false;
        auto* elder = control<QCheckBox>(&editor, B::Elder);
        auto* servant = control<QCheckBox>(&editor, B::Servant);
        // Servant is ticked first and elder second. The next check requires that elder ends up
        // ticked and servant cleared.
        QTest::mouseClick(servant, Qt::LeftButton);
        QTest::mouseClick(elder, Qt::LeftButton);
        if (!elder->isChecked() || servant->isChecked()) return false;
        // For a new brother, Delete is hidden and the availability button is disabled.
        if (control<QPushButton>(&editor, B::Delete)->isVisible()) return false;
        if (control<QPushButton>(&editor, B::Availability)->isEnabled()) return false;
        click(&editor, B::Ok);
        // OK must both hide the editor and leave the result as Accepted.
        edited = !editor.isVisible() && editor.result() == QDialog::Accepted;
        return edited;
    };
    click(&list, BrotherListDialog::Add);
    QVERIFY(edited);

    auto* names = control<QListWidget>(&list, BrotherListDialog::List);
    QCOMPARE(names->count(), 1);
    // The name is listed last name first, after a star. The Unavailable label below uses the same
    // star with the count ( 1 ).
    QCOMPARE(names->item(0)->text(), QStringLiteral("* Kok, Wim"));
    QVERIFY(control<QLabel>(&list, BrotherListDialog::Unavailable)->isVisible());
    QCOMPARE(control<QLabel>(&list, BrotherListDialog::Unavailable)->text(),
             QStringLiteral("* No Congregation ( 1 )"));
    // Slot 1 of speakers.dat holds the brother just added.
    BrotherRecord wim = slot(w.dir, 1);
    QCOMPARE(wim.firstName, std::string("Wim"));
    QCOMPARE(wim.lastName, std::string("Kok"));
    QCOMPARE(wim.phone, std::string("0592-654321"));
    // After the elder box is ticked, office() reads 2.
    QCOMPARE(wim.office(), 2);
    QCOMPARE(int(wim.extraNo), 1);
    QCOMPARE(getText(w.dir.read("xtend.dat"), 34, 48), std::string("wim@example.org"));

    // Cancel closes the list, but the brother was already written to the files checked above.
    click(&list, BrotherListDialog::Cancel);
    QVERIFY(!list.isVisible());
}

void BrotherScreensTest::availabilityOpensFromButtonSeven() {
    World w;
    BrotherRecord piet;
    piet.firstName = "Piet";
    piet.lastName = "Smit";
    // Piet is added through the document, not the screens, so the editor built below with false
    // has a saved brother whose name the availability title must show.
    w.doc.brothers().addBrother(piet, {});
    BrotherListDialog list(w.doc, w.tp.platform, {});
    BrotherDialog model(w.doc, w.tp.platform, list, false);
    ui::BrotherDialogWidget editor(model, nullptr);
    QVERIFY(activate(&editor));
    auto* seven = control<QPushButton>(&editor, BrotherDialog::Availability);
    // Button 7's caption shows the availability state, "Altijd beschikbaar" before anything is
    // set.
    QCOMPARE(ui::plainCaption(seven->text()), QStringLiteral("Altijd beschikbaar"));

    // Runs when button 7 opens the availability screen. It returns false at the first mismatch,
    // and returns whether OK left the dialog Accepted.
    w.tp.screens.onAvailabilityDialog = [](AvailabilityDialog& a) {
        ui::AvailabilityDialogWidget dialog(a, nullptr);
        dialog.show();
        if (dialog.windowTitle() != QStringLiteral("Piet Smit")) return false;
        auto* suspend = control<QCheckBox>(&dialog, AvailabilityDialog::Suspend);
        // The suspend box must start visible and unticked.
        if (!suspend->isVisible() || suspend->isChecked()) return false;
        QTest::mouseClick(suspend, Qt::LeftButton);
        // After row 3 of the weeks is clicked, the Count label must read "1".
        clickRow(control<QListWidget>(&dialog, AvailabilityDialog::Weeks), 3);
        if (control<QLabel>(&dialog, AvailabilityDialog::Count)->text() != QStringLiteral("1"))
            return false;
        click(&dialog, AvailabilityDialog::Ok);
        return dialog.result() == QDialog::Accepted;
    };
    QTest::mouseClick(seven, Qt::LeftButton);
    // The click must open exactly one screen, the availability dialog.
    QCOMPARE(w.tp.screens.opened, std::vector<std::string>{"AvailabilityDialog"});
    QCOMPARE(ui::plainCaption(seven->text()), QStringLiteral("Suspended"));
    // After one week is marked, blackout.dat is 8 bytes long.
    QCOMPARE(w.dir.size("blackout.dat"), std::uintmax_t{8});

    click(&editor, BrotherDialog::Ok);
    QVERIFY(!editor.isVisible());
    // The suspended flag is checked in speakers.dat only after OK on the editor.
    QVERIFY(slot(w.dir, 1).suspended());
}

void BrotherScreensTest::contactCardCopiesTheAddress() {
    World w;
    BrotherRecord jan;
    jan.firstName = "Jan";
    jan.lastName = "Bakker";
    jan.phone = "0592-123456";
    BrotherExtraRecord extra;
    extra.email = "jan@example.org";
    // Jan takes slot 1, the id given to the card below.
    w.doc.brothers().addBrother(jan, extra);

    ContactCard model(w.doc, w.tp.platform, 1);
    ui::ContactCardWidget card(model, nullptr);
    QVERIFY(activate(&card));
    // The coordinator group is hidden, and the speaker group's title holds the name padded with
    // spaces.
    QVERIFY(!control<QGroupBox>(&card, ContactCard::CoordinatorGroup)->isVisible());
    QCOMPARE(control<QGroupBox>(&card, ContactCard::SpeakerGroup)->title(),
             QStringLiteral(" Spreker - Jan Bakker "));
    auto* phone = control<QLineEdit>(&card, ContactCard::SpeakerPhone1);
    QVERIFY(phone->isReadOnly());
    QCOMPARE(phone->text(), QStringLiteral("0592-123456"));
    auto* copy = control<QPushButton>(&card, ContactCard::Copy);
    // The Copy button stays hidden until the e-mail field has focus. Its caption then names the
    // address, and moving focus to the phone field hides it again.
    QVERIFY(!copy->isVisible());

    control<QLineEdit>(&card, ContactCard::SpeakerEmail)->setFocus();
    QVERIFY(copy->isVisible());
    QCOMPARE(ui::plainCaption(copy->text()), QStringLiteral("Copy jan@example.org"));
    phone->setFocus();
    QVERIFY(!copy->isVisible());
    // Focus goes back to the e-mail field so the button is shown again before it is clicked.
    control<QLineEdit>(&card, ContactCard::SpeakerEmail)->setFocus();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(w.tp.clipboard.content, std::string("jan@example.org"));

    click(&card, ContactCard::Ok);
    QVERIFY(!card.isVisible());
    // Closing the card with OK empties the fake clipboard.
    QCOMPARE(w.tp.clipboard.content, std::string());
}

QTEST_MAIN(BrotherScreensTest)
#include "brother_screens_test.moc"
