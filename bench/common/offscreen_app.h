// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

// Benchmarks of real windows run on the offscreen platform unless a display is asked for.
inline int RunWindowBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
