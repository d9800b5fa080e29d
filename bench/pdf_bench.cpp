// The printed schedule of 52 fully planned weeks of the large data set written to a PDF
// file in-process, through the same drawing code as the screen and the printer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "large_data.h"
#include "print/schedule_document.h"
#include "ui/print/document_output.h"

namespace {

using namespace ambon;
using namespace ambon::bench;

void BM_ScheduleToPdf52Weeks(benchmark::State& state) {
    BenchClock clock;
    CountingMessages messages;
    CAmbDoc doc(clock, messages);
    doc.startUp(dataDir().path(), {.readOnly = true});
    doc.loadFonts(false);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("schema.pdf"));
    for (auto _ : state) {
        ScheduleDocument schedule(doc, doc.todayWeek(), 52);
        if (!ui::writePdf(schedule, path, 96, 96)) {
            state.SkipWithError("the PDF could not be written");
            break;
        }
    }
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_ScheduleToPdf52Weeks)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
