// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <cstdint>
#include <type_traits>

namespace text {

// The x87 80-bit extended format in software, bit for bit: a 64-bit significand with an
// explicit integer bit, a 15-bit biased exponent, subnormals, and rounding to nearest with ties
// to even. It is the extended type where the hardware lacks that format, and on x86-64 when
// SUITE_SOFT_EXTENDED is on. It has no arithmetic operators: all arithmetic goes through the
// functions below (and the checked ones of extended.h), so no code can slip into another
// precision by accident.
// Raw fields can spell encodings that no operation makes. As on the x87 unit, those with a
// nonzero exponent and the integer bit clear (unnormals, pseudo-zeros, pseudo-infinities,
// pseudo-NaNs) are invalid operands: they count as NaNs, and every operation on them gives the
// default NaN. A zero exponent with the integer bit set (a pseudo-denormal) is the value it
// spells, the least normal exponent's.
class SoftExtended {
 public:
  static constexpr int kExponentBias = 16383;
  static constexpr int kSpecialExponent = 0x7fff;  // infinities and NaNs

  constexpr SoftExtended() = default;

  // Exact: every integer of up to 64 bits fits the significand.
  template <typename Integer, typename = std::enable_if_t<std::is_integral_v<Integer>>>
  constexpr SoftExtended(Integer value)  // NOLINT: implicit, like the built-in conversion
      : negative_(value < 0) {
    std::uint64_t magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) magnitude = ~magnitude + 1;
    if (magnitude != 0) {
      int top = 63;
      while ((magnitude >> top) == 0) --top;
      significand_ = magnitude << (63 - top);
      biasedExponent_ = static_cast<std::uint16_t>(top + kExponentBias);
    }
  }

  // Exact: every double is an extended value.
  SoftExtended(double value);  // NOLINT: implicit, like the built-in conversion

#if LDBL_MANT_DIG == 64
  // Where long double is this very format, the two convert into each other bit for bit.
  SoftExtended(long double value);  // NOLINT
  operator long double() const;     // NOLINT
#else
  // Elsewhere long double is another format: it must not slip in through double unnoticed.
  SoftExtended(long double value) = delete;
#endif

  // The raw fields; the caller keeps the integer bit consistent with the exponent.
  static constexpr SoftExtended FromFields(bool negative, int biasedExponent,
                                           std::uint64_t significand) {
    SoftExtended value;
    value.negative_ = negative;
    value.biasedExponent_ = static_cast<std::uint16_t>(biasedExponent);
    value.significand_ = significand;
    return value;
  }

  // digits * 10^-scale correctly rounded, for constants: digits below 2^63, 0 <= scale <= 18.
  static constexpr SoftExtended FromDecimal(std::uint64_t digits, int scale);

  constexpr bool negative() const {
    return negative_;
  }
  constexpr int biasedExponent() const {
    return biasedExponent_;
  }
  constexpr std::uint64_t significand() const {
    return significand_;
  }

  // Zero, subnormals and pseudo-denormals, and normal values with their integer bit.
  constexpr bool IsFinite() const {
    return biasedExponent_ == 0 ||
           (biasedExponent_ != kSpecialExponent && (significand_ >> 63) != 0);
  }
  constexpr bool IsInfinity() const {
    return biasedExponent_ == kSpecialExponent && significand_ == std::uint64_t{1} << 63;
  }
  // A NaN, or an encoding the hardware refuses as an operand.
  constexpr bool IsNaN() const {
    return !IsFinite() && !IsInfinity();
  }
  constexpr bool IsZero() const {
    return biasedExponent_ == 0 && significand_ == 0;
  }

  constexpr SoftExtended operator-() const {
    return FromFields(!negative_, biasedExponent_, significand_);
  }

 private:
  std::uint64_t significand_ = 0;
  std::uint16_t biasedExponent_ = 0;
  bool negative_ = false;
};

// Arithmetic rounded once to nearest, ties to even, with the hardware's special values: an
// overflow gives an infinity, 0/0 and operations on NaNs give a NaN, x/0 an infinity.
SoftExtended SoftAdd(SoftExtended a, SoftExtended b);
SoftExtended SoftSubtract(SoftExtended a, SoftExtended b);
SoftExtended SoftMultiply(SoftExtended a, SoftExtended b);
SoftExtended SoftDivide(SoftExtended a, SoftExtended b);
// Rounded to nearest into a double, subnormals included; beyond its range an infinity.
double SoftToDouble(SoftExtended value);

// -1, 0 or 1; 2 when either is a NaN. Zeros of either sign are equal.
int SoftCompare(SoftExtended a, SoftExtended b);

// Comparisons between two values of this type only: a mix with a built-in type would be
// ambiguous where long double converts both ways.
template <typename T, typename = std::enable_if_t<std::is_same_v<T, SoftExtended>>>
bool operator==(const T& a, const T& b) {
  return SoftCompare(a, b) == 0;
}
template <typename T, typename = std::enable_if_t<std::is_same_v<T, SoftExtended>>>
bool operator!=(const T& a, const T& b) {
  return SoftCompare(a, b) != 0;
}
template <typename T, typename = std::enable_if_t<std::is_same_v<T, SoftExtended>>>
bool operator<(const T& a, const T& b) {
  return SoftCompare(a, b) == -1;
}
template <typename T, typename = std::enable_if_t<std::is_same_v<T, SoftExtended>>>
bool operator>(const T& a, const T& b) {
  return SoftCompare(a, b) == 1;
}
template <typename T, typename = std::enable_if_t<std::is_same_v<T, SoftExtended>>>
bool operator<=(const T& a, const T& b) {
  const int order = SoftCompare(a, b);
  return order == -1 || order == 0;
}
template <typename T, typename = std::enable_if_t<std::is_same_v<T, SoftExtended>>>
bool operator>=(const T& a, const T& b) {
  const int order = SoftCompare(a, b);
  return order == 1 || order == 0;
}

// No built-in arithmetic through the conversion to long double: each of these would silently
// compute in the hardware's precision instead of this type's.
template <
    typename A, typename B,
    typename = std::enable_if_t<std::is_same_v<A, SoftExtended> || std::is_same_v<B, SoftExtended>>>
void operator+(const A&, const B&) = delete;
template <
    typename A, typename B,
    typename = std::enable_if_t<std::is_same_v<A, SoftExtended> || std::is_same_v<B, SoftExtended>>>
void operator-(const A&, const B&) = delete;
template <
    typename A, typename B,
    typename = std::enable_if_t<std::is_same_v<A, SoftExtended> || std::is_same_v<B, SoftExtended>>>
void operator*(const A&, const B&) = delete;
template <
    typename A, typename B,
    typename = std::enable_if_t<std::is_same_v<A, SoftExtended> || std::is_same_v<B, SoftExtended>>>
void operator/(const A&, const B&) = delete;

constexpr SoftExtended SoftExtended::FromDecimal(std::uint64_t digits, int scale) {
  if (digits == 0) return SoftExtended();
  std::uint64_t divisor = 1;
  for (int i = 0; i < scale; ++i) divisor *= 10;
  // Long division one bit at a time (only ever run by the compiler): the integer part first,
  // then fraction bits, until 64 significant bits, a round bit and the sticky rest are known.
  std::uint64_t quotient = digits / divisor;
  std::uint64_t remainder = digits % divisor;
  int top = 63;
  while (top >= 0 && (quotient >> top) == 0) --top;
  int exponent = top;  // of the leading bit
  std::uint64_t significand = quotient;
  int bits = top + 1;
  if (bits == 0) {
    // A value below one: skip the leading zero fraction bits.
    while (remainder * 2 < divisor) {
      remainder *= 2;
      --exponent;
    }
  }
  while (bits < 64) {
    remainder *= 2;
    const std::uint64_t bit = remainder >= divisor ? 1 : 0;
    remainder -= bit * divisor;
    significand = (significand << 1) | bit;
    ++bits;
  }
  remainder *= 2;
  const bool roundBit = remainder >= divisor;
  if (roundBit) remainder -= divisor;
  if (roundBit && (remainder != 0 || (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  return FromFields(false, exponent + kExponentBias, significand);
}

}  // namespace text
