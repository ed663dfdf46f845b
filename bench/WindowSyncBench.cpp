// The cost of rendering the window after a timer run. The program renders the
// whole window state and the rest grid after every run of a timer (every
// 100 ms while brewing), and most runs change nothing on screen.

#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>

#include "VirtualTimeWindow.h"
#include "core/RestTable.h"

namespace maischtakt {
namespace {

// The window as the tests show it, with its first layouts and paints done.
struct ShownWindow : VirtualTimeWindow {
    ShownWindow() { Settle(); }
};

void BM_SyncWithNothingChanged(benchmark::State& state) {
    ShownWindow shown;
    for (auto _ : state) {
        shown.window->Sync();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SyncWithNothingChanged)->Unit(benchmark::kMicrosecond);

// One cell's text changes between renders, as the remaining time does.
void BM_SyncWithOneCellChanged(benchmark::State& state) {
    ShownWindow shown;
    int minutes = 0;
    for (auto _ : state) {
        shown.form->Table().SetCell(2, RestTable::Duration, std::to_string(10 + minutes++ % 2));
        shown.window->Sync();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SyncWithOneCellChanged)->Unit(benchmark::kMicrosecond);

// A regulation run of 100 ms and the render after it, while a process runs.
void BM_RunningTickAndSync(benchmark::State& state) {
    ShownWindow shown;
    shown.form->ClickButton(ControlId::StartButton);
    shown.window->Sync();
    shown.Settle();
    for (auto _ : state) {
        shown.scheduler.RunFor(shown.clock, 100);
        shown.window->Sync();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RunningTickAndSync)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace maischtakt
