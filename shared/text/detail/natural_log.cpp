// SPDX-License-Identifier: MIT
#include "shared/text/detail/natural_log.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "shared/text/detail/big_unsigned.h"
#include "shared/text/detail/extended_bits.h"
#include "shared/text/detail/log_table.h"
#include "shared/text/detail/wide_integer.h"

// The error bounds below assume every double operation is rounded on its own.
#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace text::detail {

namespace {

// The logarithm is first computed fast in double-double arithmetic, with an error bound; when
// the whole interval of the bound rounds to one extended value, that value is the correctly
// rounded result. Otherwise it is computed again exactly enough, in wide fixed-point integers, as
// often as needed with twice the bits: when the result lies near a rounding boundary, and, since
// the bound is absolute, for every result too near zero for it to decide (every x within 2^-7 of
// 1, about half of those within 2^-6 and a quarter within 2^-5).

struct DoubleDouble {
  double high;
  double low;
};

// a + b exactly as a rounded sum and its error.
DoubleDouble TwoSum(double a, double b) {
  const double sum = a + b;
  const double bPart = sum - a;
  return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// a * b exactly as a rounded product and its error (Dekker's splitting).
DoubleDouble TwoProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double product = a * b;
  const double aScaled = kSplitter * a;
  const double aHigh = aScaled - (aScaled - a);
  const double aLow = a - aHigh;
  const double bScaled = kSplitter * b;
  const double bHigh = bScaled - (bScaled - b);
  const double bLow = b - bHigh;
  return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

void Accumulate(DoubleDouble& sum, double term) {
  const DoubleDouble added = TwoSum(sum.high, term);
  sum.high = added.high;
  sum.low += added.low;
}

// The fast result's distance from ln x is below 2^-75 (the largest parts: the series tail in
// double precision and the exponent times kLn2Low); the margin makes it safe.
constexpr double kErrorBound = 0x1p-72;

SoftExtended RoundedSum(double high, double low) {
  return SoftAdd(SoftExtended(high), SoftExtended(low));
}

bool SameValue(SoftExtended a, SoftExtended b) {
  return a.negative() == b.negative() && a.biasedExponent() == b.biasedExponent() &&
         a.significand() == b.significand();
}

// ln(significand * 2^(exponent - 63)), significand normalised; no value when the bound leaves
// the rounding open.
std::optional<SoftExtended> FastLog(std::uint64_t significand, int exponent) {
  const LogTableEntry& entry = kLogTable[(significand >> 56) & 127];
  // T = significand * R - 2^79 exactly; t = T * 2^-79, |T| < 2^72.
  const Uint128 product = MultiplyWide(significand, entry.reciprocal);
  const Uint128 one{std::uint64_t{1} << 15, 0};
  const bool negative = product < one;
  const Uint128 magnitude = negative ? Subtract(one, product) : Subtract(product, one);
  const auto upper = static_cast<double>(ShiftRight(magnitude, 32).low);  // below 2^40
  const auto lower = static_cast<double>(magnitude.low & 0xffffffffu);
  DoubleDouble t = TwoSum(upper * 0x1p-47, lower * 0x1p-79);
  if (negative) {
    t = {-t.high, -t.low};
  }

  // ln(1 + t) = t - t^2/2 + t^3 * (1/3 - t/4 + ... - t^7/10) + O(t^11).
  const double x = t.high;
  const double tail =
      x * x * x *
      (1.0 / 3 + x * (-1.0 / 4 +
                      x * (1.0 / 5 + x * (-1.0 / 6 +
                                          x * (1.0 / 7 + x * (-1.0 / 8 +
                                                              x * (1.0 / 9 + x * (-1.0 / 10))))))));
  const DoubleDouble square = TwoProduct(x, x);

  DoubleDouble sum{exponent * kLn2High, 0};
  Accumulate(sum, entry.logHigh);
  Accumulate(sum, t.high);
  Accumulate(sum, -0.5 * square.high);
  Accumulate(sum, tail);
  Accumulate(sum, exponent * kLn2Low);
  sum.low += entry.logLow + t.low - x * t.low - 0.5 * square.low;
  const DoubleDouble result = TwoSum(sum.high, sum.low);

  const SoftExtended below = RoundedSum(result.high, result.low - kErrorBound);
  const SoftExtended above = RoundedSum(result.high, result.low + kErrorBound);
  if (!SameValue(below, above)) {
    return std::nullopt;
  }
  return below;
}

// A signed fixed-point number: magnitude * 2^-precision.
struct Fixed {
  bool negative = false;
  BigUnsigned magnitude;
};

Fixed Sum(Fixed a, const Fixed& b) {
  if (a.negative == b.negative) {
    a.magnitude.Add(b.magnitude);
  } else if (Compare(a.magnitude, b.magnitude) >= 0) {
    a.magnitude.Subtract(b.magnitude);
  } else {
    BigUnsigned difference = b.magnitude;
    difference.Subtract(a.magnitude);
    a = {b.negative, std::move(difference)};
  }
  return a;
}

// 2 atanh(numerator / denominator) = ln((denominator + numerator) / (denominator - numerator))
// with the given fractional bits, for 0 <= numerator / denominator <= 1/3: the series
// 2 (s + s^3/3 + s^5/5 + ...), every product and quotient rounded down. Adds to error a bound on
// the result's distance from the exact value in units of the last place: below 2 ulp for s and
// its square, below 1.76 ulp for every power (each adds at most 1.56 and keeps a ninth of the
// last), 1.6 ulp a term, 2 ulp for the terms left off; doubled and taken twice for safety.
BigUnsigned TwiceAtanh(const BigUnsigned& numerator, const BigUnsigned& denominator,
                       std::size_t precision, std::uint64_t& error) {
  BigUnsigned scaled = numerator;
  scaled.ShiftLeft(precision);
  BigUnsigned s;
  BigUnsigned remainder;
  BigUnsigned::Divide(scaled, denominator, s, remainder);
  BigUnsigned square = BigUnsigned::Multiply(s, s);
  square.ShiftRight(precision);
  BigUnsigned sum = s;
  BigUnsigned power = s;
  std::uint64_t terms = 1;
  for (std::uint32_t odd = 3;; odd += 2) {
    power = BigUnsigned::Multiply(power, square);
    power.ShiftRight(precision);
    if (power.IsZero()) break;
    BigUnsigned term = power;
    term.DivideSmall(odd);
    sum.Add(term);
    ++terms;
  }
  sum.ShiftLeft(1);
  error += 8 * terms + 8;
  return sum;
}

// The fixed-point value rounded to nearest extended, ties to even.
SoftExtended Rounded(const Fixed& value, std::size_t precision) {
  const std::size_t length = value.magnitude.BitLength();
  const int scale = -static_cast<int>(precision);
  if (length <= 64) {
    return MakeSoftExtended(value.negative, value.magnitude.Bits64(0), scale);
  }
  const std::size_t dropped = length - 64;
  std::uint64_t significand = value.magnitude.Bits64(dropped);
  int unitExponent = static_cast<int>(dropped) + scale;
  const bool half = value.magnitude.Bit(dropped - 1);
  if (half && ((significand & 1) != 0 || value.magnitude.AnyBitBelow(dropped - 1))) {
    ++significand;
    if (significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++unitExponent;
    }
  }
  return MakeSoftExtended(value.negative, significand, unitExponent);
}

// The significand of sqrt(2), rounded down: above it, the argument is halved before the series.
constexpr std::uint64_t kSqrt2Significand = 0xb504f333f9de6484u;

// ln(significand * 2^(exponent - 63)), significand normalised, from fixed-point sums with the
// given fractional bits; no value when their error bound leaves the rounding open.
std::optional<SoftExtended> FixedPointLog(std::uint64_t significand, int exponent,
                                          std::size_t precision) {
  // x = y * 2^power with y = significand / 2^unitBits in (0.70, 1.42], so that
  // s = (y - 1) / (y + 1) lies within +-0.172 and ln y = 2 atanh(s).
  const bool halve = significand > kSqrt2Significand;
  const int power = exponent + (halve ? 1 : 0);
  BigUnsigned one(1);
  one.ShiftLeft(halve ? 64 : 63);
  const BigUnsigned m(significand);
  const bool belowOne = Compare(m, one) < 0;
  BigUnsigned numerator = belowOne ? one : m;
  numerator.Subtract(belowOne ? m : one);
  BigUnsigned denominator = m;
  denominator.Add(one);

  std::uint64_t error = 0;
  Fixed log{belowOne, TwiceAtanh(numerator, denominator, precision, error)};
  if (power != 0) {
    // ln 2 = 2 atanh(1/3).
    std::uint64_t ln2Error = 0;
    BigUnsigned powerLog = TwiceAtanh(BigUnsigned(1), BigUnsigned(3), precision, ln2Error);
    const auto times = static_cast<std::uint32_t>(power < 0 ? -power : power);
    powerLog.MultiplySmall(times);
    error += times * ln2Error;
    log = Sum(std::move(log), Fixed{power < 0, std::move(powerLog)});
  }
  const SoftExtended below = Rounded(Sum(log, Fixed{true, BigUnsigned(error)}), precision);
  const SoftExtended above = Rounded(Sum(log, Fixed{false, BigUnsigned(error)}), precision);
  if (!SameValue(below, above)) {
    return std::nullopt;
  }
  return below;
}

SoftExtended ExactLog(std::uint64_t significand, int exponent, std::size_t precision) {
  if (significand == (std::uint64_t{1} << 63) && exponent == 0) {
    return SoftExtended();  // ln 1 = +0, the one exact case
  }
  // Any other logarithm is irrational, never on a rounding boundary: enough bits settle it.
  for (;; precision *= 2) {
    if (const std::optional<SoftExtended> result =
            FixedPointLog(significand, exponent, precision)) {
      return *result;
    }
  }
}

void Normalise(std::uint64_t& significand, int& exponent) {
  while ((significand >> 63) == 0) {  // subnormals
    significand <<= 1;
    --exponent;
  }
}

}  // namespace

SoftExtended CorrectlyRoundedLogBits(std::uint64_t significand, int exponent) {
  Normalise(significand, exponent);
  if (const std::optional<SoftExtended> fast = FastLog(significand, exponent)) {
    return *fast;
  }
  return ExactLog(significand, exponent, kFirstExactPrecision);
}

Extended CorrectlyRoundedLog(Extended x) {
  const ExtendedBits bits = SplitExtended(x);
  const SoftExtended result = CorrectlyRoundedLogBits(bits.significand, bits.exponent);
#ifdef TEXT_HARDWARE_EXTENDED
  return static_cast<long double>(result);
#else
  return result;
#endif
}

SoftExtended ExactLogBits(std::uint64_t significand, int exponent, std::size_t firstPrecision) {
  Normalise(significand, exponent);
  return ExactLog(significand, exponent, firstPrecision);
}

}  // namespace text::detail
