// SPDX-License-Identifier: MIT
// The software extended type against the x87 hardware, bit for bit: millions of seeded random
// operations, weighted towards the edges (subnormals, the overflow border, ties, signed zeros,
// huge and tiny ratios), and the same errors from the checked functions. Built only where
// long double is the x87 format.
#include <QtTest>
#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <random>
#include <thread>

#include "shared/text/detail/natural_log.h"
#include "shared/text/detail/wide_integer.h"
#include "shared/text/extended.h"
#include "shared/text/soft_extended.h"
#include "shared/text/text_errors.h"
#include "tests/support/extended_operations.h"
#include "tests/support/mpfr_reference.h"

static_assert(LDBL_MANT_DIG == 64, "the hardware side of this test is the x87 format");

using text::SoftExtended;

namespace {

using extended_operations::Operation;
constexpr Operation kOperations[] = {Operation::Add, Operation::Subtract, Operation::Multiply,
                                     Operation::Divide};

using extended_operations::Outcome;

std::uint64_t Operations() {
  if (const char* count = std::getenv("SOFT_EXTENDED_OPERATIONS")) {
    return std::strtoull(count, nullptr, 10);
  }
#if defined(__SANITIZE_ADDRESS__)
  return 200000;  // the sanitized build runs some twenty times slower
#else
  return 6000000;
#endif
}

bool SameBits(long double hardware, SoftExtended soft) {
  unsigned char bytes[10];
  std::memcpy(bytes, &hardware, sizeof bytes);
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes, sizeof significand);
  const unsigned signAndExponent = bytes[8] | (unsigned{bytes[9]} << 8);
  if ((signAndExponent & 0x7fff) == 0x7fff && soft.biasedExponent() == 0x7fff) {
    // NaNs differ only in payload, which no result shows.
    const bool hardwareNaN = (significand << 1) != 0;
    if (hardwareNaN || soft.IsNaN()) return hardwareNaN == soft.IsNaN();
  }
  return significand == soft.significand() &&
         static_cast<int>(signAndExponent & 0x7fff) == soft.biasedExponent() &&
         ((signAndExponent & 0x8000) != 0) == soft.negative();
}

QByteArray Describe(SoftExtended value) {
  return QByteArray::number(value.negative() ? -1 : 1) + " * " +
         QByteArray::number(qulonglong(value.significand()), 16) + " e" +
         QByteArray::number(value.biasedExponent());
}

long double HardwareOf(SoftExtended value) {
  return static_cast<long double>(value);
}

// The checked functions of the build, whichever type it uses.
Outcome Checked(Operation operation, text::Extended a, text::Extended b, text::Extended& result) {
  return extended_operations::CheckedOutcome(
      [&] { return extended_operations::CheckedOperation(operation, a, b); }, result);
}

// Random operands, most of them near an edge of the format.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Below(int bound) { return static_cast<int>(random_() % static_cast<std::uint64_t>(bound)); }

  // A significand with a random count of significant bits, so that exact results and exact
  // ties are common, or all 64 bits random, or runs of ones that carry when rounded.
  std::uint64_t Significand() {
    std::uint64_t bits = Bits() | (std::uint64_t{1} << 63);
    switch (Below(4)) {
      case 0: {
        const int kept = 1 + Below(64);
        bits &= ~std::uint64_t{0} << (64 - kept);
        break;
      }
      case 1:
        bits |= (std::uint64_t{1} << Below(64)) - 1;  // ones below a random position
        break;
      default:
        break;
    }
    return bits;
  }

  // An unbiased exponent of the integer bit: anywhere, near one, near either end of the range.
  int Exponent() {
    switch (Below(6)) {
      case 0:
        return Below(16383 + 16445 + 1) - 16445;
      case 1:
        return Below(129) - 64;
      case 2:
        return 16383 - Below(80);
      case 3:
        return -16382 - Below(70) + 5;  // around the least normal value and the subnormals
      case 4:
        return Below(21) - 10;
      default:
        return Below(8193) - 4096;
    }
  }

  SoftExtended Value(int exponent) {
    const bool negative = Below(2) == 0;
    if (Below(64) == 0) return SoftExtended::FromFields(negative, 0, 0);  // signed zeros
    std::uint64_t significand = Significand();
    constexpr int kLeastNormal = -16382;
    if (exponent < kLeastNormal) {
      const int shift = kLeastNormal - exponent;
      significand = shift >= 64 ? 1 : significand >> shift;
      if (significand == 0) significand = 1;
      return SoftExtended::FromFields(negative, 0, significand);
    }
    return SoftExtended::FromFields(negative, exponent + 16383, significand);
  }

  SoftExtended Value() { return Value(Exponent()); }

  // A second operand aimed at the overflow border or the subnormal range of the result, or one
  // close to the first (cancellation, exact ties), or just any.
  SoftExtended Partner(Operation operation, SoftExtended first) {
    const int firstExponent = first.biasedExponent() - 16383;
    switch (Below(4)) {
      case 0: {
        const int target = Below(2) == 0 ? 16383 - Below(4) + 1 : -16382 - Below(70);
        const int exponent = operation == Operation::Multiply ? target - firstExponent
                             : operation == Operation::Divide ? firstExponent - target
                                                              : target;
        return Value(std::clamp(exponent, -16445, 16383));
      }
      case 1: {
        const int exponent = firstExponent - Below(70);
        return Value(std::clamp(exponent, -16445, 16383));
      }
      default:
        return Value();
    }
  }

 private:
  std::mt19937_64 random_;
};

// Runs a check on a thread of its own and waits for it a while: a check that never returns
// gives no answer instead of holding up the run (its thread is left behind until the process
// ends, so it shares nothing with the caller).
std::optional<QByteArray> AnswerWithin(std::chrono::seconds limit,
                                       std::function<QByteArray()> check) {
  auto answer = std::make_shared<std::promise<QByteArray>>();
  std::future<QByteArray> answered = answer->get_future();
  std::thread([answer, check = std::move(check)] { answer->set_value(check()); }).detach();
  if (answered.wait_for(limit) != std::future_status::ready) return std::nullopt;
  return answered.get();
}

}  // namespace

class SoftExtendedTest : public QObject {
  Q_OBJECT

 private slots:
  void randomOperations();
  void edges_data();
  void edges();
  void encodingsNoOperationMakes_data();
  void encodingsNoOperationMakes();
  void conversions();
  void comparisons();
  void decimalConstants();
  void wideArithmetic();
  void wideShifts_data();
  void wideShifts();
  void naturalLogMatchesMpfr();
};

void SoftExtendedTest::randomOperations() {
  const std::uint64_t count = Operations();
  OperandSource source(20261214);
  std::uint64_t checkedErrors = 0;
  // What the results were, so that a change of the draw that stops reaching an edge shows.
  std::uint64_t zeros = 0, subnormals = 0, specials = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const Operation operation = kOperations[i % 4];
    const SoftExtended a = source.Value();
    const SoftExtended b = source.Partner(operation, a);
    const long double hardwareA = HardwareOf(a);
    const long double hardwareB = HardwareOf(b);
    const long double hardware =
        extended_operations::HardwareOperation(operation, hardwareA, hardwareB);
    const SoftExtended soft = extended_operations::SoftOperation(operation, a, b);
    if (!SameBits(hardware, soft)) {
      QFAIL((QByteArray("operation ") + QByteArray::number(int(operation)) + " on " + Describe(a) +
             " and " + Describe(b) + ": hardware " + Describe(hardware) + ", software " +
             Describe(soft))
                .constData());
    }
    zeros += soft.IsZero() ? 1 : 0;
    subnormals += soft.biasedExponent() == 0 && !soft.IsZero() ? 1 : 0;
    specials += soft.IsFinite() ? 0 : 1;
    text::Extended checked{};
    const Outcome outcome = Checked(operation, a, b, checked);
    QCOMPARE(int(outcome),
             int(extended_operations::ExpectedOutcome(operation, hardwareA, hardwareB, hardware)));
    if (outcome == Outcome::Value) {
      QVERIFY(SameBits(hardware, SoftExtended(checked)));
    } else {
      ++checkedErrors;
    }
  }
  qInfo(
      "%llu operations, bit for bit: %llu zero, %llu subnormal and %llu infinite or undefined "
      "results; %llu checked errors",
      static_cast<unsigned long long>(count), static_cast<unsigned long long>(zeros),
      static_cast<unsigned long long>(subnormals), static_cast<unsigned long long>(specials),
      static_cast<unsigned long long>(checkedErrors));
  // The operands must reach the borders, not only the middle of the range.
  QVERIFY(checkedErrors > count / 100);
  QVERIFY(subnormals > count / 100);
  QVERIFY(zeros > count / 1000);
}

Q_DECLARE_METATYPE(SoftExtended)

void SoftExtendedTest::edges_data() {
  QTest::addColumn<int>("operation");
  QTest::addColumn<SoftExtended>("a");
  QTest::addColumn<SoftExtended>("b");
  const SoftExtended largest = SoftExtended::FromFields(false, 0x7ffe, ~std::uint64_t{0});
  const SoftExtended leastNormal = SoftExtended::FromFields(false, 1, std::uint64_t{1} << 63);
  const SoftExtended leastSubnormal = SoftExtended::FromFields(false, 0, 1);
  const SoftExtended zero;
  const SoftExtended one = 1;
  const SoftExtended tieAbove = SoftExtended::FromFields(false, 16383 + 63, std::uint64_t{1} << 63);
  const SoftExtended half = SoftExtended::FromFields(false, 16382, std::uint64_t{1} << 63);
  const SoftExtended oddAbove = SoftExtended::FromFields(false, 16383 + 63, (1ull << 63) | 1);
  auto row = [](const char* name, Operation operation, SoftExtended a, SoftExtended b) {
    QTest::newRow(name) << int(operation) << a << b;
  };
  row("largest + largest", Operation::Add, largest, largest);
  row("largest * 1", Operation::Multiply, largest, one);
  row("largest / half", Operation::Divide, largest, half);
  row("least normal / 2", Operation::Divide, leastNormal, SoftExtended(2));
  row("least subnormal / 2 (tie to zero)", Operation::Divide, leastSubnormal, SoftExtended(2));
  row("least subnormal * 1.5", Operation::Multiply, leastSubnormal,
      SoftExtended::FromFields(false, 16383, 3ull << 62));
  row("least normal - least subnormal", Operation::Subtract, leastNormal, leastSubnormal);
  row("2^63 + 0.5 (tie to even)", Operation::Add, tieAbove, half);
  row("(2^63 + 1) + 0.5 (tie to even)", Operation::Add, oddAbove, half);
  row("2^63 - 0.5", Operation::Subtract, tieAbove, half);
  row("0 - 0", Operation::Subtract, zero, zero);
  row("-0 + -0", Operation::Add, -zero, -zero);
  row("-0 - -0", Operation::Subtract, -zero, -zero);
  row("1 - 1", Operation::Subtract, one, one);
  row("-1 * 0", Operation::Multiply, -one, zero);
  row("0 / -1", Operation::Divide, zero, -one);
  row("1 / 0", Operation::Divide, one, zero);
  row("0 / 0", Operation::Divide, zero, zero);
  row("largest / least subnormal", Operation::Divide, largest, leastSubnormal);
  row("least subnormal / largest", Operation::Divide, leastSubnormal, largest);
  row("largest * least subnormal", Operation::Multiply, largest, leastSubnormal);
  row("1 + least subnormal", Operation::Add, one, leastSubnormal);
  row("1 - least subnormal", Operation::Subtract, one, leastSubnormal);
  // The random operands are finite; the specials' rules are rows of their own.
  const SoftExtended infinity = SoftExtended::FromFields(false, 0x7fff, std::uint64_t{1} << 63);
  const SoftExtended nan = SoftExtended::FromFields(false, 0x7fff, std::uint64_t{3} << 62);
  row("inf * 0 (invalid)", Operation::Multiply, infinity, zero);
  row("-0 * inf (invalid)", Operation::Multiply, -zero, infinity);
  row("inf * -1", Operation::Multiply, infinity, -one);
  row("inf - inf (invalid)", Operation::Subtract, infinity, infinity);
  row("-inf - inf", Operation::Subtract, -infinity, infinity);
  row("inf / inf (invalid)", Operation::Divide, infinity, -infinity);
  row("1 / -inf", Operation::Divide, one, -infinity);
  row("inf / 0", Operation::Divide, infinity, zero);
  row("NaN + inf", Operation::Add, nan, infinity);
  row("0 / NaN", Operation::Divide, zero, nan);
}

void SoftExtendedTest::edges() {
  QFETCH(int, operation);
  QFETCH(SoftExtended, a);
  QFETCH(SoftExtended, b);
  const long double hardware =
      extended_operations::HardwareOperation(Operation(operation), HardwareOf(a), HardwareOf(b));
  const SoftExtended soft = extended_operations::SoftOperation(Operation(operation), a, b);
  QVERIFY2(SameBits(hardware, soft),
           (Describe(hardware) + " against " + Describe(soft)).constData());
  text::Extended checked{};
  QCOMPARE(int(Checked(Operation(operation), a, b, checked)),
           int(extended_operations::ExpectedOutcome(Operation(operation), HardwareOf(a),
                                                    HardwareOf(b), hardware)));
}

// Fields that no operation makes: the hardware refuses a nonzero exponent with the integer bit
// clear as an invalid operand and reads a zero exponent with it set as the least normal
// exponent's value. Every operation and comparison with the value on either side, and its
// conversion, must match the hardware, and must come back.
void SoftExtendedTest::encodingsNoOperationMakes_data() {
  QTest::addColumn<SoftExtended>("value");
  const std::uint64_t integerBit = std::uint64_t{1} << 63;
  QTest::newRow("pseudo-zero (exponent of one, no significand)")
      << SoftExtended::FromFields(false, 16383, 0);
  QTest::newRow("pseudo-zero at the least exponent") << SoftExtended::FromFields(true, 1, 0);
  QTest::newRow("unnormal 0.5 * 2^0") << SoftExtended::FromFields(false, 16383, integerBit >> 1);
  QTest::newRow("unnormal at the largest exponent")
      << SoftExtended::FromFields(true, 0x7ffe, ~integerBit);
  QTest::newRow("pseudo-infinity") << SoftExtended::FromFields(false, 0x7fff, 0);
  QTest::newRow("pseudo-NaN") << SoftExtended::FromFields(true, 0x7fff, 1);
  QTest::newRow("pseudo-denormal") << SoftExtended::FromFields(false, 0, integerBit);
  QTest::newRow("pseudo-denormal, all ones")
      << SoftExtended::FromFields(true, 0, ~std::uint64_t{0});
}

void SoftExtendedTest::encodingsNoOperationMakes() {
  QFETCH(SoftExtended, value);
  const std::optional<QByteArray> mismatch =
      AnswerWithin(std::chrono::seconds(10), [value]() -> QByteArray {
        const SoftExtended others[] = {
            SoftExtended(1), SoftExtended(-3),
            SoftExtended::FromFields(false, 1, std::uint64_t{1} << 63),
            SoftExtended::FromFields(false, 0x7fff, std::uint64_t{1} << 63), SoftExtended()};
        for (const SoftExtended other : others) {
          for (const Operation operation : kOperations) {
            for (const bool valueFirst : {true, false}) {
              const SoftExtended a = valueFirst ? value : other;
              const SoftExtended b = valueFirst ? other : value;
              const long double hardware =
                  extended_operations::HardwareOperation(operation, HardwareOf(a), HardwareOf(b));
              const SoftExtended soft = extended_operations::SoftOperation(operation, a, b);
              text::Extended checked{};
              if (!SameBits(hardware, soft) ||
                  Checked(operation, a, b, checked) !=
                      extended_operations::ExpectedOutcome(operation, HardwareOf(a), HardwareOf(b),
                                                           hardware)) {
                return "operation " + QByteArray::number(int(operation)) + " on " + Describe(a) +
                       " and " + Describe(b) + ": hardware " + Describe(hardware) + ", software " +
                       Describe(soft);
              }
            }
          }
          for (const bool valueFirst : {true, false}) {
            const SoftExtended a = valueFirst ? value : other;
            const SoftExtended b = valueFirst ? other : value;
            const long double x = HardwareOf(a);
            const long double y = HardwareOf(b);
            if (text::SoftCompare(a, b) != (x < y ? -1 : x > y ? 1 : x == y ? 0 : 2)) {
              return "comparison of " + Describe(a) + " with " + Describe(b);
            }
          }
        }
        const double hardware = static_cast<double>(HardwareOf(value));
        const double soft = text::SoftToDouble(value);
        if (std::memcmp(&hardware, &soft, sizeof soft) != 0) return "conversion to double";
        return QByteArray();
      });
  QVERIFY2(mismatch.has_value(), "an operation on the value does not return");
  QVERIFY2(mismatch->isEmpty(), mismatch->constData());
}

void SoftExtendedTest::conversions() {
  OperandSource source(7);
  const std::uint64_t count = Operations() / 6;
  for (std::uint64_t i = 0; i < count; ++i) {
    // From any double, subnormals and specials included.
    std::uint64_t doubleBits = source.Bits();
    double value = 0;
    std::memcpy(&value, &doubleBits, sizeof value);
    if (!std::isnan(value)) QVERIFY(SameBits(static_cast<long double>(value), SoftExtended(value)));

    // To a double: round to nearest, double subnormals, overflow; with the checked store.
    const SoftExtended x =
        source.Value(source.Below(2) == 0 ? source.Below(2200) - 1100 : source.Exponent());
    const double hardware = static_cast<double>(HardwareOf(x));
    const double soft = text::SoftToDouble(x);
    QVERIFY2(std::memcmp(&hardware, &soft, sizeof soft) == 0, Describe(x).constData());
    try {
      const double stored = text::StoreDouble(x);
      QVERIFY(std::memcmp(&stored, &hardware, sizeof stored) == 0);
    } catch (const text::ArithmeticError& error) {
      QVERIFY(std::isinf(hardware));
      QCOMPARE(int(error.kind()), int(text::ArithmeticError::Kind::Overflow));
    }

    // From integers of every width.
    const auto wide = static_cast<std::int64_t>(source.Bits() >> source.Below(64));
    QVERIFY(SameBits(static_cast<long double>(wide), SoftExtended(wide)));
    QVERIFY(SameBits(static_cast<long double>(-wide), SoftExtended(-wide)));
    const std::uint64_t unsignedWide = source.Bits();
    QVERIFY(SameBits(static_cast<long double>(unsignedWide), SoftExtended(unsignedWide)));
    const auto narrow = static_cast<std::int32_t>(source.Bits());
    QVERIFY(SameBits(static_cast<long double>(narrow), SoftExtended(narrow)));
  }
}

void SoftExtendedTest::comparisons() {
  OperandSource source(11);
  const std::uint64_t count = Operations() / 6;
  for (std::uint64_t i = 0; i < count; ++i) {
    const SoftExtended a = source.Value();
    const SoftExtended b = source.Below(4) == 0 ? a : source.Partner(Operation::Add, a);
    const long double x = HardwareOf(a);
    const long double y = HardwareOf(b);
    const int expected = x < y ? -1 : x > y ? 1 : 0;
    QCOMPARE(text::SoftCompare(a, b), expected);
    QCOMPARE(a < b, x < y);
    QCOMPARE(a == b, x == y);
    QCOMPARE(a >= b, x >= y);
  }
}

// Constants written as decimals get the bits of the same literal on the hardware.
void SoftExtendedTest::decimalConstants() {
  constexpr SoftExtended kSlope = SoftExtended::FromDecimal(12636, 3);
  QVERIFY(SameBits(12.636L, kSlope));
  QVERIFY(SameBits(0.0009144L, SoftExtended::FromDecimal(9144, 7)));
  QVERIFY(SameBits(0x1p-10L, SoftExtended::FromDecimal(9765625, 10)));
  OperandSource source(13);
  const std::uint64_t count = Operations() / 30;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t digits = source.Bits() >> (1 + source.Below(63));
    const int scale = source.Below(19);
    long double power = 1;
    for (int k = 0; k < scale; ++k) power *= 10;
    QVERIFY(SameBits(static_cast<long double>(digits) / power,
                     SoftExtended::FromDecimal(digits, scale)));
  }
}

void SoftExtendedTest::wideArithmetic() {
  OperandSource source(17);
  const std::uint64_t count = Operations() / 6;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t a = source.Bits() >> source.Below(64);
    const std::uint64_t b = source.Bits() >> source.Below(64);
    QVERIFY(text::detail::MultiplyWidePortable(a, b) == text::detail::MultiplyWide(a, b));
    const std::uint64_t divisor = source.Bits() | (std::uint64_t{1} << 63);
    const text::detail::Uint128 dividend{source.Bits() % divisor, source.Bits()};
    std::uint64_t portableRemainder = 0;
    std::uint64_t remainder = 0;
    QCOMPARE(text::detail::DivideWidePortable(dividend, divisor, portableRemainder),
             text::detail::DivideWide(dividend, divisor, remainder));
    QCOMPARE(portableRemainder, remainder);
  }
}

// Shifts by any count from 0 to past the width, against the compiler's 128-bit integer.
void SoftExtendedTest::wideShifts_data() {
  QTest::addColumn<int>("bits");
  for (const int bits : {0, 1, 63, 64, 65, 127, 128, 129, 191, 192, 1000}) {
    QTest::addRow("%d", bits) << bits;
  }
}

void SoftExtendedTest::wideShifts() {
  QFETCH(int, bits);
  using Native = text::detail::NativeUint128;
  const text::detail::Uint128 value{0x8123456789abcdefu, 0xfedcba9876543211u};
  const Native native = (Native{value.high} << 64) | value.low;
  const Native left = bits >= 128 ? 0 : native << bits;
  const Native right = bits >= 128 ? 0 : native >> bits;
  const text::detail::Uint128 shiftedLeft = text::detail::ShiftLeft(value, bits);
  const text::detail::Uint128 shiftedRight = text::detail::ShiftRight(value, bits);
  QCOMPARE(shiftedLeft.high, std::uint64_t(left >> 64));
  QCOMPARE(shiftedLeft.low, std::uint64_t(left));
  QCOMPARE(shiftedRight.high, std::uint64_t(right >> 64));
  QCOMPARE(shiftedRight.low, std::uint64_t(right));
  QCOMPARE(text::detail::LeadingZeros(shiftedRight), bits >= 128 ? 128 : bits);
}

// The fast logarithm and MPFR's agree everywhere, near one and at the ends of the range too.
void SoftExtendedTest::naturalLogMatchesMpfr() {
  OperandSource source(19);
  const std::uint64_t count = Operations() / 30;
  for (std::uint64_t i = 0; i < count; ++i) {
    SoftExtended x = source.Value();
    if (x.IsZero()) continue;
    if (i % 4 == 0) {  // near one: just above or below it
      x = SoftExtended::FromFields(
          false, 16383 - (i % 8 == 0 ? 1 : 0),
          i % 8 == 0 ? ~(source.Bits() >> source.Below(64) >> 1)
                     : (std::uint64_t{1} << 63) | (source.Bits() >> source.Below(64)));
    }
    const int exponent = (x.biasedExponent() == 0 ? 1 : x.biasedExponent()) - 16383;
    const SoftExtended fast = text::detail::CorrectlyRoundedLogBits(x.significand(), exponent);
    const SoftExtended exact = mpfr_reference::LogBits(x.significand(), exponent);
    QVERIFY2(SameBits(HardwareOf(exact), fast), Describe(x).constData());
  }
  // Whole distances as the pace model takes them.
  for (std::uint64_t distance = 1; distance <= 100000; distance += 7) {
    const SoftExtended x = distance;
    const int exponent = x.biasedExponent() - 16383;
    QVERIFY(SameBits(HardwareOf(mpfr_reference::LogBits(x.significand(), exponent)),
                     text::detail::CorrectlyRoundedLogBits(x.significand(), exponent)));
  }
}

QTEST_GUILESS_MAIN(SoftExtendedTest)
#include "tst_soft_extended.moc"
