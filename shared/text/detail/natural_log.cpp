// SPDX-License-Identifier: MIT
#include "shared/text/detail/natural_log.h"

#include <cmath>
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

// The logarithm is first computed fast in double-double arithmetic, with an error bound relative
// to the result; when the whole interval of the bound rounds to one extended value, that value is
// the correctly rounded result. Otherwise (a result within 2^-16 of an ulp of a rounding
// boundary, or near 1 within a bound that shrinks with the distance to 1: rarely, see
// FastLogWithBound) it is computed again exactly enough, in wide fixed-point integers, as often
// as needed with twice the bits.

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

SoftExtended RoundedSum(double high, double low) {
  return SoftAdd(SoftExtended(high), SoftExtended(low));
}

bool SameValue(SoftExtended a, SoftExtended b) {
  return a.negative() == b.negative() && a.biasedExponent() == b.biasedExponent() &&
         a.significand() == b.significand();
}

// magnitude * unit with the sign, exactly as a double-double (high the nearest double, low the
// rest, |low| <= 2^-53 |high|), for magnitude < 2^72: two parts of at most 40 and 32 bits.
DoubleDouble ExactDoubleDouble(Uint128 magnitude, bool negative, double unit) {
  const auto upper = static_cast<double>(ShiftRight(magnitude, 32).low);
  const auto lower = static_cast<double>(magnitude.low & 0xffffffffu);
  const DoubleDouble value = TwoSum(upper * (unit * 0x1p32), lower * unit);
  return negative ? DoubleDouble{-value.high, -value.low} : value;
}

// x = 2^k (1 + t) / r with t exact: r = R / 2^16 from a table row, or r = 1 (a row of zeros)
// and k = 0 within 2^-7 of 1, where ln x is near zero and no row may add a term larger than it.
struct Reduced {
  int k;
  const LogTableEntry& row;
  DoubleDouble t;
  bool nearOne;
};

constexpr LogTableEntry kNoRow{1u << 16, 0, 0};

Reduced Reduce(std::uint64_t significand, int exponent) {
  if (exponent == 0 && (significand >> 56) == 0x80) {  // x in [1, 1 + 2^-7)
    return {0, kNoRow,
            ExactDoubleDouble({0, significand - (std::uint64_t{1} << 63)}, false, 0x1p-63), true};
  }
  if (exponent == -1 && (significand >> 57) == 0x7f) {  // x in [1 - 2^-7, 1)
    return {0, kNoRow, ExactDoubleDouble({0, std::uint64_t{0} - significand}, true, 0x1p-64), true};
  }
  const LogTableEntry& row = kLogTable[(significand >> 56) & 127];
  // t * 2^79 = significand * R - 2^79 exactly, below 2^72 in magnitude.
  const Uint128 product = MultiplyWide(significand, row.reciprocal);
  const Uint128 one{std::uint64_t{1} << 15, 0};
  const bool negative = product < one;
  return {exponent, row,
          ExactDoubleDouble(negative ? Subtract(one, product) : Subtract(product, one), negative,
                            0x1p-79),
          false};
}

// 1/3 = kThirdHigh + kThirdLow + 2^-108 / 3.
constexpr double kThirdHigh = 0x1.5555555555555p-2;
constexpr double kThirdLow = 0x1.5555555555555p-56;

// The fast value v' = ln x + e, and the bound it is rounded with. With u = 2^-53, T = |t| and
// ln(1 + t) = t - t^2/2 + t^3/3 - t^4/4 + the sum over n >= 5 of -(-t)^n / n, v' is the sum of
// k ln 2 + ln r (zero near 1), t = a + b (|b| <= u |a|), the square's part -(a^2 + 2ab)/2, the
// cubic t^3 (1/3 - t/4) in double-double, and the tail n = 5..13 in double, each operation
// rounded on its own to nearest, away from underflow and overflow (|t| >= 2^-79,
// |x| < 2^16385), so that TwoSum and TwoProduct are exact. The parts of e:
// - the series left off after t^13: below T^14 / 14 / (1 - T) <= 2^-66.8 T^5 (T <= 2^-7);
// - square: b^2/2 left off and a b rounded: below 1.5 u^2 T^2 <= 2^-112 T;
// - cubic: t^3 as a double-double to 21 u^2 T^3 (3 a b^2 + b^3 left off, four roundings of
//   parts below 5 u T^3), 1/3 - t/4 to 2^-105.5 (1/3's rest and two roundings), their product
//   to 10 u^2 T^3 (one part left off, four roundings): in all below 2^-100 T^3 <= 2^-114 T;
// - tail: its Horner sum of degree 8 in a, whose terms add to at most 0.2014 and its value to
//   at least 0.1986, is within 16.3 u of its value (16 roundings), its coefficients add u, a^5
//   from three roundings and the product one more: the computed tail lies within 22.5 u of its
//   value at a, which lies within 1.008 u T^5 (a's distance |b| times the derivative) of its
//   value at t, which is below 0.2014 T^5; in all below 5.6 u T^5 = 2^-50.5 T^5;
// - the sum: six additions by TwoSum, exact; their errors and the five low parts (each below
//   u H, with H the largest term or partial sum) summed in eleven roundings of partial sums
//   below 12 u H: below 132 u^2 H <= 2^-98.9 H;
// - a row's logarithm within 2^-107 of its value (the tests check each row): below 2^-107.5;
// - k ln 2: kLn2High k exact (37 bits times |k| < 2^15), kLn2Low within 2^-93 of
//   ln 2 - kLn2High (the tests check it), k kLn2Low rounded to u 2^-39.1 |k|: below 2^-91.5 |k|.
// Near 1 (T <= 2^-7, k = 0, no row, H <= 1.01 T), e is below (2^-50.5 T^4 + 2^-98.9) T, and
// |ln x| >= T (1 - 2^-8): |e| <= (2^-50.4 T^4 + 2^-98.8) |ln x|. Elsewhere T < 2^-7.99, so the
// tail is below 2^-90.4, and |ln x| >= ln(1 + 2^-7) > 2^-7.01; for k >= 1 |ln x| >= k ln 2, for
// k <= -2 |ln x| >= |k| ln 2 / 2, with H <= 0.694 |k| + 0.71. So e is below 2^-90.4 +
// 2^-91.5 |k| + 2^-98.9 (0.694 |k| + 0.71): |e| <= 2^-82.8 |ln x|.
//
// The bound is more than twice that, relative to |v'|: near 1 (2^-49 a^4 + 2^-97) |v'|, where
// a^4, computed, is at least T^4 (1 - 2^-50), elsewhere 2^-81 |v'|; so |e| is below half of it.
// Its own two roundings, |ln x| against |v'| (2^-78) and the rounding of low -+ the bound (at
// most u |low| + u bound, with |low| <= u |high| and bound >= 2^-97 |high|) take less than 2^-8
// of it. So ln x lies between v' - bound and v' + bound as computed, and when both round to
// the same extended value, so does ln x: rounding is monotonic. That interval holds a rounding
// boundary for at most 1 in 65000 arguments elsewhere, and near 1 for 1 in 4000 at T = 2^-7,
// 1 in 10^6 at T = 2^-9 and fewer closer; left open are mostly logarithms really near a
// boundary, such as those of arguments whose distance t from 1 has only a few bits, where
// t - t^2/2 may be a rounding boundary.
FastLogValue FastLogWithBound(std::uint64_t significand, int exponent) {
  const Reduced x = Reduce(significand, exponent);
  const double a = x.t.high;
  const double b = x.t.low;
  const DoubleDouble square = TwoProduct(a, a);
  DoubleDouble cube = TwoProduct(square.high, a);
  cube.low += square.low * a + square.high * (3 * b);
  DoubleDouble factor = TwoSum(kThirdHigh, -0.25 * a);  // 1/3 - t/4
  factor.low += kThirdLow - 0.25 * b;
  DoubleDouble cubic = TwoProduct(cube.high, factor.high);
  cubic.low += cube.high * factor.low + cube.low * factor.high;
  const double fourth = square.high * square.high;
  const double tail =
      fourth * a *
      (1.0 / 5 +
       a * (-1.0 / 6 +
            a * (1.0 / 7 +
                 a * (-1.0 / 8 +
                      a * (1.0 / 9 +
                           a * (-1.0 / 10 + a * (1.0 / 11 + a * (-1.0 / 12 + a * (1.0 / 13)))))))));

  DoubleDouble sum{x.k * kLn2High, 0};
  Accumulate(sum, x.row.logHigh);
  Accumulate(sum, a);
  Accumulate(sum, -0.5 * square.high);
  Accumulate(sum, cubic.high);
  Accumulate(sum, tail);
  Accumulate(sum, x.k * kLn2Low);
  sum.low += x.row.logLow + b - 0.5 * square.low - a * b + cubic.low;
  const DoubleDouble result = TwoSum(sum.high, sum.low);
  const double relativeBound = x.nearOne ? 0x1p-49 * fourth + 0x1p-97 : 0x1p-81;
  return {result.high, result.low, relativeBound * std::fabs(result.high)};
}

// ln(significand * 2^(exponent - 63)), significand normalised, x != 1; no value when the bound
// leaves the rounding open.
std::optional<SoftExtended> FastLog(std::uint64_t significand, int exponent) {
  const FastLogValue value = FastLogWithBound(significand, exponent);
  const SoftExtended below = RoundedSum(value.high, value.low - value.bound);
  const SoftExtended above = RoundedSum(value.high, value.low + value.bound);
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

// ln 2 = 2 atanh(1/3) with the given fractional bits, and its error bound in units of the last.
struct FixedLn2 {
  BigUnsigned value;
  std::uint64_t error = 0;
};

FixedLn2 ComputeLn2(std::size_t precision) {
  FixedLn2 ln2;
  ln2.value = TwiceAtanh(BigUnsigned(1), BigUnsigned(3), precision, ln2.error);
  return ln2;
}

// The first precision's, which settles all but a few exact logarithms, is computed once.
FixedLn2 Ln2(std::size_t precision) {
  static const FixedLn2 first = ComputeLn2(kFirstExactPrecision);
  return precision == kFirstExactPrecision ? first : ComputeLn2(precision);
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
    FixedLn2 powerLog = Ln2(precision);
    const auto times = static_cast<std::uint32_t>(power < 0 ? -power : power);
    powerLog.value.MultiplySmall(times);
    error += times * powerLog.error;
    log = Sum(std::move(log), Fixed{power < 0, std::move(powerLog.value)});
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
  if (significand == (std::uint64_t{1} << 63) && exponent == 0) {
    return SoftExtended();  // ln 1 = +0
  }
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

FastLogValue FastLogBeforeRounding(std::uint64_t significand, int exponent) {
  Normalise(significand, exponent);
  return FastLogWithBound(significand, exponent);
}

SoftExtended ExactLogBits(std::uint64_t significand, int exponent, std::size_t firstPrecision) {
  Normalise(significand, exponent);
  return ExactLog(significand, exponent, firstPrecision);
}

}  // namespace text::detail
