// Printed output on Qt: the demo schedule written to a PDF and read back as text, the
// canvas's text anchors, the page strip of the view with its pop-up menu, and the font
// dialog's round trip.
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "exchange/week_selection_dialog.h"
#include "print/schedule_document.h"
#include "reference/display_names.h"
#include "shell/command_ids.h"
#include "support/fake_platform.h"
#include "support/temp_data_dir.h"
#include "tools/demo_generator.h"
#include "ui/print/amb_view_widget.h"
#include "ui/print/document_output.h"
#include "ui/print/font_chooser_dialog.h"
#include "ui/print/qt_canvas.h"
#include "ui/shell/main_frame_widget.h"

using namespace ambon;

namespace {

// The rows of an image that hold a dark pixel.
std::pair<int, int> inkRows(const QImage& image) {
    // Each row is scanned only up to its first dark pixel (grey below 128); top keeps the first
    // such row and bottom the last, and both stay -1 for a blank image.
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return {top, bottom};
}

QString pdfText(const QString& path) {
    QProcess p;
    // With -layout and "-" as output, pdftotext writes the page text to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // If the process does not finish within 30 seconds, or fails to start, the text is empty and
    // the contains checks below fail.
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class PrintOutputTest : public QObject {
    Q_OBJECT

private slots:
    void demoScheduleAsPdfHoldsTitleSpeakerAndTalk() {
        test::TempDataDir dir;
        // The demo data and the test clock use the same fixed day, so todayWeek lands inside the
        // generated run.
        const LocalDateTime today{2026, 12, 12};
        std::string error;
        QVERIFY(demo::writeDemoData(dir.path() / "data", today, error));
        test::TestPlatform tp{test::FixedClock(2026, 12, 12)};
        CAmbDoc doc(tp.clock, tp.messages);
        QVERIFY(doc.startUp(dir.path() / "data"));
        doc.loadFonts(false);

        // The first planned week of the run names a speaker and a talk.
        const int first = doc.todayWeek();
        std::string speaker, talk;
        // Only the first eight weeks are searched, which are the same weeks the schedule document
        // prints below, so the speaker and talk found must appear in the PDF.
        for (int i = first; i < first + 8 && speaker.empty(); ++i) {
            const WeekRecord& w = doc.getWeek(i);
            if (w.speakerId != 0 && w.talkNo != 0 && !w.hasEvent()) {
                speaker = brotherNameById(doc, w.speakerId);
                talk = "Lezing " + talkNumberText(doc, w.talkNo);
            }
        }
        QVERIFY(!speaker.empty());

        ScheduleDocument schedule(doc, first, 8);
        const QString pdf = QString::fromStdString((dir.path() / "schema.pdf").string());
        QString failure;
        // Both resolutions are given as 96.
        QVERIFY(ui::writePdf(schedule, pdf, 96, 96, &failure));
        const QString text = pdfText(pdf);
        // On failure QVERIFY2 prints the whole extracted text.
        QVERIFY2(text.contains(QStringLiteral("Openbare lezingen schema")), qPrintable(text));
        QVERIFY2(text.contains(QString::fromStdString(speaker)), qPrintable(text));
        QVERIFY2(text.contains(QString::fromStdString(talk)), qPrintable(text));

        // A file that cannot be written says why and leaves nothing behind.
        const QString bad = QString::fromStdString((dir.path() / "nope" / "x.pdf").string());
        // The missing "nope" directory makes the write fail; failure must then hold a reason and
        // no file may exist.
        QVERIFY(!ui::writePdf(schedule, bad, 96, 96, &failure));
        QVERIFY(!failure.isEmpty());
        QVERIFY(!QFileInfo::exists(bad));
    }

    void canvasTextStandsOnItsAnchor() {
        QImage image(400, 200, QImage::Format_RGB32);
        // The image is refilled with white on each pass, so each anchor is measured on its own.
        for (TextAnchor anchor : {TextAnchor::Bottom, TextAnchor::Top}) {
            image.fill(Qt::white);
            {
                // The inner block destroys the painter, ending painting, before the pixels are
                // scanned.
                QPainter painter(&image);
                ui::QtCanvas canvas(painter, 96, 96);
                FontSpec font;
                font.height = -30;
                font.weight = 700;
                font.faceName = "Arial";
                canvas.setFont(font, FontRole::Speaker);
                // The canvas's character height must equal Qt's own metrics for the same FontSpec
                // converted by toQFont.
                QCOMPARE(canvas.charHeight(), QFontMetrics(ui::toQFont(font)).height());
                // The text is centred at x 200 on the line y 100.
                canvas.drawText(200, 100, "Lezing 12", TextAlign::Centre, anchor);
            }
            const auto [top, bottom] = inkRows(image);
            QVERIFY(top >= 0);
            if (anchor == TextAnchor::Bottom) {
                QVERIFY2(bottom < 100, qPrintable(QString::number(bottom)));
                QVERIFY(top > 100 - 40);
            } else {
                QVERIFY2(top >= 100, qPrintable(QString::number(top)));
                QVERIFY(bottom < 100 + 40);
            }
        }
    }

    void viewShowsTheChosenWeeksOnPagesWithTheirPopupMenu() {
        test::TempDataDir dir;
        std::string error;
        QVERIFY(demo::writeDemoData(dir.path() / "data", LocalDateTime{2026, 12, 12}, error));
        test::TestPlatform tp{test::FixedClock(2026, 12, 12)};
        CAmbDoc doc(tp.clock, tp.messages);
        QVERIFY(doc.startUp(dir.path() / "data"));
        doc.loadFonts(false);
        ui::CMainFrameWidget window(doc, tp.platform);
        window.show();

        tp.screens.onWeekSelectionDialog = [](WeekSelectionDialog& weeks) {
            weeks.selectCount(29);  // 30 weeks
            weeks.ok();
            return true;
        };
        // Running the command opens the week selection hook and switches the view to document
        // mode, stack page 1.
        window.frame().execute(cmd::ViewSchedule);
        QCOMPARE(window.view().mode(), ViewMode::Document);
        QCOMPARE(window.viewWidget()->currentIndex(), 1);
        QVERIFY(window.view().pageCount() > 1);
        ui::PageStripWidget* strip = window.viewWidget()->strip();
        const int dpiY = window.view().screenDpiY;
        // Each page takes 11 inches at the vertical dpi plus one gap, and one more gap closes the
        // strip; at 96 dpi and 3 pages that is (1056 + kGap) * 3 + kGap.
        QCOMPARE(strip->height(),
                 (11 * dpiY + ui::PageStripWidget::kGap) * window.view().pageCount() +
                     ui::PageStripWidget::kGap);

        // The second page starts below the first with a gap, and its heading is drawn.
        const QImage shot = strip->grab().toImage();
        const QPoint second = strip->pageOrigin(1);
        // The second page begins after the top gap, the first page's 11 inches and the gap between
        // pages: 2 * kGap + 11 * dpiY.
        QCOMPARE(second.y(), ui::PageStripWidget::kGap * 2 + 11 * dpiY);
        // A band 8 inches wide and 1 inch tall from that origin must hold ink, showing that the
        // second page's heading was drawn.
        const QImage heading =
            shot.copy(second.x(), second.y(), 8 * window.view().screenDpiX, dpiY);
        QVERIFY(inkRows(heading).first >= 0);
        if (qEnvironmentVariableIsSet("AMBON_SCREENSHOT"))
            window.grab().save(qEnvironmentVariable("AMBON_SCREENSHOT"));

        // The right-click menu of the schedule: preferences and the fonts.
        QStringList items;
        // If the context menu runs modally, sendEvent blocks until it closes; the zero-delay timer
        // fires inside that loop, records the popup's action texts and closes it so the test can
        // go on.
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions()) items << a->text();
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(50, 50),
                                strip->mapToGlobal(QPoint(50, 50)));
        QApplication::sendEvent(strip, &event);
        QCOMPARE(items, (QStringList{"Voorkeuren", "Titel Lettertype", "Datum Font", "Lezing Font",
                                     "Uitleg Lettertype", "Spreker Lettertype", "Tekst Font",
                                     "Herstel lettertype naar Defaults"}));
    }

    void fontDialogGivesBackTheFontAndColourChosen() {
        FontSpec current;
        current.height = -16;
        current.weight = 700;
        current.italic = true;
        current.pitchAndFamily = 12;
        current.faceName = "Arial";
        current.charSet = 238;
        current.rgb = 0x0000FF;
        ui::FontChooserDialog dialog(QStringLiteral("Font voor Lezing titels"), current, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Font voor Lezing titels"));
        // chosen() taken straight after construction must give back the spec passed in.
        FontSpec back = dialog.chosen();
        QCOMPARE(back.height, -16);
        QCOMPARE(back.weight, 700);
        QVERIFY(back.italic);
        QCOMPARE(back.rgb, 0x0000FF);
        // What Qt does not know stays as it was stored.
        QCOMPARE(back.charSet, 238);
        QCOMPARE(back.pitchAndFamily, 12);

        // setColour changes the colour that chosen() reports.
        dialog.setColour(QColor(0, 128, 0));
        QCOMPARE(dialog.chosen().rgb, 0x008000);
        // An empty title falls back to the default "Lettertype".
        ui::FontChooserDialog untitled(QString(), current, nullptr);
        QCOMPARE(untitled.windowTitle(), QStringLiteral("Lettertype"));

        // Escape on the font panel inside closes the whole dialog, not just the panel.
        untitled.show();
        // The key goes to the embedded font panel, yet the whole dialog must close and be
        // rejected.
        QTest::keyClick(untitled.fontPanel(), Qt::Key_Escape);
        QVERIFY(!untitled.isVisible());
        QCOMPARE(untitled.result(), int(QDialog::Rejected));
    }
};

// QTEST_MAIN supplies main, and the .moc include supplies the meta-object code for the class
// defined in this file.
QTEST_MAIN(PrintOutputTest)
#include "print_output_test.moc"
