#pragma once
// The main of a benchmark that shows windows or draws with Qt, in place of
// BENCHMARK_MAIN(): an offscreen application for the whole run, and the
// dialogs a benchmark installed (QuietUi.h) put back to Qt's before its
// static objects go.
//
//   ORVANDI_BENCHMARK_MAIN();
#include <QApplication>
#include <benchmark/benchmark.h>

#include "2_platform/UiServices.h"

namespace orvandi::bench {

inline int runWithApplication(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    setUi(nullptr);
    return 0;
}

}  // namespace orvandi::bench

// The declaration after the definition takes the call's semicolon.
#define ORVANDI_BENCHMARK_MAIN()                                                                   \
    int main(int argc, char** argv) { return ::orvandi::bench::runWithApplication(argc, argv); } \
    int main(int, char**)
