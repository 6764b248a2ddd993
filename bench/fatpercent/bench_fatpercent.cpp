// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <QTest>

#include "bench/common/offscreen_app.h"
#include "fatpercent/fat_energy.h"
#include "fatpercent/fat_percent_window.h"
#include "shared/text/text_settings.h"

namespace {

const text::TextSettings kSettings{U',', U'.', U"AM", U"PM"};

void BM_FatEnergyPercentText(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(fatpercent::FatEnergyPercentText(U"1700", U"12,5", kSettings));
  }
}
BENCHMARK(BM_FatEnergyPercentText);

// One key into the fat field of a shown window: the key filter, the field's change, the
// computation and the result's write. Typing and erasing a digit in turn keeps the text short
// and changes the result at every key; the result's writes per key are reported to show it.
void TypeAndErase(benchmark::State& state, bool repaint) {
  fatpercent::FatPercentWindow form(kSettings);
  auto* energyField = form.findChild<QLineEdit*>("energyField");
  auto* fatField = form.findChild<QLineEdit*>("fatField");
  auto* resultField = form.findChild<QLineEdit*>("resultField");
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) qFatal("The window was not shown");
  QCoreApplication::processEvents();
  energyField->setText("1700");
  fatField->setText("12,5");
  fatField->setFocus();

  int writes = 0;
  QObject::connect(resultField, &QLineEdit::textChanged, [&writes] { ++writes; });
  bool erase = false;
  for (auto _ : state) {
    QTest::keyClick(fatField, erase ? Qt::Key_Backspace : Qt::Key_7);
    erase = !erase;
    if (repaint) {
      fatField->repaint();
      resultField->repaint();
    }
  }
  if (resultField->text() == "...") state.SkipWithError("The keys gave no result");
  state.counters["writes/key"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}

void BM_KeyInFatWritesResult(benchmark::State& state) {
  TypeAndErase(state, false);
}
BENCHMARK(BM_KeyInFatWritesResult)->Unit(benchmark::kMicrosecond);

// The same, with the typed field and the result field painted after each key.
void BM_KeyInFatWritesResultAndRepaints(benchmark::State& state) {
  TypeAndErase(state, true);
}
BENCHMARK(BM_KeyInFatWritesResultAndRepaints)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
