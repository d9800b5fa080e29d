// The congregation and circuit screens on Qt, driven by control id: a congregation is
// added, renamed and deleted through the list and the congregation screen, and a circuit
// is added and renamed in the circuit list.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "reference/congregation_dialog.h"
#include "reference/congregation_list_dialog.h"
#include "reference/name_list_dialog.h"
#include "store/amb_doc.h"
#include "support/fake_messages.h"
#include "support/fixed_clock.h"
#include "support/temp_data_dir.h"
#include "ui/qt_platform.h"
#include "ui/qt_screens.h"
#include "ui/reference/congregation_dialog_widget.h"
#include "ui/reference/congregation_list_dialog_widget.h"
#include "ui/reference/name_list_dialog_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using namespace ambon::ui;

namespace {

// The nested congregation screen opens as its real widget, shown without a modal loop,
// and the test's script works it by control id.
class ScriptedScreens : public QtScreens {
public:
    // Script the test sets before each action that opens the congregation screen. When it is
    // empty, the screen is shown and left as it is.
    std::function<void(CongregationDialogWidget&)> onCongregation;
    // Counts how many times the nested screen was opened, checked after Add.
    int congregationRuns = 0;

    // Stands in for the modal run. The widget is built on the stack and shown without a modal
    // loop, the script works it, and the model's accepted() becomes the result. The widget is
    // destroyed on return, so a script must not keep a pointer to it.
    bool run(CongregationDialog& screen) override {
        ++congregationRuns;
        CongregationDialogWidget widget(screen, nullptr);
        widget.show();
        if (onCongregation) onCongregation(widget);
        return screen.accepted();
    }
};

// Finds a child widget of type W by its control id. A missing control stops the run with qFatal,
// so the result is never null.
template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

// Takes only QPushButton, so it cannot be used to click a check box.
void click(QWidget* parent, int id) {
    QTest::mouseClick(control<QPushButton>(parent, id), Qt::LeftButton);
}

// Replaces the whole text by selecting it all, pressing Delete, then typing. For example, "Assen"
// is selected and removed, then "Beilen" is typed, leaving only "Beilen".
void retype(QWidget* parent, int id, const QString& text) {
    auto* edit = control<QLineEdit>(parent, id);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Does not scroll first, so only rows already in view can be hit. The lists here are short.
void clickRow(QListWidget* list, int row) {
    QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Collects the row texts in display order, for comparison with an expected list.
QStringList rows(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Reads record k of cong.dat as a zero-padded 256-byte block, the same way as the brother records.
// Slot 1 holds the first congregation added.
CongregationRecord congSlot(const test::TempDataDir& dir, std::size_t k) {
    auto bytes = dir.read("cong.dat");
    std::vector<std::uint8_t> block(256, 0);
    for (std::size_t i = 0; i < 256 && k * 256 + i < bytes.size(); ++i)
        block[i] = bytes[k * 256 + i];
    return CongregationRecord::decode(block);
}

// Builds a Platform from fake clock and messages, ScriptedScreens for nested screens, and Qt
// choosers for the rest. All of them are declared before platform and doc, because both are built
// from references to these members.
struct World {
    test::TempDataDir dir;
    // The clock is fixed so anything stamped with today's date stays the same from run to run.
    test::FixedClock clock{2026, 12, 11};
    test::FakeMessages messages;
    ScriptedScreens screens;
    QtFileChooser files;
    QtFolderChooser folders;
    QtColourChooser colours;
    QtClipboard clipboard;
    QtPrinters printers;
    QtPictureDecoder pictures;
    QtFontChooser fonts;
    Platform platform{messages, screens,   clock,    files,    folders,
                      colours,  clipboard, printers, pictures, fonts};
    CAmbDoc doc{clock, messages};
    World() { doc.startUp(dir.path()); }
};

}  // namespace

class CongregationScreensTest : public QObject {
    Q_OBJECT

private slots:
    void congregationIsAddedRenamedAndDeleted();
    void circuitListAddsAndRenames();
    void buttonsKeepTheirPlacesWhileTyping();
};

void CongregationScreensTest::congregationIsAddedRenamedAndDeleted() {
    World w;
    CongregationListDialog model(w.doc, w.platform);
    CongregationListDialogWidget list(model, nullptr);
    list.show();
    auto* names = control<QListWidget>(&list, CongregationListDialog::List);
    QCOMPARE(ui::plainCaption(control<QPushButton>(&list, CongregationListDialog::Ok)->text()),
             QString("Bewerk"));
    QCOMPARE(list.windowTitle(), QString("Selecteer Gemeente "));

    // Add "Assen", meeting on Monday in even years.
    w.screens.onCongregation = [](CongregationDialogWidget& d) {
        // For a new congregation, Delete and Apply start hidden. Apply appears once a name has
        // been typed.
        QVERIFY(!control<QPushButton>(&d, CongregationDialog::Delete)->isVisible());
        QVERIFY(!control<QPushButton>(&d, CongregationDialog::Apply)->isVisible());
        QTest::keyClicks(control<QLineEdit>(&d, CongregationDialog::Name), "Assen");
        QVERIFY(control<QPushButton>(&d, CongregationDialog::Apply)->isVisible());
        // Each click on the even-year day button moves it on one day, from Sunday to Monday. The
        // check below shows Monday stored as meetingDayEven 1.
        auto* day = control<QPushButton>(&d, CongregationDialog::DayEven);
        QCOMPARE(ui::plainCaption(day->text()), QString("Sunday"));
        QTest::mouseClick(day, Qt::LeftButton);
        QCOMPARE(ui::plainCaption(day->text()), QString("Monday"));
        QTest::keyClicks(control<QLineEdit>(&d, CongregationDialog::TimeEven), "19:30");
        click(&d, CongregationDialog::Ok);
        QVERIFY(!d.isVisible());
    };
    // Add must open the nested screen through ScriptedScreens::run exactly once.
    click(&list, CongregationListDialog::Add);
    QCOMPARE(w.screens.congregationRuns, 1);
    QCOMPARE(rows(names), QStringList{"Assen"});
    // Slot 1 of cong.dat holds Assen with day 1 and time "19:30".
    QCOMPARE(congSlot(w.dir, 1).name, std::string("Assen"));
    QCOMPARE(int(congSlot(w.dir, 1).meetingDayEven), 1);
    QCOMPARE(congSlot(w.dir, 1).meetingTimeEven, std::string("19:30"));

    // Rename it; the brothers and map buttons are offered.
    w.screens.onCongregation = [](CongregationDialogWidget& d) {
        // When an existing congregation is edited, its name is filled in and the Brothers and Map
        // buttons are shown and enabled. Brothers counts ( 0 ) because no brother belongs to it.
        QCOMPARE(control<QLineEdit>(&d, CongregationDialog::Name)->text(), QString("Assen"));
        QVERIFY(control<QPushButton>(&d, CongregationDialog::Brothers)->isVisible());
        QVERIFY(control<QPushButton>(&d, CongregationDialog::Brothers)->isEnabled());
        QVERIFY(control<QPushButton>(&d, CongregationDialog::Map)->isVisible());
        QVERIFY(control<QPushButton>(&d, CongregationDialog::Map)->isEnabled());
        QCOMPARE(ui::plainCaption(control<QPushButton>(&d, CongregationDialog::Brothers)->text()),
                 QString("Broeders ( 0 )"));
        retype(&d, CongregationDialog::Name, "Beilen");
        click(&d, CongregationDialog::Ok);
    };
    // Selecting row 0 and pressing OK, which reads "Bewerk", opens that congregation for editing.
    clickRow(names, 0);
    click(&list, CongregationListDialog::Ok);
    QCOMPARE(rows(names), QStringList{"Beilen"});
    QCOMPARE(congSlot(w.dir, 1).name, std::string("Beilen"));
    // Renaming keeps the same congId, 1, in the same slot.
    QCOMPARE(congSlot(w.dir, 1).congId, std::int16_t(1));

    // A second congregation; typing on the list finds a name.
    w.screens.onCongregation = [](CongregationDialogWidget& d) {
        QTest::keyClicks(control<QLineEdit>(&d, CongregationDialog::Name), "Zwolle");
        click(&d, CongregationDialog::Ok);
    };
    click(&list, CongregationListDialog::Add);
    QCOMPARE(rows(names), (QStringList{"Beilen", "Zwolle"}));
    names->setFocus();
    QTest::keyClicks(names, "zw");
    // The keys typed on the list select the first name that starts with "zw", which is Zwolle in
    // row 1.
    QCOMPARE(names->currentRow(), 1);
    QVERIFY(names->item(1)->isSelected());
    QTest::keyClicks(names, "b");  // "zwb" fails, "b" finds Beilen
    QCOMPARE(names->currentRow(), 0);

    // Delete the first one; the question is answered Yes.
    w.messages.answer(MsgResult::Yes);
    // The Yes answer queued just above is given to the delete question that Delete asks.
    w.screens.onCongregation = [](CongregationDialogWidget& d) {
        QCOMPARE(control<QLineEdit>(&d, CongregationDialog::Name)->text(), QString("Beilen"));
        click(&d, CongregationDialog::Delete);
        QVERIFY(!d.isVisible());
    };
    click(&list, CongregationListDialog::Ok);
    // The question names the congregation being deleted.
    QCOMPARE(w.messages.lastText(), std::string("Wil je Beilen echt verwijderen?"));
    QCOMPARE(rows(names), QStringList{"Zwolle"});
    // The deleted slot is zeroed, with congId 0 and an empty name, while Zwolle stays in the list.
    QCOMPARE(congSlot(w.dir, 1).congId, std::int16_t(0));
    QCOMPARE(congSlot(w.dir, 1).name, std::string());
    // The document is marked changed after the delete.
    QVERIFY(w.doc.dataChanged());

    click(&list, CongregationListDialog::Cancel);
    QVERIFY(!list.isVisible());
    // Cancel on the list gives the result Cancel, even though every change was already written to
    // cong.dat.
    QCOMPARE(model.result(), ScreenResult::Cancel);
}

void CongregationScreensTest::circuitListAddsAndRenames() {
    World w;
    // The shared name-list dialog in its circuits mode, titled "Kringen".
    NameListDialog model(w.doc, w.platform, NameListDialog::Mode::Circuits);
    NameListDialogWidget dialog(model, nullptr);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QString("Kringen"));
    auto* names = control<QListWidget>(&dialog, NameListDialog::List);
    auto* edit = control<QLineEdit>(&dialog, NameListDialog::Edit);
    auto* add = control<QPushButton>(&dialog, NameListDialog::Add);
    auto* ok = control<QPushButton>(&dialog, NameListDialog::Ok);
    // The edit field and OK stay hidden until Add is pressed.
    QVERIFY(!edit->isVisible());
    QVERIFY(!ok->isVisible());
    QCOMPARE(ui::plainCaption(add->text()), QString("Voeg Kring Toe"));

    // Add with Enter in the edit field.
    QTest::mouseClick(add, Qt::LeftButton);
    // Add swaps the controls: the edit field is shown and Add is hidden.
    QVERIFY(edit->isVisible());
    QVERIFY(!add->isVisible());
    QTest::keyClicks(edit, "Noord");
    // Return stores the name and hides the edit field, but the dialog stays open.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(rows(names), QStringList{"Noord"});
    QVERIFY(!edit->isVisible());
    QVERIFY(dialog.isVisible());

    QTest::mouseClick(add, Qt::LeftButton);
    QTest::keyClicks(edit, "Oost");
    // OK stores a typed name the same way Return does.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(rows(names), (QStringList{"Noord", "Oost"}));

    // Rename by selecting the row and changing the name.
    clickRow(names, 0);
    // Clicking a row opens it for renaming, with its name already in the field.
    QVERIFY(edit->isVisible());
    QCOMPARE(edit->text(), QString("Noord"));
    retype(&dialog, NameListDialog::Edit, "Zuid");
    QTest::mouseClick(ok, Qt::LeftButton);
    // The list is sorted by name, so the renamed Zuid moves after Oost.
    QCOMPARE(rows(names), (QStringList{"Oost", "Zuid"}));

    auto bytes = w.dir.read("circuit.dat");
    // circuit.dat holds 32-byte records, so two circuits make 64 bytes. The records follow the
    // sorted names but keep their ids: Oost keeps 30002 because it was added second, and Zuid,
    // which was Noord, keeps 30001 because it was added first.
    QCOMPARE(bytes.size(), std::size_t(64));
    auto first = NamedIdRecord::decode(std::span(bytes.data(), 32));
    auto second = NamedIdRecord::decode(std::span(bytes.data() + 32, 32));
    QCOMPARE(first.name, std::string("Oost"));
    QCOMPARE(int(first.id), 30002);
    QCOMPARE(second.name, std::string("Zuid"));
    QCOMPARE(int(second.id), 30001);
    // No message is shown at any step.
    QVERIFY(w.messages.shown.empty());
}

// "Toepassen" appears when the name is typed in. The buttons must not move for it: a
// click aimed at OK must still land on OK, not on "Annuleren".
void CongregationScreensTest::buttonsKeepTheirPlacesWhileTyping() {
    World w;
    CongregationRecord assen;
    assen.name = "Assen";
    // Assen is added directly so the editing pass has a congregation to open.
    w.doc.congregations().addCongregation(assen);
    // The false pass edits Assen into Beilen, and the true pass adds Zwolle, which gives the
    // Beilen, Zwolle list checked at the end.
    for (const bool adding : {false, true}) {
        CongregationListDialog list(w.doc, w.platform);
        CongregationDialog model(w.doc, w.platform, list, adding);
        CongregationDialogWidget dialog(model, nullptr);
        dialog.show();
        // Waits until the window is exposed so the sizes and positions recorded next come from the
        // real layout.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* ok = control<QPushButton>(&dialog, CongregationDialog::Ok);
        auto* cancel = control<QPushButton>(&dialog, CongregationDialog::Cancel);
        auto* apply = control<QPushButton>(&dialog, CongregationDialog::Apply);
        QVERIFY(!apply->isVisible());
        // The dialog size and both button centres are taken in dialog coordinates while Apply is
        // still hidden.
        const QSize size = dialog.size();
        const QPoint okAt = ok->mapTo(&dialog, ok->rect().center());
        const QPoint cancelAt = cancel->mapTo(&dialog, cancel->rect().center());

        retype(&dialog, CongregationDialog::Name, adding ? "Zwolle" : "Beilen");
        QVERIFY(apply->isVisible());
        // Lets any pending layout work run before the size and positions are compared.
        QCoreApplication::processEvents();
        QCOMPARE(dialog.size(), size);
        QCOMPARE(ok->mapTo(&dialog, ok->rect().center()), okAt);
        QCOMPARE(cancel->mapTo(&dialog, cancel->rect().center()), cancelAt);
        // No button covers another: "Toepassen" is shown in full beside them.
        QVERIFY(!apply->geometry().intersects(cancel->geometry()));
        QVERIFY(apply->width() >= apply->sizeHint().width());
        // Saves a picture of the dialog when AMBON_SHOTS names a folder.
        if (qEnvironmentVariableIsSet("AMBON_SHOTS"))
            dialog.grab().save(qEnvironmentVariable("AMBON_SHOTS") +
                               (adding ? "/congregation-add.png" : "/congregation-edit.png"));

        // The click where OK was stores the name.
        QTest::mouseClick(dialog.childAt(okAt), Qt::LeftButton);
        // childAt(okAt) returns whatever widget now sits at OK's old centre. The dialog closes
        // with accepted() true only if that widget is still OK.
        QVERIFY(!dialog.isVisible());
        QVERIFY(model.accepted());
    }
    QStringList names;
    // Builds the congregation names in the order entries() gives them.
    for (const auto& c : w.doc.congregations().entries()) names << QString::fromStdString(c.name);
    QCOMPARE(names, (QStringList{"Beilen", "Zwolle"}));
}

QTEST_MAIN(CongregationScreensTest)
#include "congregation_screens_test.moc"
