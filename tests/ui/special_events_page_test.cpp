// The special events page on Qt, in a tab as the planning sheet holds it, driven by
// control id: the editor opens from "Toevoegen", its kinds show and hide the assistants,
// the event appears in the list, Enter on a row edits it (without reaching the window
// around the page), and "Verwijderen" takes it away. With AMBON_SCREENSHOTS set to a
// folder, the page and the editor are saved there as pictures.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "schedule/special_event_dialog.h"
#include "schedule/special_events_page.h"
#include "support/brother_fixture.h"
#include "support/store_fixtures.h"
#include "ui/schedule/special_event_dialog_widget.h"
#include "ui/schedule/special_events_page_widget.h"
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

// A radio button takes clicks on its circle and caption only, not on the rest of its width.
void clickRadio(QRadioButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->height() / 2, b->height() / 2));
}

bool activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

void shoot(QWidget* w, const char* name) {
    const QString folder = qEnvironmentVariable("AMBON_SCREENSHOTS");
    if (folder.isEmpty()) return;
    QVERIFY(w->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + ".png"));
}

// Every text of the widget's buttons, labels and edits fits its control.
void verifyNothingClipped(QWidget* w) {
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->isVisible()) QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
    for (auto* l : w->findChildren<QLabel*>())
        if (l->isVisible()) QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
}

// The standard brothers with a family; three weeks ahead a visiting speaker is planned.
struct World : BrotherFixture {
    int today = 0;
    int planned = 0;
    World() {
        writeStandardWorld();
        dir.write("hospital.dat", test::namedIdRecord("Fam. Jansen", 30001));
        start();
        today = doc->todayWeek();
        planned = today + 3;
        WeekRecord& w = week(planned);
        w.speakerId = Piet;
        w.talkNo = 5;
        w.speakerCongId = Emmen;
        w.chairmanId = Kees;
        w.hostId = 30001;
    }
};

// A window with the page in a tab and an OK button that Enter would press, as in the sheet.
struct SheetWindow {
    explicit SheetWindow(CCovisit& model) {
        auto* layout = new QVBoxLayout(&window);
        tabs = new QTabWidget(&window);
        page = new ui::CCovisitWidget(model);
        tabs->addTab(page, QString::fromStdString(model.caption()));
        layout->addWidget(tabs);
        ok = new QPushButton(QStringLiteral("OK"), &window);
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &window, [this] { ++okPressed; });
        layout->addWidget(ok);
    }
    QDialog window;
    QTabWidget* tabs;
    ui::CCovisitWidget* page;
    QPushButton* ok;
    int okPressed = 0;
};

}  // namespace

class SpecialEventsScreenTest : public QObject {
    Q_OBJECT

private slots:
    void addsEditsAndRemovesAnEvent();
};

void SpecialEventsScreenTest::addsEditsAndRemovesAnEvent() {
    World w;
    using P = CCovisit;
    using E = SpecialEventDialog;
    P model(*w.doc, w.tp.platform);
    SheetWindow sheet(model);
    QVERIFY(activate(&sheet.window));
    QVERIFY(model.initialised());
    QCOMPARE(sheet.tabs->tabText(0), QStringLiteral("Grote Vergaderingen, KO Bezoek, etc"));

    auto* list = control<QListWidget>(sheet.page, P::Events);
    auto* add = control<QPushButton>(sheet.page, P::Add);
    auto* edit = control<QPushButton>(sheet.page, P::Edit);
    auto* remove = control<QPushButton>(sheet.page, P::Remove);
    QCOMPARE(list->count(), 0);
    QCOMPARE(ui::plainCaption(add->text()), QStringLiteral("Toevoegen"));
    QVERIFY(add->isVisible());
    QVERIFY(!edit->isVisible());
    QVERIFY(!remove->isVisible());

    // "Toevoegen": a circuit overseer visit in the planned week, through the editor's
    // controls. Its question is answered OK.
    bool editorChecked = false;
    w.tp.screens.onSpecialEventDialog = [&](E& editor) {
        ui::SpecialEventDialogWidget dialog(editor, nullptr);
        if (!activate(&dialog)) return false;
        [&] {
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Bewerk gebeurtenis"));
            auto* weeks = control<QComboBox>(&dialog, E::Week);
            QCOMPARE(dialog.focusWidget(), weeks);
            QCOMPARE(weeks->count(), 105);
            QCOMPARE(weeks->currentText(), QStringLiteral("Selecteer Week"));
            auto* group = control<QGroupBox>(&dialog, E::AllowGroup);
            QVERIFY(!group->isVisible());
            shoot(&dialog, "special_event_editor_new");
            clickRadio(control<QRadioButton>(&dialog, E::CircuitVisit));
            QCOMPARE(control<QLineEdit>(&dialog, E::Who)->text(), QStringLiteral("KO Bezoek"));
            QVERIFY(group->isVisible());
            QCOMPARE(group->title(), QStringLiteral(" Planning Toestaan "));
            QVERIFY(control<QCheckBox>(&dialog, E::AllowChairman)->isChecked());
            QVERIFY(control<QCheckBox>(&dialog, E::AllowHospitality)->isChecked());
            QVERIFY(!control<QCheckBox>(&dialog, E::AllowReader)->isVisible());
            weeks->setCurrentIndex(w.planned - w.today);
            auto* title = control<QLineEdit>(&dialog, E::Title);
            title->setFocus();
            QTest::keyClicks(title, QStringLiteral("Blijf waakzaam"));
            verifyNothingClipped(&dialog);
            shoot(&dialog, "special_event_editor");
            QTest::mouseClick(control<QPushButton>(&dialog, E::Ok), Qt::LeftButton);
            editorChecked = true;
        }();
        return dialog.result() == QDialog::Accepted;
    };
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(editorChecked);
    QCOMPARE(w.tp.messages.shown.size(), std::size_t{1});
    QVERIFY(w.tp.messages.lastText().find("* Cancel plaatselijke spreker Piet Smit *") !=
            std::string::npos);
    QCOMPARE(w.doc->specials().event(0).talkTitle, std::string("Blijf waakzaam"));

    const QString row = QString::fromStdString(w.doc->dateText(w.planned, 10)) + "\tKO Bezoek";
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), row);
    QVERIFY(!edit->isVisible());

    // A click on the row shows "Bewerken" and "Verwijderen".
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QCOMPARE(model.selectedRow(), 0);
    QVERIFY(edit->isVisible());
    QVERIFY(remove->isVisible());
    verifyNothingClipped(sheet.page);
    shoot(&sheet.window, "special_events_page");

    // Enter on the row opens the editor on the event; "Anders" shows all three boxes.
    // The window's OK is not pressed by the same key.
    bool edited = false;
    w.tp.screens.onSpecialEventDialog = [&](E& editor) {
        ui::SpecialEventDialogWidget dialog(editor, nullptr);
        if (!activate(&dialog)) return false;
        [&] {
            QCOMPARE(control<QComboBox>(&dialog, E::Week)->currentIndex(), w.planned - w.today);
            QCOMPARE(control<QLineEdit>(&dialog, E::Title)->text(),
                     QStringLiteral("Blijf waakzaam"));
            clickRadio(control<QRadioButton>(&dialog, E::Other));
            QCOMPARE(control<QLineEdit>(&dialog, E::Who)->text(),
                     QStringLiteral("Speciale gebeurtenis"));
            for (int id : {E::AllowChairman, E::AllowHospitality, E::AllowReader}) {
                QVERIFY(control<QCheckBox>(&dialog, id)->isVisible());
                QVERIFY(!control<QCheckBox>(&dialog, id)->isChecked());
            }
            verifyNothingClipped(&dialog);
            shoot(&dialog, "special_event_editor_other");
            QTest::mouseClick(control<QPushButton>(&dialog, E::Cancel), Qt::LeftButton);
            edited = true;
        }();
        return dialog.result() == QDialog::Accepted;
    };
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(edited);
    QCOMPARE(sheet.okPressed, 0);
    QCOMPARE(w.doc->specials().event(0).who, std::string("KO Bezoek"));

    // "Verwijderen" empties the list and hides the buttons again.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(list->count(), 0);
    QVERIFY(!edit->isVisible());
    QVERIFY(!remove->isVisible());
    QCOMPARE(w.doc->specials().count(), std::size_t{0});
    QVERIFY(!w.doc->getWeek(w.planned - 1).hasEvent());
}

QTEST_MAIN(SpecialEventsScreenTest)
#include "special_events_page_test.moc"
