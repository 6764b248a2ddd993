// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "bench/common/offscreen_app.h"
#include "calculator/calculator_window.h"
#include "calculator/solver.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/text/text_settings.h"
#include "tests/support/named_part.h"

namespace {

const text::TextSettings kSettings{U',', U'.', U"AM", U"PM"};

// A shown window with the given target box ticked and the given mode picked, as a user leaves it.
class ShownForm {
 public:
  ShownForm(QCheckBox* (*targetBox)(calculator::CalculatorWindow&), bool pace) {
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) qFatal("The window was not shown");
    QCoreApplication::processEvents();
    if (pace) NamedPart<QRadioButton>(form, "paceMode")->click();
    targetBox(form)->click();
  }

  calculator::CalculatorWindow form{kSettings};
};

QCheckBox* DistanceBox(calculator::CalculatorWindow& form) {
  return NamedPart<QCheckBox>(form, "distanceTarget");
}
QCheckBox* TimeBox(calculator::CalculatorWindow& form) {
  return NamedPart<QCheckBox>(form, "timeTarget");
}

// One key into a field: the key filter, the field's change, the solver, the solved field's
// write and the nested run that ends the chain. Typing and erasing a digit in turn keeps the
// text short and changes the solved field at every key.
// The solved field's writes per key are reported, to show that every key ran the chain.
void TypeAndErase(benchmark::State& state, QLineEdit* field, Qt::Key digit, QLineEdit* solved) {
  int writes = 0;
  const QMetaObject::Connection counting =
      QObject::connect(solved, &QLineEdit::textChanged, [&writes] { ++writes; });
  bool erase = false;
  for (auto _ : state) {
    QTest::keyClick(field, erase ? Qt::Key_Backspace : digit);
    erase = !erase;
  }
  QObject::disconnect(counting);
  state.counters["writes/key"] = benchmark::Counter(writes, benchmark::Counter::kAvgIterations);
}

void BM_SolverTimeFromDistance(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(calculator::SolveTarget(calculator::SpeedMode::KmPerHour,
                                                     {false, false, true},
                                                     {U"10", U"12", U"00.00.00"}, kSettings));
  }
}
BENCHMARK(BM_SolverTimeFromDistance);

// km/h, time target: a key in the distance field writes the time field.
void BM_KeyInDistanceSolvesTime(benchmark::State& state) {
  ShownForm shown(TimeBox, false);
  NamedPart<QLineEdit>(shown.form, "speedField")->setText("12");
  NamedPart<QLineEdit>(shown.form, "distanceField")->setText("10");
  TypeAndErase(state, NamedPart<QLineEdit>(shown.form, "distanceField"), Qt::Key_5,
               NamedPart<controls::MaskedTimeEdit>(shown.form, "timeField"));
}
BENCHMARK(BM_KeyInDistanceSolvesTime)->Unit(benchmark::kMicrosecond);

// Pace mode, distance target: a key in the speed field writes the distance field.
void BM_KeyInPaceSolvesDistance(benchmark::State& state) {
  ShownForm shown(DistanceBox, true);
  NamedPart<controls::MaskedTimeEdit>(shown.form, "timeField")->setTimeText("00.50.00");
  NamedPart<QLineEdit>(shown.form, "speedField")->setText("5.3");
  TypeAndErase(state, NamedPart<QLineEdit>(shown.form, "speedField"), Qt::Key_0,
               NamedPart<QLineEdit>(shown.form, "distanceField"));
}
BENCHMARK(BM_KeyInPaceSolvesDistance)->Unit(benchmark::kMicrosecond);

// A key in the converter's value field writes the result field.
void BM_KeyInValueConverts(benchmark::State& state) {
  ShownForm shown(TimeBox, false);
  NamedPart<QLineEdit>(shown.form, "valueField")->setText("12");
  TypeAndErase(state, NamedPart<QLineEdit>(shown.form, "valueField"), Qt::Key_5,
               NamedPart<QLineEdit>(shown.form, "resultField"));
}
BENCHMARK(BM_KeyInValueConverts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWindowBenchmarks(argc, argv);
}
