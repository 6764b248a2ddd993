// SPDX-License-Identifier: MIT
#include <QtTest>

#include "shared/text/number_parse.h"
#include "shared/text/text_errors.h"
#include "tests/text/text_test_support.h"

using text::ConversionError;

// Checks text::ParseNumber against a table of number texts and against the wording of its error.
// Qt Test runs each _data slot first, then calls the slot of the same name once per row. For
// parse, each row carries the marks, the input, whether it must be accepted and the value it must
// give. The message test always uses the comma settings and expects every row to throw.
class NumberParseTest : public QObject {
  Q_OBJECT

 private slots:
  void parse_data();
  void parse();
  void errorMessageNamesTheText_data();
  void errorMessageNamesTheText();
};

namespace {

using extended_values::Largest;
using extended_values::LeastNormal;
using extended_values::LeastSubnormal;
using extended_values::Nearest;

// The row name joins marks and input, so the same text can appear under both decimal marks and
// still be told apart.
void Valid(const char* locale, const char* input, text::Extended expected) {
  QTest::addRow("%s %s", locale, input)
      << QString(locale) << QString::fromUtf8(input) << true << Ext(expected);
}

// The 0 only fills the fourth column; parse() returns before using it when valid is false.
void Invalid(const char* locale, const char* input) {
  QTest::addRow("%s %s", locale, input)
      << QString(locale) << QString::fromUtf8(input) << false << Ext(0);
}

}  // namespace

void NumberParseTest::parse_data() {
  // The column order must match the order in which Valid and Invalid stream their values.
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("input");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<ExtendedValue>("expected");

  Valid(",:", "1,5", Nearest("1.5"));
  Valid(",:", " -1,5 ", Nearest("-1.5"));
  Valid(",:", ",5", Nearest("0.5"));
  Valid(",:", "5,", 5);
  Valid(",:", ",", 0);
  Valid(",:", "+7", 7);
  Valid(",:", "007,50", Nearest("7.5"));
  Valid(",:", "1e3", 1000);
  Valid(",:", "1,5E-2", Nearest("0.015"));
  // An exponent letter without digits after it is accepted and counts as exponent 0.
  Valid(",:", "1e", 1);
  Valid(",:", "1e+", 1);
  Valid(",:", "1e-", 1);
  Valid(",:", ",e5", 0);
  Valid(",:", "0,1", Nearest("0.1"));
  Valid(",:", "2387", 2387);
  Valid(",:", "-1234,5678", Nearest("-1234.5678"));
  Valid(",:", "123456789012345678901234567890", Nearest("123456789012345678901234567890"));
  Valid(",:", "0,000000000000000000000000000000000000000001", Nearest("1e-42"));
  Valid(",:", "18446744073709551615", Nearest("18446744073709551615"));
  // Halfway between two extended neighbours: ties to even, then one past the tie.
  Valid(",:", "18446744073709551617", Nearest("18446744073709551616"));
  // From 2^64 = ...616 the step between extended values is 2, so ...619 is midway between ...618
  // and ...620, and the even significand is that of ...620.
  Valid(",:", "18446744073709551619", Nearest("18446744073709551620"));
  Valid(",:", "18446744073709551617,000000000000000000001", Nearest("18446744073709551618"));

  // Exponent digits are read only while the exponent is below 500.
  Valid(",:", "1e0000000003", 1000);
  Valid(",:", "1e499", Nearest("1e499"));
  Valid(",:", "1e4932", Nearest("1e4932"));
  Valid(",:", "1e-4932", Nearest("1e-4932"));
  // At 500 the reading stops, so the last 0 is left over and the text is refused; 1e4933 below is
  // read whole but is out of range.
  Invalid(",:", "1e5000");
  Invalid(",:", "1e-5000");
  Invalid(",:", "1e4933");
  Invalid(",:", "0,1e4934");
  // The final value decides, not the written exponent: this is 1e4932, while 0,1e4934 is 1e4933
  // and too large.
  Valid(",:", "0,1e4933", Nearest("1e4932"));
  Valid(",:", "1,18973149535723176502e4932", Largest());
  // More than half a step above the largest value, so rounding cannot bring it back into range.
  Invalid(",:", "1,18973149535723176509e4932");
  Valid(",:", "-1,18973149535723176502e4932", -Largest());

  // Tiny values become subnormals or zero without error.
  Valid(",:", "3,36210314311209350626e-4932", LeastNormal());
  Valid(",:", "3,6451995318824746025e-4951", LeastSubnormal());
  Valid(",:", "1e-4950", Nearest("1e-4950"));
  // Half the least subnormal is about 1.8e-4951: 2e-4951 rounds up to it, 1e-4951 down to zero.
  Valid(",:", "2e-4951", LeastSubnormal());
  Valid(",:", "1e-4951", 0);
  Valid(",:", "-1e-4999", Nearest("-0"));

  Invalid(",:", "");
  Invalid(",:", "   ");
  Invalid(",:", "-");
  Invalid(",:", "+");
  Invalid(",:", "--1");
  Invalid(",:", "-+1");
  Invalid(",:", "1.5");
  Invalid(",:", "1 000");
  Invalid(",:", "1,5,0");
  // Spaces around a number are skipped, tabs are not.
  Invalid(",:", "\t1");
  Invalid(",:", "1\t");
  Invalid(",:", "e5");
  Invalid(",:", "1e5x");
  Invalid(",:", "1 e5");
  Invalid(",:", "- 1");
  Invalid(",:", "1,5 kg");
  Invalid(",:", "１");  // a full-width digit is no digit

  Valid(".:", "1.5", Nearest("1.5"));
  Valid(".:", " -1.5 ", Nearest("-1.5"));
  Valid(".:", ".", 0);
  Valid(".:", "1.5E-2", Nearest("0.015"));
  Valid(".:", "11120.75", Nearest("11120.75"));
  Invalid(".:", "1,5");
  Invalid(".:", "1.000.000");
}

void NumberParseTest::parse() {
  QFETCH(QString, locale);
  QFETCH(QString, input);
  QFETCH(bool, valid);
  QFETCH(ExtendedValue, expected);

  const text::TextSettings settings = SettingsWithMarks(locale);
  if (!valid) {
    QVERIFY_THROWS_EXCEPTION(ConversionError, text::ParseNumber(U(input), settings));
    return;
  }
  const text::Extended value = text::ParseNumber(U(input), settings);
  QCOMPARE(value, expected.value);
  // Zero and minus zero compare equal, so only this check catches a lost sign, as in -1e-4999.
  QCOMPARE(text::IsNegative(value), text::IsNegative(expected.value));
}

void NumberParseTest::errorMessageNamesTheText_data() {
  QTest::addColumn<QString>("input");
  QTest::addColumn<QString>("message");
  QTest::newRow("abc") << "abc"
                       << "'abc' is not a valid floating point value";
  QTest::newRow("empty") << ""
                         << "'' is not a valid floating point value";
  // The message quotes the input untrimmed, with its outer blanks.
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
    text::ParseNumber(U(input), kCommaAndColonTime);
    // Reached only if nothing was thrown, so an accepted text cannot pass unnoticed.
    QFAIL("no error");
  } catch (const ConversionError& error) {
    QCOMPARE(QString::fromUtf8(error.what()), message);
  }
}

QTEST_GUILESS_MAIN(NumberParseTest)
#include "tst_number_parse.moc"
