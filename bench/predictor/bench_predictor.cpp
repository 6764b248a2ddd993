// SPDX-License-Identifier: MIT
#include <QTest>

#include "bench/common/offscreen_app.h"
#include "predictor/pace_model.h"
#include "predictor/predictor_window.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/string_grid.h"

namespace {

const text::TextSettings kSettings{U',', U'.', U"AM", U"PM"};

void BM_ComputePaceFactor(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(predictor::ComputePaceFactor(U"00.39.47", 10000, kSettings));
}
BENCHMARK(BM_ComputePaceFactor);

// The whole table: 64 rows computed and formatted, 320 texts.
void BM_PredictionRows(benchmark::State& state) {
  const double q = *predictor::ComputePaceFactor(U"00.39.47", 10000, kSettings);
  for (auto _ : state) benchmark::DoNotOptimize(predictor::PredictionRows(q, kSettings));
}
BENCHMARK(BM_PredictionRows)->Unit(benchmark::kMicrosecond);

// A click on "Beregn" in a shown window: compute, 320 cell writes, and the grid's repaint.
void BM_ComputeClickWithRepaint(benchmark::State& state) {
  predictor::PredictorWindow form(kSettings);
  auto* recordDistance = form.findChild<controls::IntegerSpinBox*>("recordDistance");
  auto* calculateButton = form.findChild<QPushButton*>("calculateButton");
  auto* predictionTable = form.findChild<controls::StringGrid*>("predictionTable");
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) state.SkipWithError("window not exposed");
  QCoreApplication::processEvents();
  bool alternate = false;
  for (auto _ : state) {
    // Alternate the record so every click really changes every cell.
    recordDistance->setValue(alternate ? 10000 : 5000);
    alternate = !alternate;
    calculateButton->click();
    predictionTable->viewport()->repaint();
  }
}
BENCHMARK(BM_ComputeClickWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
