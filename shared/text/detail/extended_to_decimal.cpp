// SPDX-License-Identifier: MIT
#include "shared/text/detail/extended_to_decimal.h"

#include <string>

#include "shared/text/detail/big_unsigned.h"
#include "shared/text/detail/extended_bits.h"
#include "shared/text/detail/powers_of_ten.h"
#include "shared/text/detail/wide_integer.h"

namespace text::detail {

namespace {

constexpr int kDigits = 18;
constexpr std::uint64_t kTenTo17 = kPowersOfTen[kDigits - 1];
constexpr std::uint64_t kTenTo18 = kPowersOfTen[kDigits];

// The fast path covers magnitudes in [2^-10, 10^18): at most 73 fraction bits, so the fraction
// fits a 128-bit fixed-point word even after multiplying it by ten.
constexpr int kLeastFastExponent = -10;
constexpr Extended kTenTo18Extended = kTenTo18;

int DecimalLength(std::uint64_t value) {
  int length = 1;
  for (; value >= 10; value /= 10) {
    ++length;
  }
  return length;
}

RoundedDecimal Normalised(std::uint64_t significand, int exponent) {
  if (significand == kTenTo18) {  // the rounding carried into a 19th digit
    return {kTenTo17, exponent + 1};
  }
  return {significand, exponent};
}

// Integer part and binary fraction read straight from the bits; each decimal digit of the
// fraction comes out exactly by multiplying the fixed-point fraction by ten.
RoundedDecimal FastRound(const ExtendedBits& bits) {
  const int fractionBits = 63 - bits.exponent;  // 4 .. 73
  std::uint64_t integer = 0;
  Uint128 fraction{0, bits.significand};
  if (fractionBits < 64) {
    integer = bits.significand >> fractionBits;
    fraction.low = bits.significand & ((std::uint64_t{1} << fractionBits) - 1);
  }
  const Uint128 one{0, 1};
  const Uint128 mask = Subtract(ShiftLeft(one, fractionBits), one);
  const Uint128 half = ShiftLeft(one, fractionBits - 1);

  std::uint64_t significand = integer;
  int length = integer == 0 ? 0 : DecimalLength(integer);
  int exponent = 0;
  while (length < kDigits) {
    fraction = MultiplySmall(fraction, 10);
    const std::uint64_t digit = ShiftRight(fraction, fractionBits).low;
    fraction = fraction & mask;
    significand = significand * 10 + digit;
    --exponent;
    if (significand != 0) {  // leading zeros of a value below one are not significant
      ++length;
    }
  }
  if (half < fraction || (fraction == half && (significand & 1) != 0)) {
    ++significand;
  }
  return Normalised(significand, exponent);
}

// The exact decimal digits of a finite magnitude: value = digits * 10^exponent.
struct ExactDecimal {
  std::string digits;  // no leading zero
  int exponent;
};

// Any finite magnitude: its exact value as a big integer times a power of ten.
ExactDecimal ExactDigits(const ExtendedBits& bits) {
  BigUnsigned integer(bits.significand);
  const int binaryExponent = bits.exponent - 63;
  int decimalExponent = 0;
  if (binaryExponent >= 0) {
    integer.ShiftLeft(static_cast<std::size_t>(binaryExponent));
  } else {
    // m * 2^-k = m * 5^k * 10^-k
    integer.MultiplyByPowerOfFive(static_cast<std::size_t>(-binaryExponent));
    decimalExponent = binaryExponent;
  }
  return {integer.ToDecimalDigits(), decimalExponent};
}

// The first `count` digits as a number, padded with zeros when there are fewer.
std::uint64_t LeadingDigits(const std::string& digits, int count) {
  const int length = static_cast<int>(digits.size());
  std::uint64_t significand = 0;
  for (int i = 0; i < count; ++i) {
    significand = significand * 10 + (i < length ? static_cast<std::uint64_t>(digits[i] - '0') : 0);
  }
  return significand;
}

RoundedDecimal ExactRound(const ExtendedBits& bits) {
  const ExactDecimal exact = ExactDigits(bits);
  const std::string& digits = exact.digits;
  const int length = static_cast<int>(digits.size());
  std::uint64_t significand = LeadingDigits(digits, kDigits);
  if (length <= kDigits) {
    return {significand, exact.exponent - (kDigits - length)};
  }
  const char firstDropped = digits[kDigits];
  const bool restNonzero = digits.find_first_not_of('0', kDigits + 1) != std::string::npos;
  if (firstDropped > '5' || (firstDropped == '5' && (restNonzero || (significand & 1) != 0))) {
    ++significand;
  }
  return Normalised(significand, exact.exponent + (length - kDigits));
}

}  // namespace

RoundedDecimal RoundTo18Digits(Extended magnitude) {
  const ExtendedBits bits = SplitExtended(magnitude);
  if (bits.exponent >= kLeastFastExponent && magnitude < kTenTo18Extended) {
    return FastRound(bits);
  }
  return ExactRound(bits);
}

RoundedDecimal RoundHalfAwayToDigits(Extended magnitude, int digits) {
  const ExactDecimal exact = ExactDigits(SplitExtended(magnitude));
  const int length = static_cast<int>(exact.digits.size());
  std::uint64_t significand = LeadingDigits(exact.digits, digits);
  if (length <= digits) {
    return {significand, exact.exponent - (digits - length)};
  }
  // Half away from zero on the exact value: only the first dropped digit decides.
  int exponent = exact.exponent + (length - digits);
  if (exact.digits[static_cast<std::size_t>(digits)] >= '5') {
    ++significand;
    if (significand ==
        kPowersOfTen[static_cast<std::size_t>(digits)]) {  // carried into one digit more
      significand /= 10;
      ++exponent;
    }
  }
  return {significand, exponent};
}

}  // namespace text::detail
