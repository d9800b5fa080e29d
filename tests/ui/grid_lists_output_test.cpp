// The lists laid out by weeks and in grids, written from the demo data to real PDF files
// and read back as text.
#include <QProcess>
#include <QTest>

#include "print/exchange_list_document.h"
#include "print/guest_phone_list_document.h"
#include "print/local_worksheet_document.h"
#include "print/outgoing_phone_list_document.h"
#include "print/reader_list_document.h"
#include "print/talk_years_document.h"
#include "reference/display_names.h"
#include "support/fake_platform.h"
#include "support/temp_data_dir.h"
#include "tools/demo_generator.h"
#include "ui/print/document_output.h"

using namespace ambon;

namespace {

// Runs pdftotext with -layout and "-" as the output file, so the PDF's text arrives on standard
// output with its columns kept in place.
QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // A tool that has not finished after 30 seconds gives an empty string, so every expected-text
    // check on that file then fails.
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class GridListsOutputTest : public QObject {
    Q_OBJECT

private slots:
    // Builds the demo data for a fixed day, starts the document on it with the same fixed clock,
    // and loads the fonts before any document is laid out.
    void demoListsAsPdfHoldTheirTexts() {
        test::TempDataDir dir;
        std::string error;
        QVERIFY(demo::writeDemoData(dir.path() / "data", LocalDateTime{2026, 12, 12}, error));
        test::TestPlatform tp{test::FixedClock(2026, 12, 12)};
        CAmbDoc doc(tp.clock, tp.messages);
        QVERIFY(doc.startUp(dir.path() / "data"));
        doc.loadFonts(false);

        // A congregation the home congregation exchanges speakers with, and the speaker
        // of the first planned week.
        const int today = doc.todayWeek();
        // Zero and the empty name mean "not found yet".
        std::int16_t other = 0;
        std::string speaker;
        // Scans from the week before today through 20 weeks ahead. Only the first speaker
        // congregation and the first speaker met are kept, because each is set only while still
        // unset.
        for (int i = today - 1; i < today + 20; ++i) {
            const WeekRecord& w = doc.getWeek(i);
            if (other == 0 && w.speakerCongId != 0) other = w.speakerCongId;
            if (speaker.empty() && w.speakerId != 0) speaker = brotherNameById(doc, w.speakerId);
        }
        // Without both, the exchange list and the speaker-name checks would have nothing to look
        // for.
        QVERIFY(other != 0 && !speaker.empty());

        TalkYearsDocument years(doc);
        ExchangeListDocument exchange(doc, other);
        GuestPhoneListDocument guests(doc, today - 1, 18);
        OutgoingPhoneListDocument outgoing(doc);
        ReaderListDocument readers(doc);
        LocalWorksheetDocument worksheet(doc, today - 20, 40);
        struct Case {
            PrintDocument& document;
            QStringList texts;
        };
        const QString name = QString::fromStdString(speaker);
        // Each case pairs a document with the texts its PDF must hold. The speaker found above is
        // expected both on the guest phone list and on the worksheet.
        const Case cases[] = {
            {years,
             {QStringLiteral("Lezing Titels"), QStringLiteral("2026"),
              QString::fromStdString(doc.talks().talk(199).title)}},
            {exchange, {QStringLiteral("Toewijzingen"), QStringLiteral("in ")}},
            {guests, {QStringLiteral("Bellijst - Gastsprekers"), name}},
            {outgoing, {QStringLiteral("Uitzendsprekers"), QStringLiteral("Lezing ")}},
            {readers, {QStringLiteral("Wachttoren Lezers")}},
            {worksheet,
             {QStringLiteral("Plaatselijke lezingen"), QStringLiteral("Telefoon"),
              QStringLiteral("Bevestigd"), name}},
        };
        for (const Case& c : cases) {
            // Each PDF is named after its document's title and placed in the temporary directory,
            // so the files are removed with it.
            const QString pdf =
                QString::fromStdString((dir.path() / (c.document.title() + ".pdf")).string());
            QString failure;
            // If writing fails, the text filled into failure becomes the test's message.
            QVERIFY2(ui::writePdf(c.document, pdf, 96, 96, &failure), qPrintable(failure));
            const QString text = pdfText(pdf);
            // A missing text is reported together with the whole extracted text, so the layout
            // that was produced can be seen.
            for (const QString& expected : c.texts)
                QVERIFY2(text.contains(expected), qPrintable(expected + "\n" + text));
        }
    }
};

QTEST_MAIN(GridListsOutputTest)
#include "grid_lists_output_test.moc"
