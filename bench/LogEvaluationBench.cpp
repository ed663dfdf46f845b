// The log evaluation on a week-long log of 120 960 lines: loading it and
// drawing it into the chart model, and one zoom or scroll step on the page
// with the model drawn again and the charts repainted.

#include <benchmark/benchmark.h>

#include <filesystem>

#include <QApplication>
#include <QTabWidget>

#include "TempDir.h"
#include "VirtualTimeWindow.h"
#include "WeekLog.h"
#include "brewlog/LogChartModel.h"
#include "brewlog/LogTable.h"

namespace maischtakt {
namespace {

// The plot width of the page in the test window, in pixels.
constexpr int kPlotColumns = 728;
constexpr int kLogPage = 1;

// The week's log, written once for all benchmarks of the run.
const std::filesystem::path& WeekLogFile() {
    static const TempDir dir;
    static const std::filesystem::path file = [] {
        const std::filesystem::path path = dir.Path() / "week.log";
        WeekLog::Write(path);
        return path;
    }();
    return file;
}

void BM_LoadAndDrawWeekLog(benchmark::State& state) {
    for (auto _ : state) {
        LogTable table;
        if (!table.Load(WeekLogFile())) {
            state.SkipWithError("the week log cannot be read");
            break;
        }
        LogChartModel model;
        model.SetPixelColumns(kPlotColumns);
        model.Draw(table, 1, table.RowCount() - 1);
        benchmark::DoNotOptimize(model.Totals().whole);
    }
}
BENCHMARK(BM_LoadAndDrawWeekLog)->Unit(benchmark::kMillisecond);

// The model's share of a step: the whole week drawn again from the table.
void BM_DrawWeekLog(benchmark::State& state) {
    LogTable table;
    if (!table.Load(WeekLogFile())) {
        state.SkipWithError("the week log cannot be read");
        return;
    }
    LogChartModel model;
    model.SetPixelColumns(kPlotColumns);
    for (auto _ : state) {
        model.Draw(table, 1, table.RowCount() - 1);
        benchmark::DoNotOptimize(model.Totals().whole);
    }
}
BENCHMARK(BM_DrawWeekLog)->Unit(benchmark::kMillisecond);

// The window showing the week's log on its page "Log Auswertung": the log
// takes the place of the sample log, which the first visit loads.
struct WeekLogWindow : VirtualTimeWindow {
    WeekLogWindow()
        : VirtualTimeWindow([](const std::filesystem::path& install) {
              std::filesystem::copy_file(WeekLogFile(), install / "log" / "Test-Log.log",
                                         std::filesystem::copy_options::overwrite_existing);
          }) {
        window->findChild<QTabWidget*>(QStringLiteral("PageTabs"))->setCurrentIndex(kLogPage);
        Settle();
    }

    void Click(ControlId button) {
        form->ClickButton(button);
        window->Sync();
        QApplication::processEvents();
    }
};

// Zoom in from the whole week to half of it and back: every step draws half
// or all of the 120 960 rows.
void BM_ZoomStepOnThePage(benchmark::State& state) {
    WeekLogWindow shown;
    bool in = true;
    for (auto _ : state) {
        shown.Click(in ? ControlId::ZoomInButton : ControlId::ZoomOutButton);
        in = !in;
    }
    state.counters["rows"] = shown.form->Logs().Range().Width();
}
BENCHMARK(BM_ZoomStepOnThePage)->Unit(benchmark::kMillisecond);

// Scroll right and left by half of a quarter of the week.
void BM_ScrollStepOnThePage(benchmark::State& state) {
    WeekLogWindow shown;
    shown.Click(ControlId::ZoomInButton);
    shown.Click(ControlId::ZoomInButton);
    bool right = true;
    for (auto _ : state) {
        shown.Click(right ? ControlId::LogScrollRightButton : ControlId::LogScrollLeftButton);
        right = !right;
    }
    state.counters["rows"] = shown.form->Logs().Range().Width();
}
BENCHMARK(BM_ScrollStepOnThePage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace maischtakt
