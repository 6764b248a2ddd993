// SPDX-License-Identifier: MIT
#include "shared/text/detail/decimal_to_extended.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "shared/text/detail/big_unsigned.h"
#include "shared/text/detail/extended_bits.h"
#include "shared/text/detail/powers_of_ten.h"

namespace text::detail {

namespace {

// Extended format: 64-bit significand, top bit at most 2^16383, least subnormal 2^-16445.
constexpr int kSignificandBits = 64;
constexpr std::int64_t kMaxTopExponent = 16383;
constexpr std::int64_t kLeastUnitExponent = -16445;

// Every value at or above 10^4933 overflows; every value below 10^-4951 is under half the
// least subnormal (about 1.8e-4951) and rounds to zero.
constexpr std::int64_t kOverflowDecade = 4933;
constexpr std::int64_t kZeroDecade = -4951;

// Every midpoint between neighbouring extended values has fewer significant decimal digits than
// this, so digits beyond it only matter through whether any of them is nonzero.
constexpr std::size_t kMaxExactDigits = 12000;

// Quotient bits kept when dividing, two more than the significand: a round bit and a guard bit
// above the sticky remainder.
constexpr std::size_t kQuotientBits = kSignificandBits + 2;

int BitLength64(std::uint64_t value) {
  int length = 0;
  for (; value != 0; value >>= 1) {
    ++length;
  }
  return length;
}

// Rounds (integer + fraction) * 2^binaryExponent, where 0 <= fraction < 1 is nonzero exactly
// when inexact is set. With inexact set the integer must carry at least two bits below the kept
// ones, which the callers guarantee.
std::optional<Extended> RoundBinary(const BigUnsigned& integer, std::int64_t binaryExponent,
                                    bool inexact, bool negative) {
  const std::int64_t topExponent =
      static_cast<std::int64_t>(integer.BitLength()) - 1 + binaryExponent;
  if (topExponent > kMaxTopExponent) {
    return std::nullopt;
  }
  // Exponent of the least significant kept bit; fixed below the normal range (subnormals).
  std::int64_t unitExponent = std::max(topExponent - (kSignificandBits - 1), kLeastUnitExponent);
  const std::int64_t dropped = unitExponent - binaryExponent;
  std::uint64_t significand = 0;
  if (dropped <= 0) {
    significand = integer.Bits64(0) << -dropped;
  } else {
    const auto roundBit = static_cast<std::size_t>(dropped - 1);
    significand = integer.Bits64(static_cast<std::size_t>(dropped));
    const bool above = integer.Bit(roundBit);
    const bool sticky = inexact || integer.AnyBitBelow(roundBit);
    if (above && (sticky || (significand & 1) != 0)) {
      ++significand;
      if (significand == 0) {  // carried out of 64 bits
        significand = std::uint64_t{1} << 63;
        ++unitExponent;
      }
    }
  }
  if (significand != 0 && BitLength64(significand) - 1 + unitExponent > kMaxTopExponent) {
    return std::nullopt;
  }
  // Exact: the significand fits and its unit is within range.
  return MakeExtended(negative, significand, static_cast<int>(unitExponent));
}

}  // namespace

std::optional<Extended> DecimalToExtended(std::string_view digits, std::int64_t exponent,
                                          bool negative) {
  const Extended zero = negative ? -Extended(0) : Extended(0);
  if (digits.empty()) {
    return zero;
  }
  const auto digitCount = static_cast<std::int64_t>(digits.size());
  // The value lies in [10^(digitCount - 1 + exponent), 10^(digitCount + exponent)).
  if (digitCount - 1 + exponent >= kOverflowDecade) {
    return std::nullopt;
  }
  if (digitCount + exponent <= kZeroDecade) {
    return zero;
  }

  // Ordinary texts: an exact integer times or over an exact power of ten, one rounding.
  // Up to 19 digits stay below 10^19 and so fit 64 bits, which the extended significand holds.
  if (digitCount <= kLargestPowerOfTen64 && exponent >= -kLargestExactExtendedPowerOfTen &&
      exponent <= kLargestExactExtendedPowerOfTen) {
    std::uint64_t integer = 0;
    for (char digit : digits) {
      integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    const auto exact = static_cast<Extended>(integer);
    const Extended power = ExactExtendedPowerOfTen(static_cast<int>(std::abs(exponent)));
    // Neither can overflow: at most 10^19 * 10^27.
    const Extended magnitude =
        exponent >= 0 ? text::Multiply(exact, power) : text::Divide(exact, power);
    return negative ? -magnitude : magnitude;
  }

  std::string shortened;
  if (digits.size() > kMaxExactDigits) {
    // Keep the leading digits and stand for any nonzero rest with one more nonzero digit.
    const std::string_view rest = digits.substr(kMaxExactDigits);
    const bool restNonzero = rest.find_first_not_of('0') != std::string_view::npos;
    shortened.assign(digits.substr(0, kMaxExactDigits));
    exponent += static_cast<std::int64_t>(rest.size());
    if (restNonzero) {
      shortened += '1';
      --exponent;
    }
    digits = shortened;
  }

  BigUnsigned integer = BigUnsigned::FromDecimalDigits(digits);
  if (exponent >= 0) {
    // 10^e = 5^e * 2^e: the power of two goes into the binary exponent.
    integer.MultiplyByPowerOfFive(static_cast<std::size_t>(exponent));
    return RoundBinary(integer, exponent, false, negative);
  }
  const auto fivePower = static_cast<std::size_t>(-exponent);
  BigUnsigned divisor(1);
  divisor.MultiplyByPowerOfFive(fivePower);
  // Scale the dividend so that the quotient has at least kQuotientBits bits.
  const auto dividendBits = static_cast<std::int64_t>(integer.BitLength());
  const auto divisorBits = static_cast<std::int64_t>(divisor.BitLength());
  const std::int64_t scale = std::max<std::int64_t>(
      0, static_cast<std::int64_t>(kQuotientBits) - dividendBits + divisorBits);
  integer.ShiftLeft(static_cast<std::size_t>(scale));
  BigUnsigned quotient;
  BigUnsigned remainder;
  BigUnsigned::Divide(integer, divisor, quotient, remainder);
  return RoundBinary(quotient, exponent - scale, !remainder.IsZero(), negative);
}

}  // namespace text::detail
