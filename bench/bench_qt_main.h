#pragma once
// The main of the benchmark programs that paint through Qt: an application on the offscreen
// platform unless another one is set.

#include <benchmark/benchmark.h>

#include <QApplication>

namespace plenova::bench {

inline int RunQtBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace plenova::bench
