// SPDX-License-Identifier: MIT
#include <QString>
#include <QtTest>

#include "calculator/solver.h"
#include "shared/text/text_settings.h"
#include "tests/support/test_marks.h"

using calculator::Quantity;
using calculator::SpeedMode;

namespace {

// An expected field text: a result is written with the row's marks, a failure text is fixed.
struct Expected {
  QString text;
  bool fixed;
};
Expected Result(const char* text) {
  return {QString::fromUtf8(text), false};
}
Expected Failure(const char* text) {
  return {QString::fromUtf8(text), true};
}

// The two texts the solver reads for a target, in field order; the target's own field gets
// a text that no conversion accepts, which the solver must not read.
struct Inputs {
  const char* first;
  const char* second;
};

calculator::SolverTexts TextsFor(Quantity target, const QString& first, const QString& second) {
  const std::u32string a = first.toStdU32String();
  const std::u32string b = second.toStdU32String();
  const std::u32string unread = U"?";
  switch (target) {
    case Quantity::Distance:
      return {unread, a, b};
    case Quantity::Speed:
      return {a, unread, b};
    case Quantity::Time:
      return {a, b, unread};
  }
  return {};
}

calculator::TargetFlags FlagsFor(Quantity target) {
  return {target == Quantity::Distance, target == Quantity::Speed, target == Quantity::Time};
}

const char* NameOf(Quantity target) {
  switch (target) {
    case Quantity::Distance:
      return "distance";
    case Quantity::Speed:
      return "speed";
    case Quantity::Time:
      return "time";
  }
  return "";
}

// Adds the row in kPointAndColonTime and in kCommaAndPointTime.
void AddRow(SpeedMode mode, Quantity target, Inputs inputs, Expected expected) {
  for (const QString& marksName : {QStringLiteral(".:"), QStringLiteral(",.")}) {
    const text::TextSettings& marks = SettingsWithMarks(marksName);
    const QString first = WithMarks(QString::fromUtf8(inputs.first), marks);
    const QString second = WithMarks(QString::fromUtf8(inputs.second), marks);
    QTest::addRow("%s %s <- \"%s\" \"%s\" [%s]", mode == SpeedMode::Pace ? "pace" : "km/h",
                  NameOf(target), qPrintable(first), qPrintable(second), qPrintable(marksName))
        << marksName << int(mode) << int(target) << first << second
        << (expected.fixed ? expected.text : WithMarks(expected.text, marks));
  }
}

// Adds a row in one mark settings only, its texts as written.
void AddRowAsWritten(const QString& marksName, SpeedMode mode, Quantity target, Inputs inputs,
                     const char* expected) {
  QTest::addRow("%s %s <- \"%s\" \"%s\" [%s only]", mode == SpeedMode::Pace ? "pace" : "km/h",
                NameOf(target), inputs.first, inputs.second, qPrintable(marksName))
      << marksName << int(mode) << int(target) << QString::fromUtf8(inputs.first)
      << QString::fromUtf8(inputs.second) << QString::fromUtf8(expected);
}

}  // namespace

class SolverTest : public QObject {
  Q_OBJECT

 private slots:
  void solvesTheTarget_data();
  void solvesTheTarget();
  void solvesTheFirstTickedTarget();
  void solvesNothingWithNoTarget();
};

void SolverTest::solvesTheTarget_data() {
  QTest::addColumn<QString>("marks");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("target");
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("second");
  QTest::addColumn<QString>("expected");

  const SpeedMode kmh = SpeedMode::KmPerHour;
  const SpeedMode pace = SpeedMode::Pace;

  // km/h mode, time from distance and speed.
  AddRow(kmh, Quantity::Time, {"10", "12"}, Result("00:50:00"));
  AddRow(kmh, Quantity::Time, {"21.0975", "10"}, Result("02:06:35"));
  AddRow(kmh, Quantity::Time, {"0", "12"}, Result("00:00:00"));
  AddRow(kmh, Quantity::Time, {"100", "4"}, Result("25:00:00"));
  // distance / (speed x 24): distance / speed / 24 and distance / 24 / speed give 00:16:54.
  AddRow(kmh, Quantity::Time, {"2.056165652777777791", "7.3"}, Result("00:16:53"));
  AddRow(kmh, Quantity::Time, {"99", "1"}, Result("99:00:00"));
  AddRow(kmh, Quantity::Time, {"400", "4"}, Failure(""));
  AddRow(kmh, Quantity::Time, {"1e4000", "1"}, Failure(""));
  AddRow(kmh, Quantity::Time, {"10", "0"}, Failure(""));
  AddRow(kmh, Quantity::Time, {"0", "0"}, Failure(""));
  AddRow(kmh, Quantity::Time, {"", "12"}, Failure(""));
  AddRow(kmh, Quantity::Time, {"10", ""}, Failure(""));
  AddRowAsWritten(".:", kmh, Quantity::Time, {"1,5", "12"}, "");
  AddRowAsWritten(",.", kmh, Quantity::Time, {"1.5", "12"}, "");

  // km/h mode, distance from speed and time.
  AddRow(kmh, Quantity::Distance, {"12", "00:50:00"}, Result("10.00"));
  AddRow(kmh, Quantity::Distance, {"12.5", "01:30:00"}, Result("18.75"));
  AddRow(kmh, Quantity::Distance, {"10", "00:20:00"}, Result("3.33"));
  // speed x 24 x time: speed x (24 x time) and speed x time x 24 give 5.11.
  AddRow(kmh, Quantity::Distance, {"6.137999999999999721", "00:50:00"}, Result("5.12"));
  AddRow(kmh, Quantity::Distance, {"0", "01:00:00"}, Result("0.00"));
  AddRow(kmh, Quantity::Distance, {"1e4932", "01:00:00"}, Failure(""));
  AddRow(kmh, Quantity::Distance, {"12", "00:60:00"}, Failure(""));
  AddRow(kmh, Quantity::Distance, {"12", "24:00:00"}, Failure(""));
  AddRow(kmh, Quantity::Distance, {"", "00:50:00"}, Failure(""));

  // km/h mode, speed from distance and time.
  AddRow(kmh, Quantity::Speed, {"10", "00:50:00"}, Result("12.00"));
  AddRow(kmh, Quantity::Speed, {"42.195", "03:00:00"}, Result("14.07"));
  // distance / (time x 24): distance / time / 24 and distance / 24 / time give 5.26.
  AddRow(kmh, Quantity::Speed, {"4.3875000000000001906", "00:50:00"}, Result("5.27"));
  AddRow(kmh, Quantity::Speed, {"10", "00:00:00"}, Failure(""));
  AddRow(kmh, Quantity::Speed, {"0", "00:00:00"}, Failure(""));
  AddRow(kmh, Quantity::Speed, {"10", "1:2:3:4"}, Failure(""));

  // Pace mode, distance from pace and time: the time divided by the pace.
  AddRow(pace, Quantity::Distance, {"5:00", "00:50:00"}, Result("10.00"));
  AddRow(pace, Quantity::Distance, {"5:30", "00:55:00"}, Result("10.00"));
  AddRow(pace, Quantity::Distance, {"5", "00:50:00"}, Result("10.00"));
  AddRow(pace, Quantity::Distance, {"25:00", "01:40:00"}, Result("4.00"));
  AddRow(pace, Quantity::Distance, {"00:05:30", "00:55:00"}, Result("10.00"));
  AddRow(pace, Quantity::Distance, {"4:59", "03:30:00"}, Result("42.14"));
  AddRow(pace, Quantity::Distance, {"5:00", "00:00:00"}, Result("0.00"));
  AddRow(pace, Quantity::Distance, {"60:00", "01:00:00"}, Failure("0"));
  AddRow(pace, Quantity::Distance, {"0", "01:00:00"}, Failure("0"));
  AddRow(pace, Quantity::Distance, {"0", "00:00:00"}, Failure("0"));
  AddRow(pace, Quantity::Distance, {"", "01:00:00"}, Failure("0"));
  AddRow(pace, Quantity::Distance, {"5:30:00:00", "01:00:00"}, Failure("0"));
  AddRow(pace, Quantity::Distance, {"5:00", ""}, Failure("0"));

  // Pace mode, pace from distance and time.
  AddRow(pace, Quantity::Speed, {"10", "00:50:00"}, Result("00:05:00"));
  AddRow(pace, Quantity::Speed, {"10", "00:55:00"}, Result("00:05:30"));
  AddRow(pace, Quantity::Speed, {"42.195", "03:00:00"}, Result("00:04:15"));
  AddRow(pace, Quantity::Speed, {"0.1", "09:54:00"}, Result("99:00:00"));
  // The pace field is a plain field: a pace of 100 hours or more is written out in full.
  AddRow(pace, Quantity::Speed, {"0.1", "10:00:00"}, Result("100:00:00"));
  AddRow(pace, Quantity::Speed, {"0", "00:50:00"}, Failure("0"));
  AddRow(pace, Quantity::Speed, {"0", "00:00:00"}, Failure("0"));
  AddRow(pace, Quantity::Speed, {"", "00:50:00"}, Failure("0"));
  AddRow(pace, Quantity::Speed, {"10", "25:00:00"}, Failure("0"));

  // Pace mode, time from distance and pace: the distance times the pace.
  AddRow(pace, Quantity::Time, {"10", "5:30"}, Result("00:55:00"));
  AddRow(pace, Quantity::Time, {"10", "00:05:30"}, Result("00:55:00"));
  AddRow(pace, Quantity::Time, {"10", "5"}, Result("00:50:00"));
  AddRow(pace, Quantity::Time, {"10", "12"}, Result("02:00:00"));
  AddRow(pace, Quantity::Time, {"10", "25:00"}, Result("04:10:00"));
  AddRow(pace, Quantity::Time, {"42.195", "5:00"}, Result("03:30:58"));
  AddRow(pace, Quantity::Time, {"100", "59:59"}, Result("99:58:20"));
  AddRow(pace, Quantity::Time, {"999", "6:00"}, Result("99:54:00"));
  AddRow(pace, Quantity::Time, {"0", "5:00"}, Result("00:00:00"));
  AddRow(pace, Quantity::Time, {"10", "0"}, Result("00:00:00"));
  AddRow(pace, Quantity::Time, {"1000", "6:00"}, Failure("00:00:00"));
  AddRow(pace, Quantity::Time, {"101", "59:59"}, Failure("00:00:00"));
  AddRow(pace, Quantity::Time, {"1e4000", "5:00"}, Failure("00:00:00"));
  AddRow(pace, Quantity::Time, {"10", "60:00"}, Failure("00:00:00"));
  AddRow(pace, Quantity::Time, {"10", "5:30:00:00"}, Failure("00:00:00"));
  AddRow(pace, Quantity::Time, {"10", ""}, Failure("00:00:00"));
  AddRow(pace, Quantity::Time, {"", "5:00"}, Failure("00:00:00"));
  AddRowAsWritten(".:", pace, Quantity::Time, {"10", "5.30"}, "00:00:00");
  AddRowAsWritten(",.", pace, Quantity::Time, {"10", "5:30"}, "00:00:00");
}

void SolverTest::solvesTheTarget() {
  QFETCH(QString, marks);
  QFETCH(int, mode);
  QFETCH(int, target);
  QFETCH(QString, first);
  QFETCH(QString, second);
  QFETCH(QString, expected);

  const auto quantity = static_cast<Quantity>(target);
  const std::optional<calculator::Solution> solution =
      calculator::SolveTarget(static_cast<SpeedMode>(mode), FlagsFor(quantity),
                              TextsFor(quantity, first, second), SettingsWithMarks(marks));

  QVERIFY(solution.has_value());
  QCOMPARE(int(solution->quantity), target);
  QCOMPARE(QString::fromStdU32String(solution->text), expected);
}

void SolverTest::solvesTheFirstTickedTarget() {
  const calculator::SolverTexts texts{U"10", U"12", U"00:50:00"};

  const auto all =
      calculator::SolveTarget(SpeedMode::KmPerHour, {true, true, true}, texts, kPointAndColonTime);
  QVERIFY(all.has_value());
  QCOMPARE(int(all->quantity), int(Quantity::Distance));
  QCOMPARE(QString::fromStdU32String(all->text), QStringLiteral("10.00"));

  const auto speedAndTime =
      calculator::SolveTarget(SpeedMode::KmPerHour, {false, true, true}, texts, kPointAndColonTime);
  QVERIFY(speedAndTime.has_value());
  QCOMPARE(int(speedAndTime->quantity), int(Quantity::Speed));
  QCOMPARE(QString::fromStdU32String(speedAndTime->text), QStringLiteral("12.00"));
}

void SolverTest::solvesNothingWithNoTarget() {
  const calculator::SolverTexts texts{U"10", U"12", U"00:50:00"};
  QVERIFY(!calculator::SolveTarget(SpeedMode::KmPerHour, {false, false, false}, texts,
                                   kPointAndColonTime));
  QVERIFY(
      !calculator::SolveTarget(SpeedMode::Pace, {false, false, false}, texts, kPointAndColonTime));
}

QTEST_GUILESS_MAIN(SolverTest)
#include "tst_solver.moc"
