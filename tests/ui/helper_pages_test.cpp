// The chairman and hospitality pages on Qt, driven by control id and keyboard: the list
// opens on the first open week, a click on a row and the fill button plan a run of
// weeks, a swap is started and carried out with the mouse, Enter chooses by hand, and
// every text fits its control. With AMBON_SCREENSHOT_DIR set the pages are saved there.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "reference/helper_role_dialog.h"
#include "schedule/helper_pages.h"
#include "support/brother_fixture.h"
#include "ui/schedule/helper_page_widget.h"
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

void clickRow(QListWidget* list, int row) {
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Visible buttons and labels of a page show their whole text.
void expectNothingClipped(QWidget* page) {
    for (auto* b : page->findChildren<QPushButton*>())
        if (b->isVisible()) QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text()));
    for (auto* l : page->findChildren<QLabel*>())
        if (l->isVisible())
            QVERIFY2(l->width() >= l->sizeHint().width() && l->height() >= l->sizeHint().height(),
                     qPrintable(l->text()));
}

void saveShot(QWidget* window, const char* name) {
    const QByteArray dir = qgetenv("AMBON_SCREENSHOT_DIR");
    if (!dir.isEmpty()) window->grab().save(QString::fromUtf8(dir) + "/" + name);
}

// Assen with chairmen Aart Appel, Bram Berg and Cor Claes; Bram is also a reader. Piet
// Smit of Emmen speaks. Two families, one left out of the rotation.
struct World : BrotherFixture {
    enum : std::int16_t { Aart = 1, Bram = 2, Cor = 3, Piet = 4 };
    int first = 0;
    World() {
        writeCongregations({test::congregation("Assen", 1), test::congregation("Emmen", 2)});
        auto aart = test::brother("Aart", "Appel", Aart, 1);
        aart.roles = 1 << 2;
        auto bram = test::brother("Bram", "Berg", Bram, 1);
        bram.roles = 1 << 2 | 1 << 4;
        auto cor = test::brother("Cor", "Claes", Cor, 1);
        cor.roles = 1 << 2;
        writeBrothers({aart, bram, cor, test::brother("Piet", "Smit", Piet, 2)});
        std::vector<std::uint8_t> hosts;
        for (const auto& [name, id] : std::vector<std::pair<std::string, std::uint16_t>>{
                 {"Fam. Appel", 30001}, {"~Fam. Berg", 30002}}) {
            NamedIdRecord r;
            r.name = name;
            r.id = id;
            auto bytes = r.encode();
            hosts.insert(hosts.end(), bytes.begin(), bytes.end());
        }
        dir.write("hospital.dat", hosts);
        writeHomeCongregation(1);
        start();
        doc->setSheetWeek(doc->todayWeek());
        first = doc->sheetWeek() - 1;
        // Rows 0 and 1 planned; Bram goes out in row 1 too; row 3 is an assembly; Bram
        // chairs row 9, where he is unavailable.
        row(0).chairmanId = Aart;
        row(1).chairmanId = Bram;
        row(1).outSpeakerId[0] = Bram;
        row(3).flags |= WeekRecord::kAssembly;
        row(9).chairmanId = Bram;
        doc->unavailability().addUnavailable(Bram, first + 10, doc->todayWeek());
    }
    WeekRecord& row(int r) { return week(first + r + 1); }
    std::string date(int r, int flags) const { return doc->dateText(first + r + 1, flags); }
};

}  // namespace

class HelperPagesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void chairmanPageByMouseAndKeyboard();
    void hospitalityPageShowsNoMarks();
};

void HelperPagesScreenTest::chairmanPageByMouseAndKeyboard() {
    World w;
    using C = HelperPage;
    CChair model(*w.doc, w.tp.platform);
    model.initialise();
    QWidget window;
    window.setWindowTitle(QStringLiteral("Plannings venster"));
    auto* page = new ui::HelperPageWidget(model, &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* list = control<QListWidget>(page, C::List);
    auto* fill = control<QPushButton>(page, C::AutoOrClear);
    auto* manual = control<QPushButton>(page, C::Manual);
    auto* swap = control<QPushButton>(page, C::Swap);
    auto* prompt = control<QLabel>(page, C::SwapPrompt);
    auto* conflict = control<QLabel>(page, C::Conflict);
    QCOMPARE(list->count(), 26);
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(ui::plainCaption(fill->text()),
             QString::fromStdString("Automatisch selecteren " + w.date(2, 24)));
    QVERIFY(conflict->isVisible());
    QVERIFY(!swap->isVisible());
    auto* legend = control<QLabel>(page, C::ChairmanLegend);
    QVERIFY(legend->isVisible());
    QCOMPARE(legend->text(), QStringLiteral("* = Toegewezen voorzitter is niet beschikbaar !"));

    // A click on row 7 and the fill button plan rows 4 to 7, after the assembly; the
    // selection goes back to the open row 2.
    clickRow(list, 7);
    QCOMPARE(
        ui::plainCaption(fill->text()),
        QString::fromStdString("Automatisch selecteren " + w.date(4, 24) + " - " + w.date(7, 24)));
    QTest::mouseClick(fill, Qt::LeftButton);
    std::vector<std::int16_t> planned;
    for (int r = 4; r <= 7; ++r) planned.push_back(w.doc->getWeek(w.first + r).chairmanId);
    QVERIFY(planned ==
            (std::vector<std::int16_t>{World::Cor, World::Aart, World::Bram, World::Cor}));
    QCOMPARE(list->item(3)->text(), QString::fromStdString(w.date(3, 26) + "\t  Assembly"));
    QCOMPARE(list->item(9)->text(), QString::fromStdString(w.date(9, 26) + "\t  * Bram Berg"));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(page->focusWidget(), list);

    // Row 9: the legend names Bram and the week.
    clickRow(list, 9);
    QCOMPARE(legend->text(),
             QString::fromStdString("Bram Berg - Niet beschikbaar - " + w.date(9, 2)));
    expectNothingClipped(page);
    saveShot(&window, "chairman_page.png");

    // Row 1: Bram also goes out; the conflict text names him and both roles.
    clickRow(list, 1);
    QCOMPARE(conflict->text(), QString::fromStdString("# Schema Conflict  " + w.date(1, 8) +
                                                      "\nBram Berg\nUitzendspreker - Voorzitter"));
    expectNothingClipped(page);
    window.resize(820, 600);
    QTest::qWait(20);
    saveShot(&window, "chairman_conflict.png");

    // Swap rows 0 and 6 by mouse.
    clickRow(list, 0);
    QCOMPARE(ui::plainCaption(swap->text()), QStringLiteral("Ruil Aart Appel"));
    QTest::mouseClick(swap, Qt::LeftButton);
    QVERIFY(prompt->isVisible());
    QVERIFY(!manual->isVisible() && !fill->isVisible());
    QCOMPARE(ui::plainCaption(swap->text()), QStringLiteral("Annuleer wissel"));
    expectNothingClipped(page);
    saveShot(&window, "chairman_swap.png");
    clickRow(list, 6);
    QCOMPARE(w.doc->getWeek(w.first + 0).chairmanId, std::int16_t{World::Bram});
    QCOMPARE(w.doc->getWeek(w.first + 6).chairmanId, std::int16_t{World::Aart});
    QVERIFY(!prompt->isVisible());

    // Enter on an open row chooses by hand.
    w.tp.screens.onHelperRoleDialog = [](HelperRoleDialog& d) {
        d.selectViewRow(0);
        d.ok();
        return true;
    };
    list->setFocus();
    QCOMPARE(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(w.doc->getWeek(w.first + 2).chairmanId, std::int16_t{World::Aart});
    QCOMPARE(list->currentRow(), 8);
    // Down walks to the next week.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(model.selectedRow(), 9);
}

void HelperPagesScreenTest::hospitalityPageShowsNoMarks() {
    World w;
    using C = HelperPage;
    w.row(0).hostId = 30002;
    CHosp model(*w.doc, w.tp.platform);
    model.initialise();
    ui::HelperPageWidget page(model);
    page.setWindowTitle(QString::fromStdString(model.caption()));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    auto* list = control<QListWidget>(&page, C::List);
    QCOMPARE(list->item(0)->text(), QString::fromStdString(w.date(0, 26) + "\t  Fam. Berg"));
    QVERIFY(!control<QPushButton>(&page, C::Swap)->isVisible());
    QVERIFY(!control<QLabel>(&page, C::Conflict)->isVisible());
    QTest::mouseClick(control<QPushButton>(&page, C::AutoOrClear), Qt::LeftButton);
    QCOMPARE(w.doc->getWeek(w.first + 1).hostId, std::int16_t{30001});
    QCOMPARE(list->item(1)->text(), QString::fromStdString(w.date(1, 26) + "\t  Fam. Appel"));
    expectNothingClipped(&page);
    saveShot(&page, "hospitality_page.png");
}

QTEST_MAIN(HelperPagesScreenTest)
#include "helper_pages_test.moc"
