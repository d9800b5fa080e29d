// The printed schedule on the large data set: laying out and drawing 52 fully planned
// weeks (each with six brothers going out) on the recording canvas, as for the printer.
// Target: under 5 ms.
#include <benchmark/benchmark.h>

#include "large_data.h"
#include "print/schedule_document.h"
#include "support/recording_canvas.h"

namespace {

using namespace ambon;
using namespace ambon::bench;

void BM_ScheduleLayoutAndDraw52Weeks(benchmark::State& state) {
    BenchClock clock;
    CountingMessages messages;
    CAmbDoc doc(clock, messages);
    doc.startUp(dataDir().path(), {.readOnly = true});
    doc.loadFonts(false);
    doc.settings().showReaders = 1;
    doc.settings().planHospitality = 1;
    std::size_t lines = 0;
    for (auto _ : state) {
        test::RecordingCanvas canvas(600, 600);
        ScheduleDocument schedule(doc, doc.todayWeek(), 52);
        schedule.draw(DrawDevice{canvas, 96, 96});
        lines = canvas.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["calls"] = static_cast<double>(lines);
}
BENCHMARK(BM_ScheduleLayoutAndDraw52Weeks)->Unit(benchmark::kMillisecond);

}  // namespace
