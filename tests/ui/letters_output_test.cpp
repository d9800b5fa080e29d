// A letter and a list written from the demo data to real PDF files and read back: the
// letter to a visiting speaker with the hall's map (a real JPEG, drawn through Qt) and a
// local brother's list of assignments.
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include "print/guest_letter_document.h"
#include "print/local_assignments_document.h"
#include "reference/display_names.h"
#include "schedule/schedule_queries.h"
#include "support/fake_platform.h"
#include "support/temp_data_dir.h"
#include "tools/demo_generator.h"
#include "ui/print/document_output.h"
#include "ui/qt_platform.h"

using namespace ambon;

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString& path) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The number of pictures in the file, as pdfimages lists them (two heading lines first).
int pdfPictures(const QString& path) {
    const QStringList lines = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                  .split('\n', Qt::SkipEmptyParts);
    return static_cast<int>(lines.size()) - 2;
}

}  // namespace

class LettersOutputTest : public QObject {
    Q_OBJECT

private slots:
    void letterAndAssignmentsAsPdfHoldTheirTexts() {
        test::TempDataDir dir;
        std::string error;
        const auto data = dir.path() / "data";
        QVERIFY(demo::writeDemoData(data, LocalDateTime{2026, 12, 12}, error));

        // The home congregation gets a map: a small route picture saved as JPEG.
        QImage map(350, 250, QImage::Format_RGB32);
        map.fill(Qt::white);
        {
            QPainter p(&map);
            p.setPen(QPen(Qt::red, 8));
            p.drawLine(20, 200, 320, 40);
        }
        QVERIFY(map.save(QString::fromStdString((data / "zaal.jpg").string()), "JPG"));

        test::TestPlatform tp{test::FixedClock(2026, 12, 12)};
        CAmbDoc doc(tp.clock, tp.messages);
        QVERIFY(doc.startUp(data));
        doc.loadFonts(false);
        const std::size_t home =
            doc.congregations().findCongregation(static_cast<std::int16_t>(doc.homeCongId()));
        QVERIFY(home != 0);
        CongregationRecord hall;
        QVERIFY(doc.congregations().readCongregation(home - 1, hall) != 0);
        hall.mapFile = "zaal.jpg";
        doc.congregations().updateCongregation(home - 1, hall);

        // The first coming week with a visiting speaker and a talk, and a brother of the
        // home congregation with something to do.
        const int today = doc.todayWeek();
        int letterWeek = -1;
        for (int i = today - 1; i < today + 20 && letterWeek < 0; ++i)
            if (doc.getWeek(i).speakerId != 0 && doc.getWeek(i).talkNo != 0) letterWeek = i;
        QVERIFY(letterWeek >= 0);
        std::int16_t brother = 0;
        for (const LocalBrotherEntry& local : doc.localBrothers())
            if (brother == 0 && conflictCount(doc, local.brotherId) > 0) brother = local.brotherId;
        QVERIFY(brother != 0);

        ui::QtPictureDecoder pictures;
        GuestLetterDocument letter(doc, letterWeek, &pictures);
        LocalAssignmentsDocument assignments(doc, brother);
        const std::string speaker = brotherNameById(doc, doc.getWeek(letterWeek).speakerId);
        struct Case {
            PrintDocument& document;
            QStringList texts;
            int pictures;
        };
        const Case cases[] = {
            {letter,
             {QStringLiteral("Geliefde broeder"), QString::fromStdString(speaker),
              QStringLiteral("We zijn verheugd"), QStringLiteral("Je broer,"),
              QStringLiteral("Talk Coordinator"), QStringLiteral("December 12, 2026")},
             1},
            {assignments,
             {QStringLiteral("Toewijzingen"),
              QString::fromStdString(brotherNameById(doc, brother))},
             0},
        };
        for (const Case& c : cases) {
            const QString pdf =
                QString::fromStdString((dir.path() / (c.document.title() + ".pdf")).string());
            QString failure;
            QVERIFY2(ui::writePdf(c.document, pdf, 96, 96, &failure), qPrintable(failure));
            const QString text = pdfText(pdf);
            for (const QString& expected : c.texts)
                QVERIFY2(text.contains(expected), qPrintable(expected + "\n" + text));
            QCOMPARE(pdfPictures(pdf), c.pictures);
        }
        QVERIFY(tp.messages.shown.empty());
    }
};

QTEST_MAIN(LettersOutputTest)
#include "letters_output_test.moc"
