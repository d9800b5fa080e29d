// Benchmarks over a large generated data directory (3,000 brothers with talk sets and extra
// records, 600 congregations, 1,000 fully planned weeks, 6,000 unavailable weeks): start-up
// against a plain read of the same files, which should stay within 4x (the ratio is printed
// after the runs), and filling the screens that look at every brother or unavailable week.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/week_calendar.h"
#include "large_data.h"
#include "reference/brother_list_dialog.h"
#include "resources/string_table.h"
#include "schedule/availability_dialog.h"
#include "store/amb_doc.h"
#include "store/cp1252.h"
#include "store/name_order.h"
#include "store/records.h"
#include "store/store_io.h"
#include "support/fake_platform.h"

namespace {

using namespace ambon;
using namespace ambon::bench;

void BM_StartUp(benchmark::State& state) {
    const auto& dir = dataDir();
    BenchClock clock;
    for (auto _ : state) {
        CountingMessages messages;
        CAmbDoc doc(clock, messages);
        doc.startUp(dir.path());
        if (messages.shown != 0 || doc.brothers().count() != kBrothers ||
            doc.weeks().weeksInUse() != kWeeks) {
            state.SkipWithError("start-up did not load the data set");
            break;
        }
        benchmark::DoNotOptimize(doc.unavailability().count());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_RawRead(benchmark::State& state) {
    const DataDir dir(dataDir().path(), true);
    const std::string names[] = {files::speakers(), files::extra(),    files::congs(),
                                 files::circuits(), files::hosts(),    files::talks(),
                                 files::topics(),   files::history(),  files::blackout(),
                                 files::specials(), files::wishlist(), files::settings()};
    for (auto _ : state) {
        std::size_t total = 0;
        for (const auto& name : names) {
            auto bytes = dir.readAll(name);
            total += bytes ? bytes->size() : 0;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

// Sorting the names of 3,000 brothers, last name first, as start-up does: many share a
// last name, so the order is settled well past the first bytes.
void BM_NameSort(benchmark::State& state) {
    std::mt19937 rng(7);
    std::vector<std::string> names;
    for (int i = 0; i < kBrothers; ++i)
        names.push_back(utf8ToCp1252(std::string(kLastNames[rng() % std::size(kLastNames)]) + ", " +
                                     kFirstNames[rng() % std::size(kFirstNames)]));
    NameOrder order;
    for (auto _ : state) {
        NameKeys keys(order, names.size());
        for (const auto& name : names) keys.addStored(name);
        benchmark::DoNotOptimize(keys.sortedPositions().size());
    }
}
BENCHMARK(BM_NameSort)->Unit(benchmark::kMicrosecond);

// Filling the outgoing-speaker picker for a week: every brother is looked at, the home
// congregation's outgoing speakers are listed with their marks and nearest outgoing week.
void BM_BrotherListRole5Fill(benchmark::State& state) {
    BenchClock clock;
    test::TestPlatform tp;
    CAmbDoc doc(clock, tp.messages);
    doc.startUp(dataDir().path(), {.readOnly = true});
    BrotherListDialog::Options options;
    options.role = BrotherListDialog::kOutgoingSpeaker;
    options.congFilter = static_cast<std::int16_t>(doc.homeCongId());
    options.week = doc.todayWeek() + 2;
    for (auto _ : state) {
        BrotherListDialog list(doc, tp.platform, options);
        benchmark::DoNotOptimize(list.view().list.rows.size());
    }
}
BENCHMARK(BM_BrotherListRole5Fill)->Unit(benchmark::kMillisecond);

// Filling the availability screen of one brother: 52 week rows and his weeks out of the
// whole unavailability table.
void BM_AvailabilityFill(benchmark::State& state) {
    BenchClock clock;
    test::TestPlatform tp;
    CAmbDoc doc(clock, tp.messages);
    doc.startUp(dataDir().path(), {.readOnly = true});
    const std::int16_t brother = doc.unavailability().entries().front().brotherId;
    for (auto _ : state) {
        AvailabilityDialog dialog(doc, brother, false, false);
        benchmark::DoNotOptimize(dialog.view().weeks.selected.size());
    }
}
BENCHMARK(BM_AvailabilityFill)->Unit(benchmark::kMillisecond);

// Prints the ratio of the two after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred || run.iterations == 0) continue;
            double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            if (run.benchmark_name() == "BM_StartUp") startUp_ = perIteration;
            if (run.benchmark_name() == "BM_RawRead") rawRead_ = perIteration;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (startUp_ > 0 && rawRead_ > 0)
            std::printf("start-up / raw read: %.2f (target: at most 4)\n", startUp_ / rawRead_);
    }

private:
    double startUp_ = 0;
    double rawRead_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
