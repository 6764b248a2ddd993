// SPDX-License-Identifier: MIT
#include <QtTest>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "shared/text/number_format.h"
#include "shared/text/text_errors.h"
#include "tests/text/text_test_support.h"

class NumberFormatTest : public QObject {
  Q_OBJECT

 private slots:
  void formatNumber_data();
  void formatNumber();
  void followsTheDecimalMark_data();
  void followsTheDecimalMark();
  void takesOnlyNumberPatterns();
  void rejectsNonFiniteValues();
  void formatInteger_data();
  void formatInteger();
};

namespace {

using extended_values::Exact;
using extended_values::Nearest;
using text::NumberPattern;

// Values just below the ties of the second rounding, exactly.
const text::Extended kJustBelow0125 = Exact(~std::uint64_t{0}, -67);            // 0.125 - 2^-67
const text::Extended kFarBelow0125 = Exact((std::uint64_t{1} << 52) - 1, -55);  // 0.125 - 2^-55
const text::Extended kJustBelow025 = Exact(~std::uint64_t{0}, -66);             // 0.25 - 2^-66

// One row per value: its text with one decimal and with two.
void Row(const char* name, text::Extended value, const char* oneDecimal, const char* twoDecimals) {
  QTest::newRow(name) << Ext(value) << QString(oneDecimal) << QString(twoDecimals);
}
// The same, for the extended value nearest to the decimal text that names the row.
void Row(const char* decimal, const char* oneDecimal, const char* twoDecimals) {
  Row(decimal, Nearest(decimal), oneDecimal, twoDecimals);
}

}  // namespace

void NumberFormatTest::formatNumber_data() {
  QTest::addColumn<ExtendedValue>("value");
  QTest::addColumn<QString>("oneDecimal");
  QTest::addColumn<QString>("twoDecimals");

  Row("0", "0.0", "0.00");
  Row("0.5", "0.5", "0.50");
  Row("1.5", "1.5", "1.50");
  Row("-1.5", "-1.5", "-1.50");
  Row("0.25", "0.3", "0.25");
  Row("0.125", "0.1", "0.13");
  Row("-0.125", "-0.1", "-0.13");
  Row("-0.004", "0.0", "0.00");
  Row("0.999", "1.0", "1.00");
  Row("1234.567", "1234.6", "1234.57");
  Row("99999.96", "100000.0", "99999.96");
  Row("123456789", "123456789.0", "123456789.00");

  // Never a sign before zero.
  Row("-0", "0.0", "0.00");
  Row("-0.04", "0.0", "-0.04");
  Row("-1e-300", "0.0", "0.00");
  Row("-least subnormal", -extended_values::LeastSubnormal(), "0.0", "0.00");
  Row("0.0049", "0.0", "0.00");
  Row("0.005", "0.0", "0.01");
  Row("0.05", "0.1", "0.05");
  Row("-0.05", "-0.1", "-0.05");

  // The 18-digit step: just below a tie, but a tie at 18 digits, so rounded away from zero.
  Row("0.125 - 2^-67", kJustBelow0125, "0.1", "0.13");
  Row("0.25 - 2^-66", kJustBelow025, "0.3", "0.25");
  Row("0.15", "0.2", "0.15");   // 0.149999999999999999994579...
  Row("2.675", "2.7", "2.68");  // 2.67499999999999999990634...
  Row("1.45", "1.5", "1.45");   // 1.44999999999999999997831...
  // Far enough below the tie that 18 digits still show it.
  Row("0.125 - 2^-55", kFarBelow0125, "0.1", "0.12");
  // Below 0.1 the zeros before the first nonzero digit are not significant: 18 digits of
  // 0.0149999999999999999455... end in nines and stay below the tie, whereas 17 would round it
  // up to 0.015. (The subtraction is exact.)
  Row("0.015 - 2^-64", text::Subtract(Nearest("0.015"), Exact(1, -64)), "0.0", "0.01");

  Row("2387", "2387.0", "2387.00");
  Row("11120.75", "11120.8", "11120.75");
  Row("-11120.75", "-11120.8", "-11120.75");
  Row("0.95", "1.0", "0.95");
  Row("9.995", "10.0", "10.00");

  // The switch to the general form at 10^18.
  Row("1e18 - 1/16", extended_values::StepTowardZero(Nearest("1e18")), "1000000000000000000.0",
      "1000000000000000000.00");
  // 18 integer digits leave no room for the fraction: its tie goes to even.
  Row("999999999999999998.5", "999999999999999998.0", "999999999999999998.00");
  Row("999999999999999997.5", "999999999999999998.0", "999999999999999998.00");
  Row("123456789012345678.25", "123456789012345678.0", "123456789012345678.00");
  Row("1e18", "1E18", "1E18");
  Row("-1e18", "-1E18", "-1E18");
  Row("2.5e20", "2.5E20", "2.5E20");
  Row("12345678901234567890123456", "1.23456789012346E25", "1.23456789012346E25");
  // 15 digits are rounded half away from zero, not to even.
  Row("1.000000000000005e20", "1.00000000000001E20", "1.00000000000001E20");
  // Just below the half-way point, rounded once from the exact value: down, although the
  // 18-digit forms of these are ...5000 and ...500.
  Row("1.000000000000004999e20", "1E20", "1E20");
  Row("1000000000000004995", "1E18", "1E18");
  Row("-1000000000000004995", "-1E18", "-1E18");
  Row("1.234567890123454999e300", "1.23456789012345E300", "1.23456789012345E300");
  // An exact tie rounds away from zero.
  Row("1000000000000005000", "1.00000000000001E18", "1.00000000000001E18");
  Row("1.00000000000000499e20", "1E20", "1E20");
  Row("9.999999999999995e20", "1E21", "1E21");
  Row("largest", extended_values::Largest(), "1.18973149535723E4932", "1.18973149535723E4932");
  Row("-1.5e300", "-1.5E300", "-1.5E300");
}

void NumberFormatTest::formatNumber() {
  QFETCH(ExtendedValue, value);
  QFETCH(QString, oneDecimal);
  QFETCH(QString, twoDecimals);

  const text::TextSettings point = kPointAndColonTime;
  QCOMPARE(Q(text::FormatNumber(NumberPattern::OneDecimal, value.value, point)), oneDecimal);
  QCOMPARE(Q(text::FormatNumber(NumberPattern::TwoDecimals, value.value, point)), twoDecimals);
}

void NumberFormatTest::followsTheDecimalMark_data() {
  QTest::addColumn<ExtendedValue>("value");
  QTest::addColumn<int>("pattern");
  QTest::addColumn<QString>("expected");
  const int one = int(NumberPattern::OneDecimal);
  const int two = int(NumberPattern::TwoDecimals);
  QTest::newRow("-1234.567 one decimal") << Ext(Nearest("-1234.567")) << one << "-1234,6";
  QTest::newRow("0.125 two decimals") << Ext(Nearest("0.125")) << two << "0,13";
  QTest::newRow("-0.004 two decimals") << Ext(Nearest("-0.004")) << two << "0,00";
  QTest::newRow("2.5e20 one decimal") << Ext(Nearest("2.5e20")) << one << "2,5E20";
  QTest::newRow("1e18 two decimals") << Ext(Nearest("1e18")) << two << "1E18";
  QTest::newRow("1000000000000004995 one decimal")
      << Ext(Nearest("1000000000000004995")) << one << "1E18";
  QTest::newRow("1000000000000005000 two decimals")
      << Ext(Nearest("1000000000000005000")) << two << "1,00000000000001E18";
}

void NumberFormatTest::followsTheDecimalMark() {
  QFETCH(ExtendedValue, value);
  QFETCH(int, pattern);
  QFETCH(QString, expected);
  QCOMPARE(Q(text::FormatNumber(NumberPattern(pattern), value.value, kCommaAndColonTime)),
           expected);
}

// An unknown pattern is refused when the caller is compiled: neither a pattern text nor a
// plain number stands for a NumberPattern.
void NumberFormatTest::takesOnlyNumberPatterns() {
  using Format = decltype(&text::FormatNumber);
  using Settings = const text::TextSettings&;
  static_assert(!std::is_invocable_v<Format, const char*, text::Extended, Settings>);
  static_assert(!std::is_invocable_v<Format, std::string, text::Extended, Settings>);
  static_assert(!std::is_invocable_v<Format, int, text::Extended, Settings>);
  QVERIFY((std::is_invocable_v<Format, NumberPattern, text::Extended, Settings>));
}

void NumberFormatTest::rejectsNonFiniteValues() {
  const text::Extended infinity = extended_values::Infinity();
  QVERIFY_THROWS_EXCEPTION(text::ArithmeticError, text::FormatNumber(NumberPattern::OneDecimal,
                                                                     infinity, kPointAndColonTime));
  QVERIFY_THROWS_EXCEPTION(text::ArithmeticError,
                           text::FormatNumber(NumberPattern::OneDecimal,
                                              extended_values::QuietNaN(), kPointAndColonTime));
}

void NumberFormatTest::formatInteger_data() {
  QTest::addColumn<int>("value");
  QTest::addColumn<QString>("expected");
  QTest::newRow("0") << 0 << "0";
  QTest::newRow("7") << 7 << "7";
  QTest::newRow("10000") << 10000 << "10000";
  QTest::newRow("-42") << -42 << "-42";
  QTest::newRow("INT32_MAX") << INT_MAX << "2147483647";
  QTest::newRow("INT32_MIN") << INT_MIN << "-2147483648";
}

void NumberFormatTest::formatInteger() {
  QFETCH(int, value);
  QFETCH(QString, expected);
  QCOMPARE(Q(text::FormatInteger(value)), expected);
}

QTEST_GUILESS_MAIN(NumberFormatTest)
#include "tst_number_format.moc"
