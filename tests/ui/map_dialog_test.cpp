// The congregation map screen on Qt: a JPEG written by the test is decoded and drawn
// stretched over the whole area, a file that is no picture leaves the area empty with the
// rules offered, and the congregation screen's "Kaart" button opens the map.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <cstdlib>

#include "reference/congregation_dialog.h"
#include "reference/map_dialog.h"
#include "support/congregation_fixture.h"
#include "ui/qt_platform.h"
#include "ui/reference/congregation_dialog_widget.h"
#include "ui/reference/map_dialog_widget.h"
#include "ui/widget_support.h"

using namespace ambon;
using ui::findControl;

namespace {

template <class W>
W* control(QWidget* parent, int id) {
    W* w = findControl<W>(parent, id);
    if (w == nullptr) qFatal("control %d not found", id);
    return w;
}

// The fixture's fakes, but pictures decoded by Qt.
struct World : test::CongregationFixture {
    ui::QtPictureDecoder decoder;
    Platform platform{tp.messages, tp.screens,   tp.clock,    tp.files, tp.folders,
                      tp.colours,  tp.clipboard, tp.printers, decoder,  tp.fonts};

    World() {
        // A panorama, four times as wide as high: red on the left, blue on the right.
        QImage panorama(80, 20, QImage::Format_RGB32);
        QPainter painter(&panorama);
        painter.fillRect(0, 0, 40, 20, Qt::red);
        painter.fillRect(40, 0, 40, 20, Qt::blue);
        painter.end();
        if (!panorama.save(QString::fromStdString(dir.file("kaart.jpg").string()), "JPG", 100))
            qFatal("cannot write the test picture");
        dir.writeText("brief.jpg", "Dit is geen plaatje");
        auto assen = test::congregation("Assen", 1);
        assen.mapFile = "kaart.jpg";
        writeCongregations({assen});
        start();
    }
};

bool near(QColor c, QColor want) {
    return std::abs(c.red() - want.red()) < 48 && std::abs(c.green() - want.green()) < 48 &&
           std::abs(c.blue() - want.blue()) < 48;
}

}  // namespace

class MapDialogTest : public QObject {
    Q_OBJECT

private slots:
    void thePictureFillsTheArea();
    void noPictureLeavesTheAreaEmpty();
    void theCongregationScreenOpensTheMap();
};

void MapDialogTest::thePictureFillsTheArea() {
    World w;
    MapDialog model(*w.doc, w.platform, "kaart.jpg");
    ui::MapDialogWidget dialog(model, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kaart"));
    QVERIFY(!control<QPushButton>(&dialog, MapDialog::Rules)->isVisible());
    QVERIFY(control<QPushButton>(&dialog, MapDialog::Select)->isVisible());

    auto* area = findControl<QFrame>(&dialog, MapDialog::Area);
    QVERIFY(area != nullptr);
    const QRect inside = area->contentsRect();
    // The area is wider than high, but much less so than the picture.
    QVERIFY(inside.width() < 2 * inside.height());
    const QImage shown = area->grab().toImage();
    const int x1 = inside.left() + inside.width() / 4;
    const int x3 = inside.left() + 3 * inside.width() / 4;
    // Stretched, the picture reaches the top and bottom of the area on both sides.
    for (int y : {inside.top() + 2, inside.center().y(), inside.bottom() - 2}) {
        QVERIFY2(near(shown.pixelColor(x1, y), Qt::red), qPrintable(QString::number(y)));
        QVERIFY2(near(shown.pixelColor(x3, y), Qt::blue), qPrintable(QString::number(y)));
    }
    if (qEnvironmentVariableIsSet("AMBON_SHOTS"))
        dialog.grab().save(qEnvironmentVariable("AMBON_SHOTS") + "/map.png");

    QTest::mouseClick(control<QPushButton>(&dialog, MapDialog::Ok), Qt::LeftButton);
    QVERIFY(model.accepted());
    QCOMPARE(model.fileName(), std::string("kaart.jpg"));
}

void MapDialogTest::noPictureLeavesTheAreaEmpty() {
    World w;
    MapDialog model(*w.doc, w.platform, "brief.jpg");
    ui::MapDialogWidget dialog(model, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(w.tp.messages.shown.empty());
    QVERIFY(control<QPushButton>(&dialog, MapDialog::Rules)->isVisible());
    auto* area = findControl<QFrame>(&dialog, MapDialog::Area);
    const QImage shown = area->grab().toImage();
    const QColor base = area->palette().color(QPalette::Base);
    QCOMPARE(shown.pixelColor(area->contentsRect().center()), base);
    if (qEnvironmentVariableIsSet("AMBON_SHOTS"))
        dialog.grab().save(qEnvironmentVariable("AMBON_SHOTS") + "/map-empty.png");

    QTest::mouseClick(control<QPushButton>(&dialog, MapDialog::Rules), Qt::LeftButton);
    QCOMPARE(w.tp.messages.shown.size(), std::size_t{1});
    QVERIFY(w.tp.messages.shown[0].text.find("27 characters") != std::string::npos);

    // Chosen again, now a real picture from another folder: copied into the data
    // directory (the question's default), the rules go, the map shows.
    test::TempDataDir elsewhere;
    elsewhere.write("route.jpg", w.dir.read("kaart.jpg"));
    w.tp.files.answers.push_back(elsewhere.file("route.jpg").string());
    QTest::mouseClick(control<QPushButton>(&dialog, MapDialog::Select), Qt::LeftButton);
    QCOMPARE(w.tp.messages.shown.size(), std::size_t{2});
    QCOMPARE(w.dir.read("route.jpg"), w.dir.read("kaart.jpg"));
    QCOMPARE(model.fileName(), std::string("route.jpg"));
    QVERIFY(!control<QPushButton>(&dialog, MapDialog::Rules)->isVisible());
    QVERIFY(near(area->grab().toImage().pixelColor(area->contentsRect().topLeft() + QPoint(4, 4)),
                 Qt::red));

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!model.accepted());
}

void MapDialogTest::theCongregationScreenOpensTheMap() {
    World w;
    CongregationDialog model(*w.doc, w.platform, 1);
    ui::CongregationDialogWidget dialog(model, nullptr);
    dialog.show();
    auto* map = control<QPushButton>(&dialog, CongregationDialog::Map);
    QVERIFY(map->isVisible());
    QVERIFY(map->isEnabled());
    QCOMPARE(ui::plainCaption(map->text()), QStringLiteral("Kaart"));
    std::string opened;
    w.tp.screens.onMapDialog = [&](MapDialog& m) {
        opened = m.fileName();
        m.ok();
        return m.accepted();
    };
    QTest::mouseClick(map, Qt::LeftButton);
    QCOMPARE(opened, std::string("kaart.jpg"));
    QTest::mouseClick(control<QPushButton>(&dialog, CongregationDialog::Ok), Qt::LeftButton);
    QCOMPARE(w.congSlot(1).mapFile, std::string("kaart.jpg"));
}

QTEST_MAIN(MapDialogTest)
#include "map_dialog_test.moc"
