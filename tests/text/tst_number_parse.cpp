#include <QtTest>
#include <cfloat>
#include <cmath>

#include "shared/text/number_text.h"
#include "shared/text/text_errors.h"
#include "tests/text/text_test_support.h"

using text::ConversionError;

class NumberParseTest : public QObject {
  Q_OBJECT

 private slots:
  void parse_data();
  void parse();
  void errorMessageNamesTheText_data();
  void errorMessageNamesTheText();
  void currentSettingsOverload();
};

namespace {

void Valid(const char* locale, const char* input, long double expected) {
  QTest::addRow("%s %s", locale, input)
      << QString(locale) << QString::fromUtf8(input) << true << Ext(expected);
}

void Invalid(const char* locale, const char* input) {
  QTest::addRow("%s %s", locale, input)
      << QString(locale) << QString::fromUtf8(input) << false << Ext(0);
}

}  // namespace

void NumberParseTest::parse_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("input");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<ExtendedValue>("expected");

  Valid("comma", "1,5", 1.5L);
  Valid("comma", " -1,5 ", -1.5L);
  Valid("comma", ",5", 0.5L);
  Valid("comma", "5,", 5);
  Valid("comma", ",", 0);
  Valid("comma", "+7", 7);
  Valid("comma", "007,50", 7.5L);
  Valid("comma", "1e3", 1000);
  Valid("comma", "1,5E-2", 0.015L);
  Valid("comma", "1e", 1);
  Valid("comma", "1e+", 1);
  Valid("comma", "1e-", 1);
  Valid("comma", ",e5", 0);
  Valid("comma", "0,1", 0.1L);
  Valid("comma", "2387", 2387);
  Valid("comma", "-1234,5678", -1234.5678L);
  Valid("comma", "123456789012345678901234567890", 123456789012345678901234567890.0L);
  Valid("comma", "0,000000000000000000000000000000000000000001", 1e-42L);
  Valid("comma", "18446744073709551615", 18446744073709551615.0L);
  // Halfway between two extended neighbours: ties to even, then one past the tie.
  Valid("comma", "18446744073709551617", 18446744073709551616.0L);
  Valid("comma", "18446744073709551619", 18446744073709551620.0L);
  Valid("comma", "18446744073709551617,000000000000000000001", 18446744073709551618.0L);

  // Exponent digits are read only while the exponent is below 500.
  Valid("comma", "1e0000000003", 1000);
  Valid("comma", "1e499", 1e499L);
  Valid("comma", "1e4932", 1e4932L);
  Valid("comma", "1e-4932", 1e-4932L);
  Invalid("comma", "1e5000");
  Invalid("comma", "1e-5000");
  Invalid("comma", "1e4933");
  Invalid("comma", "0,1e4934");
  Valid("comma", "0,1e4933", 1e4932L);
  Valid("comma", "1,18973149535723176502e4932", LDBL_MAX);
  Invalid("comma", "1,18973149535723176509e4932");
  Valid("comma", "-1,18973149535723176502e4932", -LDBL_MAX);

  // Tiny values become subnormals or zero without error.
  Valid("comma", "3,36210314311209350626e-4932", LDBL_MIN);
  Valid("comma", "3,6451995318824746025e-4951", LDBL_TRUE_MIN);
  Valid("comma", "1e-4950", 1e-4950L);
  Valid("comma", "2e-4951", LDBL_TRUE_MIN);
  Valid("comma", "1e-4951", 0);
  Valid("comma", "-1e-4999", -0.0L);

  Invalid("comma", "");
  Invalid("comma", "   ");
  Invalid("comma", "-");
  Invalid("comma", "+");
  Invalid("comma", "--1");
  Invalid("comma", "-+1");
  Invalid("comma", "1.5");
  Invalid("comma", "1 000");
  Invalid("comma", "1,5,0");
  Invalid("comma", "\t1");
  Invalid("comma", "1\t");
  Invalid("comma", "e5");
  Invalid("comma", "1e5x");
  Invalid("comma", "1 e5");
  Invalid("comma", "- 1");
  Invalid("comma", "1,5 kg");
  Invalid("comma", "１");  // a full-width digit is no digit

  Valid("point", "1.5", 1.5L);
  Valid("point", " -1.5 ", -1.5L);
  Valid("point", ".", 0);
  Valid("point", "1.5E-2", 0.015L);
  Valid("point", "11120.75", 11120.75L);
  Invalid("point", "1,5");
  Invalid("point", "1.000.000");
}

void NumberParseTest::parse() {
  QFETCH(QString, locale);
  QFETCH(QString, input);
  QFETCH(bool, valid);
  QFETCH(ExtendedValue, expected);

  const text::TextSettings settings = SettingsNamed(locale);
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(ConversionError, text::ParseNumber(U(input), settings));
    return;
  }
  const long double value = text::ParseNumber(U(input), settings);
  QCOMPARE(value, expected.value);
  QCOMPARE(std::signbit(value), std::signbit(expected.value));
}

void NumberParseTest::errorMessageNamesTheText_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("message");
  QTest::newRow("abc") << "abc"
                       << "'abc' is not a valid floating point value";
  QTest::newRow("empty") << ""
                         << "'' is not a valid floating point value";
  QTest::newRow(" 1 000 ") << " 1 000 "
                           << "' 1 000 ' is not a valid floating point value";
  QTest::newRow("1e4933") << "1e4933"
                          << "'1e4933' is not a valid floating point value";
  QTest::newRow("Æble") << QString::fromUtf8("Æble")
                        << QString::fromUtf8("'Æble' is not a valid floating point value");
}

void NumberParseTest::errorMessageNamesTheText() {
  QFETCH(QString, input);
  QFETCH(QString, message);
  try {
    text::ParseNumber(U(input), CommaSettings());
    QFAIL("no error");
  } catch (const ConversionError& error) {
    QCOMPARE(QString::fromUtf8(error.what()), message);
  }
}

void NumberParseTest::currentSettingsOverload() {
  const text::TextSettings saved = text::CurrentTextSettings();
  text::SetCurrentTextSettings(CommaSettings());
  QCOMPARE(text::ParseNumber(U"2,5"), 2.5L);
  QVERIFY_THROWS_EXCEPTION(ConversionError, text::ParseNumber(U"2.5"));
  text::SetCurrentTextSettings(PointSettings());
  QCOMPARE(text::ParseNumber(U"2.5"), 2.5L);
  text::SetCurrentTextSettings(saved);
}

QTEST_GUILESS_MAIN(NumberParseTest)
#include "tst_number_parse.moc"
