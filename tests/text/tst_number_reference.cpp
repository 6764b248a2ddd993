// SPDX-License-Identifier: MIT
// Seeded random number texts and values checked against an independent exact reference:
// MPFR reads and rounds the texts, and writes the 18-digit forms that the fixed form starts from
// and the exact digits that the general form rounds.
#include <gmp.h>
#include <mpfr.h>

#include <QtTest>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_errors.h"
#include "tests/text/text_test_support.h"

using extended_values::Show;
using text::Extended;

class NumberReferenceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void parseOrdinaryTexts();
  void parseAcrossTheRange();
  void parseNearMidpoints();
  void parseVeryLongMidpoints();
  void formatMatchesReference();
  void formatGeneralFormNearTies();
};

namespace {

constexpr std::uint64_t kSeed = 20240611;
constexpr int kMaxReportedFailures = 10;

// The four notations the programs write numbers in, each with its count of decimals; the last
// three are one NumberPattern. Draws cycle through all four, so every value meets each.
struct PatternInUse {
  const char* notation;
  text::NumberPattern pattern;
  int decimals;
};
constexpr PatternInUse kPatternsInUse[] = {
    {"##0.0", text::NumberPattern::OneDecimal, 1},
    {"##0.#0", text::NumberPattern::TwoDecimals, 2},
    {"#0.00", text::NumberPattern::TwoDecimals, 2},
    {"####0.#0", text::NumberPattern::TwoDecimals, 2},
};

// ---- Reading: MPFR's nearest extended value; beyond the range it is an infinity.

struct ReferenceValue {
  bool overflow = false;
  Extended value = 0;
};

ReferenceValue MpfrRead(const std::string& canonical) {
  const Extended value = extended_values::Nearest(canonical.c_str());
  return {!text::IsFinite(value), value};
}

// A decimal value digits * 10^exponent, digits without leading zeros.
struct DecimalValue {
  std::string digits;
  long exponent = 0;
  bool negative = false;
};

std::string Canonical(const DecimalValue& value) {
  return (value.negative ? "-" : "") + (value.digits.empty() ? std::string("0") : value.digits) +
         "e" + std::to_string(value.exponent);
}

// Writes the value as a number text with the exponent written as writtenExponent, adding the
// optional parts of the syntax at random: blanks, a plus sign, leading zeros, E or e.
std::u32string NumberText(const DecimalValue& value, long writtenExponent, char32_t mark,
                          std::mt19937_64& random) {
  const long fractionDigits = writtenExponent - value.exponent;
  std::string integerPart;
  std::string fractionPart;
  const long length = static_cast<long>(value.digits.size());
  if (fractionDigits <= 0) {
    integerPart = value.digits + std::string(static_cast<std::size_t>(-fractionDigits), '0');
  } else if (fractionDigits >= length) {
    fractionPart =
        std::string(static_cast<std::size_t>(fractionDigits - length), '0') + value.digits;
  } else {
    integerPart = value.digits.substr(0, static_cast<std::size_t>(length - fractionDigits));
    fractionPart = value.digits.substr(static_cast<std::size_t>(length - fractionDigits));
  }
  std::uniform_int_distribution<int> coin(0, 3);
  std::string text(static_cast<std::size_t>(coin(random) == 0 ? coin(random) : 0), ' ');
  if (value.negative) {
    text += '-';
  } else if (coin(random) == 0) {
    text += '+';
  }
  if (coin(random) == 0) {
    text += "00";
  }
  if (integerPart.empty() && coin(random) == 0) {
    integerPart = "0";
  }
  std::u32string result(text.begin(), text.end());
  result.append(integerPart.begin(), integerPart.end());
  if (!fractionPart.empty() || integerPart.empty() || coin(random) == 0) {
    result += mark;
    result.append(fractionPart.begin(), fractionPart.end());
    if (coin(random) == 0) {
      result += U"000";
    }
  }
  if (writtenExponent != 0 || coin(random) == 0) {
    result += coin(random) < 2 ? U'e' : U'E';
    if (writtenExponent < 0) {
      result += U'-';
    } else if (coin(random) == 0) {
      result += U'+';
    }
    const std::string exponent = std::to_string(std::labs(writtenExponent));
    result.append(exponent.begin(), exponent.end());
  }
  result.append(static_cast<std::size_t>(coin(random) == 0 ? coin(random) : 0), U' ');
  return result;
}

// A written exponent the parser can read (below 5000 in magnitude), near the value's scale.
long ReadableExponent(const DecimalValue& value, std::mt19937_64& random) {
  const long length = static_cast<long>(value.digits.size());
  long low = std::max(-4999L, value.exponent - 3);
  long high = std::min(4999L, value.exponent + length + 3);
  if (low > high) {
    low = high = value.exponent < 0 ? -4999L : 4999L;
  }
  return std::uniform_int_distribution<long>(low, high)(random);
}

std::string RandomDigits(std::size_t count, std::mt19937_64& random) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) {
    digits += static_cast<char>('0' + digit(random));
  }
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string() : digits.substr(first);
}

// Parses with our reader and compares with MPFR; returns a description of a mismatch or "".
QString CheckParse(const DecimalValue& value, long writtenExponent, char32_t mark,
                   std::mt19937_64& random) {
  const std::u32string input = NumberText(value, writtenExponent, mark, random);
  const ReferenceValue reference = MpfrRead(Canonical(value));
  text::TextSettings settings = mark == U',' ? kCommaAndColonTime : kPointAndColonTime;
  QString shownInput = Q(input);
  if (shownInput.size() > 80) {
    shownInput = shownInput.left(40) + "..." + shownInput.right(30);
  }
  try {
    const Extended parsed = text::ParseNumber(input, settings);
    if (reference.overflow) {
      return shownInput + ": expected an error, got " + Show(parsed);
    }
    if (parsed != reference.value ||
        text::IsNegative(parsed) != text::IsNegative(reference.value)) {
      return shownInput + ": got " + Show(parsed) + ", expected " + Show(reference.value);
    }
  } catch (const text::ConversionError&) {
    if (!reference.overflow) {
      return shownInput + ": unexpected error, expected " + Show(reference.value);
    }
  }
  return {};
}

class FailureLog {
 public:
  void Add(const QString& failure) {
    if (failure.isEmpty()) {
      return;
    }
    if (++count_ <= kMaxReportedFailures) {
      qWarning().noquote() << failure;
    }
  }
  int count() const { return count_; }

 private:
  int count_ = 0;
};

// ---- Exact midpoints between neighbouring extended values, as decimal digits (GMP).

DecimalValue ExactDecimal(mpz_t odd, long binaryExponent, bool negative) {
  mpz_t scaled;
  mpz_init_set(scaled, odd);
  DecimalValue value;
  value.negative = negative;
  if (binaryExponent >= 0) {
    mpz_mul_2exp(scaled, scaled, static_cast<mp_bitcnt_t>(binaryExponent));
  } else {
    mpz_t fivePower;
    mpz_init(fivePower);
    mpz_ui_pow_ui(fivePower, 5, static_cast<unsigned long>(-binaryExponent));
    mpz_mul(scaled, scaled, fivePower);
    mpz_clear(fivePower);
    value.exponent = binaryExponent;
  }
  char* digits = mpz_get_str(nullptr, 10, scaled);
  value.digits = digits;
  void (*freeFunction)(void*, size_t) = nullptr;
  mp_get_memory_functions(nullptr, nullptr, &freeFunction);
  freeFunction(digits, std::strlen(digits) + 1);
  mpz_clear(scaled);
  return value;
}

// The midpoint above significand * 2^unitExponent: (2 * significand + 1) * 2^(unitExponent - 1).
DecimalValue Midpoint(std::uint64_t significand, long unitExponent, bool negative) {
  mpz_t odd;
  mpz_init_set_ui(odd, static_cast<unsigned long>(significand));
  mpz_mul_2exp(odd, odd, 1);
  mpz_add_ui(odd, odd, 1);
  DecimalValue value = ExactDecimal(odd, unitExponent - 1, negative);
  mpz_clear(odd);
  return value;
}

// Cuts to the first keep digits, optionally stepping the last kept digit by one either way.
DecimalValue Nearby(DecimalValue value, std::size_t keep, int step) {
  if (value.digits.size() <= keep) {
    return value;
  }
  value.exponent += static_cast<long>(value.digits.size() - keep);
  value.digits.resize(keep);
  std::string& digits = value.digits;
  if (step > 0) {
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
      digits[--i] = '0';
    }
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  } else if (step < 0) {
    std::size_t i = digits.size();
    while (digits[i - 1] == '0') {
      digits[--i] = '9';
    }
    --digits[i - 1];
    const std::size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string() : digits.substr(first);
  }
  return value;
}

// ---- Writing: MPFR's correctly rounded 18 digits, then our own steps written from scratch; the
// general form from MPFR's exact digits.

std::string Increment(std::string digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') {
    digits[--i] = '0';
  }
  if (i == 0) {
    return '1' + digits;
  }
  ++digits[i - 1];
  return digits;
}

// MPFR's first `count` decimal digits of a positive value, rounded to nearest with ties to
// even; value ~ 0.digits * 10^exponent.
std::string MpfrDigits(Extended magnitude, std::size_t count, mpfr_exp_t& exponent) {
  mpfr_t x;
  mpfr_init2(x, 64);
  extended_values::SetMpfr(x, magnitude);
  char* raw = mpfr_get_str(nullptr, &exponent, 10, count, x, MPFR_RNDN);
  const std::string digits = raw;
  mpfr_free_str(raw);
  mpfr_clear(x);
  return digits;
}

// Every digit of a value of 10^18 or more: it has at most four binary fraction digits, so at
// most four decimal ones beyond its integer digits.
std::string ExactDigitsFrom1e18(Extended magnitude, mpfr_exp_t& exponent) {
  MpfrDigits(magnitude, 18, exponent);
  return MpfrDigits(magnitude, static_cast<std::size_t>(exponent) + 4, exponent);
}

// Whether going through the 18-digit form first would round the 15 digits the other way.
bool TwoRoundingsDiffer(Extended magnitude) {
  mpfr_exp_t exponent18 = 0;
  const std::string digits18 = MpfrDigits(magnitude, 18, exponent18);
  mpfr_exp_t exponent = 0;
  const std::string exact = ExactDigitsFrom1e18(magnitude, exponent);
  return exponent18 == exponent && (digits18[15] >= '5') != (exact[15] >= '5');
}

// The general form: the exact value rounded once, half away from zero, to 15 digits.
QString ReferenceGeneralForm(Extended magnitude, const QString& sign, QChar mark) {
  mpfr_exp_t exponent = 0;
  const std::string exact = ExactDigitsFrom1e18(magnitude, exponent);
  std::string kept = exact.substr(0, 15);
  long decimalExponent = exponent - 1;
  if (exact[15] >= '5') {
    kept = Increment(kept);
    if (kept.size() > 15) {
      kept.resize(15);
      ++decimalExponent;
    }
  }
  while (kept.size() > 1 && kept.back() == '0') {
    kept.pop_back();
  }
  QString text = sign + QChar(kept[0]);
  if (kept.size() > 1) {
    text += mark + QString::fromStdString(kept.substr(1));
  }
  return text + "E" + QString::number(decimalExponent);
}

QString ReferenceFormat(Extended value, int decimals, QChar mark) {
  const QString zero = QString("0") + mark + QString(decimals, '0');
  if (value == Extended(0)) {
    return zero;
  }
  const QString sign = text::IsNegative(value) ? "-" : "";
  const Extended magnitude = text::Magnitude(value);
  if (magnitude >= Extended(1e18)) {  // 10^18 is a double
    return ReferenceGeneralForm(magnitude, sign, mark);
  }
  mpfr_exp_t exponent = 0;
  const std::string digits = MpfrDigits(magnitude, 18, exponent);

  std::string integerPart;
  std::string fractionPart;
  if (exponent <= 0) {
    integerPart = "0";
    fractionPart = std::string(static_cast<std::size_t>(-exponent), '0') + digits;
  } else if (exponent >= 18) {
    integerPart = digits + std::string(static_cast<std::size_t>(exponent - 18), '0');
  } else {
    integerPart = digits.substr(0, static_cast<std::size_t>(exponent));
    fractionPart = digits.substr(static_cast<std::size_t>(exponent));
  }
  fractionPart.resize(std::max(fractionPart.size(), static_cast<std::size_t>(decimals + 1)), '0');
  const bool up = fractionPart[static_cast<std::size_t>(decimals)] >= '5';
  std::string kept = integerPart + fractionPart.substr(0, static_cast<std::size_t>(decimals));
  if (up) {
    kept = Increment(kept);
  }
  if (kept.find_first_not_of('0') == std::string::npos) {
    return zero;
  }
  std::string whole = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
  const std::string fraction = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
  const std::size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
  return sign + QString::fromStdString(whole) + mark + QString::fromStdString(fraction);
}

// Steps a value ulps units in the last place up (positive) or down in magnitude; past the
// largest value it becomes infinite.
Extended StepUlps(Extended value, int ulps) {
  for (; ulps > 0 && text::IsFinite(value); --ulps)
    value = extended_values::StepAwayFromZero(value);
  for (; ulps < 0; ++ulps) value = extended_values::StepTowardZero(value);
  return value;
}

}  // namespace

void NumberReferenceTest::initTestCase() {
  // MPFR may read the C library's decimal point; the program under test must not care.
  std::setlocale(LC_NUMERIC, "C");
}

void NumberReferenceTest::parseOrdinaryTexts() {
  std::mt19937_64 random(kSeed);
  std::uniform_int_distribution<std::size_t> shortLength(0, 12);
  std::uniform_int_distribution<std::size_t> longLength(20, 45);
  std::uniform_int_distribution<long> exponent(-40, 40);
  FailureLog failures;
  for (int i = 0; i < 3000; ++i) {
    DecimalValue value;
    value.digits = RandomDigits(i % 3 == 0 ? longLength(random) : shortLength(random), random);
    value.exponent = i % 2 == 0 ? exponent(random) : -static_cast<long>(shortLength(random));
    value.negative = random() % 2 == 0;
    const long written = i % 4 == 0 ? 0 : ReadableExponent(value, random);
    failures.Add(CheckParse(value, written, i % 2 == 0 ? U',' : U'.', random));
  }
  QCOMPARE(failures.count(), 0);
}

void NumberReferenceTest::parseAcrossTheRange() {
  std::mt19937_64 random(kSeed + 1);
  std::uniform_int_distribution<std::size_t> length(1, 30);
  // Decades from well below the least subnormal to beyond the largest value.
  std::uniform_int_distribution<long> decade(-4975, 4945);
  std::uniform_int_distribution<long> edgeDecade(-6, 6);
  FailureLog failures;
  for (int i = 0; i < 2000; ++i) {
    DecimalValue value;
    value.digits = RandomDigits(length(random), random);
    if (value.digits.empty()) {
      value.digits = "1";
    }
    long target = decade(random);
    if (i % 3 == 1) {
      target = 4932 + edgeDecade(random);  // around the overflow edge
    } else if (i % 3 == 2) {
      target = -4945 + edgeDecade(random);  // subnormals and the rounding to zero
    }
    value.exponent = target - static_cast<long>(value.digits.size());
    value.negative = random() % 2 == 0;
    failures.Add(CheckParse(value, ReadableExponent(value, random), U',', random));
  }
  QCOMPARE(failures.count(), 0);
}

void NumberReferenceTest::parseNearMidpoints() {
  std::mt19937_64 random(kSeed + 2);
  std::uniform_int_distribution<long> ordinaryUnit(-140, 100);
  std::uniform_int_distribution<long> anyUnit(-16445, 16320);
  std::uniform_int_distribution<int> step(-1, 1);
  std::uniform_int_distribution<std::size_t> keep(19, 40);
  FailureLog failures;
  for (int i = 0; i < 2500; ++i) {
    std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    long unit = ordinaryUnit(random);
    if (i % 10 == 0) {
      unit = anyUnit(random);
      if (unit == -16445) {
        significand >>= random() % 64;  // a subnormal
      }
    }
    const DecimalValue midpoint = Midpoint(significand, unit, random() % 2 == 0);
    // The exact tie when it is short enough to be worth reading, else digits just around it.
    const bool exact = midpoint.digits.size() <= 60 && i % 2 == 0;
    const DecimalValue value = exact ? midpoint : Nearby(midpoint, keep(random), step(random));
    failures.Add(CheckParse(value, ReadableExponent(value, random), U'.', random));
  }
  QCOMPARE(failures.count(), 0);
}

// Midpoints with thousands of digits, around the least subnormals and the largest values, and
// the same with a nonzero digit far beyond them.
void NumberReferenceTest::parseVeryLongMidpoints() {
  std::mt19937_64 random(kSeed + 3);
  FailureLog failures;
  const struct {
    std::uint64_t significand;
    long unit;
  } cases[] = {
      {0, -16445},
      {1, -16445},
      {0x7fffffffffffffff, -16445},
      {0x8000000000000000, -16445},
      {0xffffffffffffffff, -16445},
      {0x8000000000000001, -16400},
      {0xfffffffffffffffe, 16320},
      {0xffffffffffffffff, 16320},
      {0x8000000000000000, 16320},
  };
  for (const auto& c : cases) {
    const DecimalValue midpoint = Midpoint(c.significand, c.unit, false);
    DecimalValue above = midpoint;
    above.digits += std::string(500, '0') + "1";
    above.exponent -= 501;
    for (const DecimalValue& value : {midpoint, above, Nearby(midpoint, 30, -1)}) {
      failures.Add(CheckParse(value, ReadableExponent(value, random), U',', random));
    }
  }
  QCOMPARE(failures.count(), 0);
}

void NumberReferenceTest::formatMatchesReference() {
  std::mt19937_64 random(kSeed + 4);
  std::uniform_int_distribution<std::int64_t> integer(0, 999999999999);
  std::uniform_int_distribution<int> scale(0, 7);
  std::uniform_int_distribution<int> nearbyUlps(-3, 3);
  std::uniform_int_distribution<int> ordinaryExponent(-12, 62);
  std::uniform_int_distribution<int> anyExponent(-16445, 16320);
  std::uniform_int_distribution<int> power(-3, 27);

  FailureLog failures;
  // The draws compute in the extended type itself, whose operations the soft extended test
  // holds to the hardware's; the reference then takes whatever value results, exactly.
  Extended powersOfTen[31];
  powersOfTen[0] = 1;
  for (int i = 1; i < 31; ++i) {
    powersOfTen[i] = text::Multiply(powersOfTen[i - 1], 10);  // exact up to 10^27
  }
  for (int i = 0; i < 4000; ++i) {
    const bool negative = random() % 2 == 0;
    Extended value = 0;
    switch (i % 6) {
      case 0: {  // table-like values: an integer over a power of ten
        const Extended numerator = integer(random);
        value = text::Divide(numerator, powersOfTen[scale(random)]);
        break;
      }
      case 1: {  // near ties of the second rounding: (2j + 1) / (2 * 10^n)
        const Extended odd = 2 * (integer(random) % 100000000) + 1;
        const Extended tie = text::Divide(odd, text::Multiply(2, powersOfTen[1 + random() % 2]));
        value = StepUlps(tie, nearbyUlps(random));
        break;
      }
      case 2:  // random bits, magnitudes from 2^-12 to 2^62
        value = extended_values::Exact(random() | (std::uint64_t{1} << 63),
                                       ordinaryExponent(random) - 63);
        break;
      case 3: {  // near powers of ten, 10^18 included
        const int p = i % 30 == 3 ? 18 : power(random);
        value = p < 0 ? text::Divide(1, powersOfTen[-p]) : powersOfTen[p];
        value = StepUlps(value, nearbyUlps(random));
        break;
      }
      case 4: {  // 15-digit ties of the general form
        const std::int64_t leading = integer(random);
        const std::int64_t offByOne = static_cast<std::int64_t>(random() % 3) - 1;
        const Extended digits16 = leading * 10000 + 5000 + offByOne;
        value = text::Multiply(digits16, powersOfTen[3 + random() % 10]);
        break;
      }
      default:  // anywhere in the range, subnormals included
        value = extended_values::Exact(random() >> (i % 12 == 5 ? random() % 64 : 0),
                                       anyExponent(random) - 63);
        if (i % 24 == 5) {
          value = extended_values::Exact(random() >> (random() % 64), -16445);
        }
        break;
    }
    if (negative) {
      value = -value;
    }
    // Pattern and mark follow the round of six, so that every kind of value meets every
    // pattern and both marks.
    const int round = i / 6;
    const PatternInUse& pattern = kPatternsInUse[round % 4];
    const int decimals = pattern.decimals;
    const QChar mark = round / 4 % 2 == 0 ? ',' : '.';
    const QString expected = ReferenceFormat(value, decimals, mark);
    const QString actual = Q(text::FormatNumber(
        pattern.pattern, value, mark == ',' ? kCommaAndColonTime : kPointAndColonTime));
    if (actual != expected) {
      failures.Add(QString("%1 with %2: got %3, expected %4")
                       .arg(Show(value), pattern.notation, actual, expected));
    }
  }
  QCOMPARE(failures.count(), 0);
}

// Values of 10^18 up to the top of the range whose 16th and later digits lie just below or
// just above a half: the general form must round the exact value once, half away from zero.
void NumberReferenceTest::formatGeneralFormNearTies() {
  std::mt19937_64 random(kSeed + 5);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> leadingDigit(1, 9);
  std::uniform_int_distribution<long> lowDecade(18, 30);
  std::uniform_int_distribution<long> topDecade(4920, 4932);
  std::uniform_int_distribution<long> anyDecade(18, 4932);
  std::uniform_int_distribution<int> nearbyUlps(-3, 3);

  FailureLog failures;
  int checked = 0;
  int twoRoundingsWouldDiffer = 0;
  for (int i = 0; i < 3000; ++i) {
    // 15 random digits, then a 5: the half-way point of the 15-digit rounding.
    DecimalValue tie;
    tie.digits += static_cast<char>('0' + leadingDigit(random));
    for (int k = 1; k < 15; ++k) {
      tie.digits += static_cast<char>('0' + digit(random));
    }
    tie.digits += '5';
    // Below 10^20 the tie itself is an extended value; ulps away from it land just below or
    // above it, and a tie that is no extended value is already either.
    const long decade = i % 4 == 0   ? lowDecade(random)
                        : i % 4 == 1 ? topDecade(random)
                                     : anyDecade(random);
    tie.exponent = decade - 15;
    tie.negative = random() % 2 == 0;
    const ReferenceValue nearest = MpfrRead(Canonical(tie));
    if (nearest.overflow) {
      continue;
    }
    const Extended value = StepUlps(nearest.value, i % 8 == 0 ? 0 : nearbyUlps(random));
    if (!text::IsFinite(value)) {
      continue;
    }
    const int patternIndex = i / 4 % 4;
    const PatternInUse& pattern = kPatternsInUse[patternIndex];
    const QChar mark = i / 16 % 2 == 0 ? ',' : '.';
    const QString expected = ReferenceFormat(value, pattern.decimals, mark);
    const QString actual = Q(text::FormatNumber(
        pattern.pattern, value, mark == ',' ? kCommaAndColonTime : kPointAndColonTime));
    if (actual != expected) {
      failures.Add(QString("%1 with %2: got %3, expected %4")
                       .arg(Show(value), pattern.notation, actual, expected));
    }
    ++checked;
    twoRoundingsWouldDiffer += TwoRoundingsDiffer(text::Magnitude(value)) ? 1 : 0;
  }
  QCOMPARE(failures.count(), 0);
  // Only the top decade's values beyond the range are passed over, and a good share of the
  // draw are values that rounding through 18 digits first gets wrong.
  QVERIFY(checked >= 2900);
  QVERIFY2(twoRoundingsWouldDiffer >= checked / 4,
           qPrintable(QString("%1 of %2").arg(twoRoundingsWouldDiffer).arg(checked)));
}

QTEST_GUILESS_MAIN(NumberReferenceTest)
#include "tst_number_reference.moc"
