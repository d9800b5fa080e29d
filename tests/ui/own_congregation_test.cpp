// The own congregation screen on Qt, driven by control id: the own congregation is chosen
// in the real congregation list, a chairman is ticked in the real duty list, and the
// settings file and the brother records carry the result.
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "reference/congregation_list_dialog.h"
#include "reference/helper_role_dialog.h"
#include "reference/own_congregation_dialog.h"
#include "store/amb_doc.h"
#include "store/ini_file.h"
#include "support/fake_messages.h"
#include "support/fixed_clock.h"
#include "support/temp_data_dir.h"
#include "ui/qt_platform.h"
#include "ui/qt_screens.h"
#include "ui/reference/congregation_list_dialog_widget.h"
#include "ui/reference/helper_role_dialog_widget.h"
#include "ui/reference/own_congregation_dialog_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using namespace ambon::ui;

namespace {

// The nested screens open as their real widgets, shown without a modal loop, and the
// test's script works them by control id.
class ScriptedScreens : public QtScreens {
public:
    // The script runs while the congregation list widget is shown; if none is set, run just
    // returns the model's accepted flag.
    std::function<void(CongregationListDialogWidget&)> onCongregationList;
    // It also receives the model, so the script can check editing() on it.
    std::function<void(HelperRoleDialogWidget&, HelperRoleDialog&)> onHelperRole;

    // Builds the widget on the stack and shows it without a modal loop, then runs the script. The
    // model's accepted flag is the result. The widget is destroyed on return, so the script must
    // finish all its clicks before it returns.
    bool run(CongregationListDialog& screen) override {
        CongregationListDialogWidget widget(screen, nullptr);
        widget.show();
        if (onCongregationList) onCongregationList(widget);
        return screen.accepted();
    }
    bool run(HelperRoleDialog& screen) override {
        HelperRoleDialogWidget widget(screen, nullptr);
        widget.show();
        if (onHelperRole) onHelperRole(widget, screen);
        return screen.accepted();
    }
};

// Stops the whole test with qFatal instead of returning null, so callers can dereference the
// result directly.
template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

void click(QWidget* parent, int id) {
    QTest::mouseClick(control<QPushButton>(parent, id), Qt::LeftButton);
}

// Clicks the centre of the row's rectangle on the viewport, because item views take their mouse
// events on the viewport and not on the list widget itself.
void clickRow(QListWidget* list, int row) {
    QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Row texts in display order, for comparing a whole list at once.
QStringList rows(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// Writes 256 zero bytes first and then appends each encoded record in turn. For two records the
// file is that lead block followed by the two encodings.
std::vector<std::uint8_t> slotFile(const std::vector<std::vector<std::uint8_t>>& blocks) {
    std::vector<std::uint8_t> out(256, 0);
    for (const auto& b : blocks) out.insert(out.end(), b.begin(), b.end());
    return out;
}

template <class R>
std::vector<std::uint8_t> bytesOf(const R& record) {
    // encode() is copied into a plain byte vector so slotFile can append it.
    auto raw = record.encode();
    return {raw.begin(), raw.end()};
}

// Fills only the name, id, congregation and roles fields, and leaves every other field at the
// record's default.
BrotherRecord brother(const char* first, const char* last, std::int16_t id, std::int16_t congId,
                      std::uint8_t roles) {
    BrotherRecord r;
    r.firstName = first;
    r.lastName = last;
    r.brotherId = id;
    r.congId = congId;
    r.roles = roles;
    return r;
}

CongregationRecord congregation(const char* name, std::int16_t id) {
    CongregationRecord r;
    r.name = name;
    r.congId = id;
    return r;
}

// Members are built in declaration order. platform is declared after every chooser it is given,
// and doc after clock and messages, so all of them exist before they are used.
struct World {
    test::TempDataDir dir;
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

    World() {
        // Assen has id 1 and Beilen id 2. Jan is Assen's only brother, and the other three belong
        // to Beilen.
        dir.write("cong.dat", slotFile({bytesOf(congregation("Assen", 1)),
                                        bytesOf(congregation("Beilen", 2))}));
        // Roles byte: bit 1 outgoing speaker, bit 2 chairman, bit 4 reader.
        dir.write("speakers.dat", slotFile({bytesOf(brother("Jan", "Bakker", 1, 1, 0x04)),
                                            bytesOf(brother("Piet", "Smit", 2, 2, 0x02 | 0x04)),
                                            bytesOf(brother("Henk", "Vos", 3, 2, 0)),
                                            bytesOf(brother("Wim", "Zwart", 4, 2, 0))}));
        // The ini file names congregation 1, Assen, as the own congregation, which is why the
        // screen first shows "Assen".
        dir.writeText("ambon.ini", "[Congregation]\r\nNumber=1\r\n");
        // startUp runs only after every file is written, so it reads this data.
        doc.startUp(dir.path());
    }
    // Reads the file as it is now on disk, so it shows what was saved and not what is held in
    // memory. For slot 4 it reads byte 4*256+201 = 1225.
    std::uint8_t rolesOnDisk(std::size_t slot) const {
        return dir.read("speakers.dat")[slot * 256 + 201];
    }
};

}  // namespace

class OwnCongregationTest : public QObject {
    Q_OBJECT

private slots:
    void chooseCongregationAndTickAChairman();
};

void OwnCongregationTest::chooseCongregationAndTickAChairman() {
    using O = OwnCongregationDialog;
    using H = HelperRoleDialog;
    World w;
    O model(w.doc, w.platform);
    OwnCongregationDialogWidget own(model, nullptr);
    own.show();
    QCOMPARE(own.windowTitle(), QString("Assen"));
    QCOMPARE(ui::plainCaption(control<QPushButton>(&own, O::Choose)->text()),
             QString("Verander Gemeente"));
    // Of Assen's brothers only Jan carries the 0x04 role, hence the count of 1.
    QCOMPARE(ui::plainCaption(control<QPushButton>(&own, O::Chairmen)->text()),
             QString("Voorzitter  ( 1 )"));
    QVERIFY(control<QPushButton>(&own, O::ExportPackage)->isEnabled());
    QTest::mouseClick(control<QPushButton>(&own, O::ExportPackage), Qt::LeftButton);
    // The export writes Assen.c1d into the data directory.
    QVERIFY(w.dir.exists("Assen.c1d"));
    // Reader and hospitality planning are off by default.
    QVERIFY(!control<QPushButton>(&own, O::Readers)->isVisible());
    QVERIFY(!control<QPushButton>(&own, O::Hosts)->isVisible());

    // Beilen becomes the own congregation.
    w.screens.onCongregationList = [](CongregationListDialogWidget& list) {
        auto* names = control<QListWidget>(&list, CongregationListDialog::List);
        QCOMPARE(rows(names), (QStringList{"Assen", "Beilen"}));
        // The list opens on the current own congregation, row 0.
        QCOMPARE(names->currentRow(), 0);
        clickRow(names, 1);
        click(&list, CongregationListDialog::Ok);
        QVERIFY(!list.isVisible());
    };
    // run executes the script synchronously, so by the next line Beilen is already applied.
    click(&own, O::Choose);
    QCOMPARE(own.windowTitle(), QString("Beilen"));
    // In Beilen only Piet has 0x02, and only Piet has 0x04, so both counts are 1.
    QCOMPARE(ui::plainCaption(control<QPushButton>(&own, O::Speakers)->text()),
             QString("Uitzendsprekers  ( 1 )"));
    QCOMPARE(ui::plainCaption(control<QPushButton>(&own, O::Chairmen)->text()),
             QString("Voorzitter  ( 1 )"));
    // The choice is written to ambon.ini at once. The default of -1 would make a missing key fail
    // the comparison.
    QCOMPARE(IniFile::parse(w.dir.readText("ambon.ini")).getInt("Congregation", "Number", -1), 2);

    // Zwart is ticked as chairman too.
    w.screens.onHelperRole = [](HelperRoleDialogWidget& d, HelperRoleDialog& m) {
        QCOMPARE(d.windowTitle(), QString("Voorzitter"));
        auto* viewList = control<QListWidget>(&d, H::ViewList);
        auto* editList = control<QListWidget>(&d, H::EditList);
        // The view list shows only the current chairmen of Beilen.
        QCOMPARE(rows(viewList), QStringList{"Piet Smit"});
        QVERIFY(viewList->isVisible());
        QVERIFY(!editList->isVisible());
        auto* toggle = control<QPushButton>(&d, H::Toggle);
        QCOMPARE(ui::plainCaption(toggle->text()), QString("Bewerk lijst"));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(ui::plainCaption(toggle->text()), QString("Bekijk lijst"));
        QVERIFY(editList->isVisible());
        // The edit list holds all three Beilen brothers, and Jan of Assen is absent.
        QCOMPARE(rows(editList), (QStringList{"Piet Smit", "Henk Vos", "Wim Zwart"}));
        QCOMPARE(selectedRows(editList), std::vector<int>{0});
        // Clicking row 2 adds Wim to the selection instead of replacing Piet.
        clickRow(editList, 2);
        QCOMPARE(selectedRows(editList), (std::vector<int>{0, 2}));
        // The row just ticked stays the current one (for the keyboard) after the re-render.
        QCOMPARE(editList->currentRow(), 2);
        QVERIFY(m.editing());
        click(&d, H::Ok);
        QVERIFY(!d.isVisible());
    };
    click(&own, O::Chairmen);
    QCOMPARE(ui::plainCaption(control<QPushButton>(&own, O::Chairmen)->text()),
             QString("Voorzitter  ( 2 )"));
    // Wim's slot now holds 0x04 on disk, while Piet, Henk and Jan keep their earlier bytes.
    QCOMPARE(int(w.rolesOnDisk(4)), 0x04);
    QCOMPARE(int(w.rolesOnDisk(2)), 0x02 | 0x04);
    QCOMPARE(int(w.rolesOnDisk(3)), 0);
    QCOMPARE(int(w.rolesOnDisk(1)), 0x04);  // Assen's chairman is untouched

    click(&own, O::Ok);
    QVERIFY(!own.isVisible());
    QVERIFY(model.accepted());
}

QTEST_MAIN(OwnCongregationTest)
#include "own_congregation_test.moc"
