// The week selection screen on Qt, driven by control id: the schedule's form without OK
// shows both lists with the current week and the planned count chosen, the caption follows
// a click in the count list, Enter exports, and the screen closes as cancelled; the
// worksheet's long form offers OK and no export.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "exchange/week_selection_dialog.h"
#include "support/brother_fixture.h"
#include "ui/exchange/week_selection_dialog_widget.h"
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

bool activate(QWidget* w) {
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// The standard world on 11 December 2026; the next two weeks have a speaker.
struct World : BrotherFixture {
    World() {
        writeStandardWorld();
        start();
        week(doc->todayWeek() + 1).speakerId = Piet;
        week(doc->todayWeek() + 2).speakerId = Piet;
    }
};

}  // namespace

class WeekSelectionScreenTest : public QObject {
    Q_OBJECT

private slots:
    void exportByControlId();
    void worksheetOffersOk();
};

void WeekSelectionScreenTest::exportByControlId() {
    World w;
    using C = WeekSelectionDialog;
    C model(*w.doc, C::kScheduleMode);
    model.setOkOffered(false);
    ui::WeekSelectionDialogWidget dialog(model, nullptr);
    QVERIFY(activate(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Selecteer Weken"));
    auto* first = control<QListWidget>(&dialog, C::FirstWeeks);
    auto* counts = control<QListWidget>(&dialog, C::Counts);
    QCOMPARE(first->count(), 26);
    QCOMPARE(first->currentRow(), 4);
    QCOMPARE(first->item(4)->text(), QStringLiteral("Dec 13, 2026"));
    QVERIFY(first->item(4)->isSelected());
    QCOMPARE(counts->count(), 52);
    QCOMPARE(counts->currentRow(), 2);  // up to the week before the first free one
    QVERIFY(!control<QPushButton>(&dialog, C::Ok)->isVisible());
    auto* exportButton = control<QPushButton>(&dialog, C::Export);
    QVERIFY(exportButton->isVisible());
    QCOMPARE(ui::plainCaption(exportButton->text()), QStringLiteral("Exporteer"));
    QVERIFY(exportButton->isDefault());
    QCOMPARE(ui::plainCaption(control<QPushButton>(&dialog, C::Cancel)->text()),
             QStringLiteral("Annuleren"));
    // Each list shows its selection without clipping it away.
    QVERIFY(first->visualItemRect(first->item(4)).intersects(first->viewport()->rect()));
    QVERIFY(counts->visualItemRect(counts->item(2)).intersects(counts->viewport()->rect()));

    counts->setFocus();
    QTest::keyClick(counts, Qt::Key_Down);
    QCOMPARE(model.count(), 4);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("4 Weken Starten op December 13, 2026"));
    QTest::mouseClick(first->viewport(), Qt::LeftButton, {},
                      first->visualItemRect(first->item(5)).center());
    QCOMPARE(model.firstWeek(), w.doc->todayWeek());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("4 Weken Starten op December 20, 2026"));

    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    const std::string text = w.dir.readText("ptsched.txt");
    QVERIFY(text.starts_with("Week\tInTalkTitle\t"));
    QVERIFY(text.find("\r\n\r\nDec 20, 2026\t\tPiet Smit\t") != std::string::npos);
    QCOMPARE(w.tp.messages.shown.size(), std::size_t{1});
}

void WeekSelectionScreenTest::worksheetOffersOk() {
    World w;
    using C = WeekSelectionDialog;
    C model(*w.doc, C::kLocalWorksheetMode);
    ui::WeekSelectionDialogWidget dialog(model, nullptr);
    QVERIFY(activate(&dialog));
    auto* first = control<QListWidget>(&dialog, C::FirstWeeks);
    QCOMPARE(first->count(), w.doc->todayWeek() + 26);
    QCOMPARE(first->currentRow(), w.doc->todayWeek() - 1);
    QCOMPARE(control<QListWidget>(&dialog, C::Counts)->currentRow(), 35);
    QVERIFY(!control<QPushButton>(&dialog, C::Export)->isVisible());
    auto* ok = control<QPushButton>(&dialog, C::Ok);
    QVERIFY(ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(model.count(), 36);
    QVERIFY(!w.dir.exists("ptsched.txt"));
}

QTEST_MAIN(WeekSelectionScreenTest)
#include "week_selection_screens_test.moc"
