// Every printable document on the large data set, laid out and drawn whole for the printer
// on the recording canvas, one benchmark per document kind and one for all of them in a
// row. Target: all of them together under 50 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "large_data.h"
#include "print/amb_view.h"
#include "print/documents.h"
#include "support/recording_canvas.h"

namespace {

using namespace ambon;
using namespace ambon::bench;

// The large data set opened read-only, with the view's parameters every document asks for:
// a year of schedule, the busiest weeks for the week lists, a congregation, an outgoing slot
// and a home brother.
struct DocumentsFixture {
    BenchClock clock;
    CountingMessages messages;
    CAmbDoc doc{clock, messages};
    CAmbView view;

    DocumentsFixture() {
        doc.startUp(dataDir().path(), {.readOnly = true});
        doc.loadFonts(false);
        doc.settings().planReaders = 1;
        doc.settings().showReaders = 1;
        doc.settings().planHospitality = 1;
        const int today = doc.todayWeek();
        view.scheduleFirstWeek = today;
        view.scheduleWeekCount = 52;
        view.listCongId = 1;
        view.listFirstWeek = today;
        view.listWeekCount = 144;
        view.letterWeek = today;
        view.letterSlot = 0;
        for (const auto& brother : doc.brothers().entries())
            if (brother.congId == doc.homeCongId()) {
                view.letterBrotherId = brother.brotherId;
                break;
            }
    }

    // Lays out and draws the document of the kind; the number of canvas calls it made.
    std::size_t draw(int kind) {
        view.showDocument(kind);
        // The guest phone list asks for at most 18 weeks.
        if (kind == doc_kind::GuestPhoneList) view.listWeekCount = 18;
        auto document = makeDocument(doc, view);
        if (kind == doc_kind::GuestPhoneList) view.listWeekCount = 144;
        if (!document) return 0;
        test::RecordingCanvas canvas(600, 600);
        document->draw(DrawDevice{canvas, 96, 96});
        return canvas.lines.size();
    }
};

std::vector<int> builtKinds() {
    std::vector<int> kinds;
    for (int kind = doc_kind::Schedule; kind <= doc_kind::WishList; ++kind)
        if (documentBuilt(kind)) kinds.push_back(kind);
    return kinds;
}

void BM_DocumentLayoutAndDraw(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    if (!documentBuilt(kind)) {
        state.SkipWithError("this document kind is not built");
        return;
    }
    DocumentsFixture fixture;
    std::size_t calls = 0;
    for (auto _ : state) {
        calls = fixture.draw(kind);
        benchmark::DoNotOptimize(calls);
    }
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_DocumentLayoutAndDraw)
    ->DenseRange(doc_kind::Schedule, doc_kind::WishList)
    ->Unit(benchmark::kMillisecond);

void BM_EveryDocumentLayoutAndDraw(benchmark::State& state) {
    DocumentsFixture fixture;
    const std::vector<int> kinds = builtKinds();
    std::size_t calls = 0;
    for (auto _ : state) {
        calls = 0;
        for (int kind : kinds) calls += fixture.draw(kind);
        benchmark::DoNotOptimize(calls);
    }
    state.counters["documents"] = static_cast<double>(kinds.size());
    state.counters["calls"] = static_cast<double>(calls);
}
BENCHMARK(BM_EveryDocumentLayoutAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
