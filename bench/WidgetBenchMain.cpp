// The main function of the benchmarks that show widgets: one application
// for all of them, rendered off screen unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    // Rendered off screen unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
