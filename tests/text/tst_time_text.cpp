// SPDX-License-Identifier: MIT
#include <QtTest>
#include <cmath>
#include <limits>

#include "shared/text/text_errors.h"
#include "shared/text/time_text.h"
#include "tests/text/text_test_support.h"

using text::ArithmeticError;
using text::ConversionError;

class TimeTextTest : public QObject {
  Q_OBJECT

 private slots:
  void parseTime_data();
  void parseTime();
  void parseErrorMessage();
  void formatTime_data();
  void formatTime();
  void formatTimeRangeAndInput_data();
  void formatTimeRangeAndInput();
};

namespace {

double DayFraction(int hours, int minutes, int seconds) {
  return (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
}

text::TextSettings SettingsForParse(const QString& name) {
  if (name == "fi") {
    return WithDesignators(U"ap.", U"ip.", kCommaAndColonTime);
  }
  if (name == "short") {
    return WithDesignators(U"a", U"p", kCommaAndColonTime);
  }
  if (name == "none") {
    return WithDesignators(U"", U"", kCommaAndColonTime);
  }
  return SettingsWithMarks(name);
}

void Valid(const char* settings, const char* input, int h, int m, int s) {
  QTest::addRow("%s %s", settings, input)
      << QString(settings) << QString::fromUtf8(input) << true << DayFraction(h, m, s);
}

void Invalid(const char* settings, const char* input) {
  QTest::addRow("%s %s", settings, input)
      << QString(settings) << QString::fromUtf8(input) << false << 0.0;
}

// Day fractions just either side of 59.9995 s after the multiplication by 86 400 000.
constexpr double kJustBelowHalfMs = 0x1.6c15fa94c5d57p-11;
constexpr double kJustAboveHalfMs = 0x1.6c15fa94c5d58p-11;
constexpr double kJustBelow2To32Days = 0x1.fffffffffffffp+31;

}  // namespace

void TimeTextTest::parseTime_data() {
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("input");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<double>("expected");

  Valid(",:", "5", 5, 0, 0);
  Valid(",:", "4:30", 4, 30, 0);
  Valid(",:", "00:39:47", 0, 39, 47);
  Valid(",:", " 1 : 2 : 3 ", 1, 2, 3);
  Valid(",:", "0012:0005", 12, 5, 0);
  Valid(",:", "000000023:59:59", 23, 59, 59);
  Valid(",:", "12:00 AM", 0, 0, 0);
  Valid(",:", "12:30 PM", 12, 30, 0);
  Valid(",:", "PM 1", 13, 0, 0);
  Valid(",:", "1 pm", 13, 0, 0);
  Valid(",:", "1pM", 13, 0, 0);
  Valid(",:", "am 11:59:59", 11, 59, 59);
  Valid(",:", "  Am  12  ", 0, 0, 0);
  Valid(",:", "pm12", 12, 0, 0);
  Invalid(",:", "11:05 a");
  Invalid(",:", "");
  Invalid(",:", "   ");
  Invalid(",:", "24:00:00");
  Invalid(",:", "00:60:00");
  Invalid(",:", "00:00:60");
  Invalid(",:", "1:");
  Invalid(",:", "1::2");
  Invalid(",:", ":30");
  Invalid(",:", "1:2:3:4");
  Invalid(",:", "13 PM");
  Invalid(",:", "13 AM");  // within 23 hours, but a designator allows 1 to 12 only
  Invalid(",:", "0 AM");
  Invalid(",:", "12345");    // the fifth digit is left over
  Invalid(",:", "1000:00");  // a digit run stops at 1000
  Invalid(",:", "4.30");
  Invalid(",:", "\t5");
  Invalid(",:", "AM 5 PM");
  Invalid(",:", "AM");
  Invalid(",:", "5 A M");
  Invalid(",:", "-1:00");

  // Designators from the settings, and the fixed AM and PM beside them.
  Valid("fi", "ip. 3", 15, 0, 0);
  Valid("fi", "3 AP.", 3, 0, 0);
  Valid("fi", "3:15 PM", 15, 15, 0);
  Invalid("fi", "3 ip");
  Valid("short", "5 AM", 5, 0, 0);
  Valid("short", "5 a", 5, 0, 0);
  Valid("short", "P 5", 17, 0, 0);
  Valid("short", "PM 5", 17, 0, 0);
  Valid("none", "AM 12:01", 0, 1, 0);
  Valid("none", "11 pm", 23, 0, 0);
  Invalid("none", "11 xm");

  // A point as time mark.
  Valid(",.", "0.39.47", 0, 39, 47);
  Valid(",.", "4.30", 4, 30, 0);
  Invalid(",.", "0:39:47");
}

void TimeTextTest::parseTime() {
  QFETCH(QString, settings);
  QFETCH(QString, input);
  QFETCH(bool, valid);
  QFETCH(double, expected);

  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(ConversionError,
                             text::ParseTime(U(input), SettingsForParse(settings)));
    return;
  }
  QCOMPARE(text::ParseTime(U(input), SettingsForParse(settings)), expected);
}

void TimeTextTest::parseErrorMessage() {
  try {
    text::ParseTime(U"24:00", kCommaAndColonTime);
    QFAIL("no error");
  } catch (const ConversionError& error) {
    QCOMPARE(QString(error.what()), QString("'24:00' is not a valid time"));
  }
}

void TimeTextTest::formatTime_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<QString>("expected");

  QTest::newRow("0") << 0.0 << "00:00:00";
  QTest::newRow("-0") << -0.0 << "00:00:00";
  QTest::newRow("39 min 47 s") << DayFraction(0, 39, 47) << "00:39:47";
  QTest::newRow("15.92 s") << 15.92 / 86400 << "00:00:15";
  QTest::newRow("59.9994 s") << 59.9994 / 86400 << "00:00:59";
  QTest::newRow("59.9996 s") << 59.9996 / 86400 << "00:01:00";
  QTest::newRow("just below 59999.5 ms") << kJustBelowHalfMs << "00:00:59";
  QTest::newRow("just above 59999.5 ms") << kJustAboveHalfMs << "00:01:00";
  QTest::newRow("23:59:59.9996") << (86399.9996 / 86400) << "24:00:00";
  // Whole hours: days stay in the hours.
  QTest::newRow("1.25 days") << 1.25 << "30:00:00";
  QTest::newRow("-0.25 days") << -0.25 << "06:00:00";
  QTest::newRow("-1.25 days") << -1.25 << "30:00:00";
  QTest::newRow("25 h") << 25.0 / 24 << "25:00:00";
  QTest::newRow("58 h 12 min 46.9 s") << (58 * 3600 + 12 * 60 + 46.9) / 86400 << "58:12:46";
  QTest::newRow("100 h") << 100.0 / 24 << "100:00:00";
  QTest::newRow("just below 2^32 days") << kJustBelow2To32Days << "103079215103:59:59";
}

void TimeTextTest::formatTime() {
  QFETCH(double, value);
  QFETCH(QString, expected);
  QCOMPARE(Q(text::FormatTime(value, kCommaAndColonTime)), expected);
  QString withPoints = expected;
  withPoints.replace(':', '.');
  QCOMPARE(Q(text::FormatTime(value, kCommaAndPointTime)), withPoints);
}

void TimeTextTest::formatTimeRangeAndInput_data() {
  QTest::addColumn<double>("value");
  QTest::addColumn<int>("kind");
  using Kind = ArithmeticError::Kind;
  QTest::newRow("2^32 days") << 0x1p32 << int(Kind::Overflow);
  QTest::newRow("-2^32 days") << -0x1p32 << int(Kind::Overflow);
  QTest::newRow("1e300") << 1e300 << int(Kind::Overflow);
  QTest::newRow("inf") << std::numeric_limits<double>::infinity() << int(Kind::InvalidOperation);
  QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << int(Kind::InvalidOperation);
}

void TimeTextTest::formatTimeRangeAndInput() {
  QFETCH(double, value);
  QFETCH(int, kind);
  try {
    text::FormatTime(value, kCommaAndColonTime);
    QFAIL("no error");
  } catch (const ArithmeticError& error) {
    QCOMPARE(int(error.kind()), kind);
  }
}

QTEST_GUILESS_MAIN(TimeTextTest)
#include "tst_time_text.moc"
