// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "shared/text/extended.h"

namespace text::detail {

// The fields of a finite x87 extended value: magnitude = significand * 2^(exponent - 63), with
// the integer bit explicit in the significand (clear only for zero and subnormals).
struct ExtendedBits {
  std::uint64_t significand;
  int exponent;  // of the integer bit
  bool negative;
};

inline ExtendedBits SplitExtended(SoftExtended value) {
  // Subnormals share the least normal exponent and lack the integer bit.
  const int biased = value.biasedExponent();
  return {value.significand(), (biased == 0 ? 1 : biased) - SoftExtended::kExponentBias,
          value.negative()};
}

// The value significand * 2^unitExponent, which must be exactly representable.
inline SoftExtended MakeSoftExtended(bool negative, std::uint64_t significand, int unitExponent) {
  if (significand == 0) return SoftExtended::FromFields(negative, 0, 0);
  int exponent = unitExponent + 63;  // of the top bit once normalised
  while ((significand >> 63) == 0) {
    significand <<= 1;
    --exponent;
  }
  const int leastNormal = 1 - SoftExtended::kExponentBias;
  if (exponent < leastNormal) {
    return SoftExtended::FromFields(negative, 0, significand >> (leastNormal - exponent));
  }
  return SoftExtended::FromFields(negative, exponent + SoftExtended::kExponentBias, significand);
}

#ifdef TEXT_HARDWARE_EXTENDED
static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended format");

inline ExtendedBits SplitExtended(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  ExtendedBits bits{};
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  const unsigned signAndExponent = bytes[8] | (unsigned{bytes[9]} << 8);
  const int biased = static_cast<int>(signAndExponent & 0x7fff);
  bits.exponent = (biased == 0 ? 1 : biased) - 16383;
  bits.negative = (signAndExponent & 0x8000) != 0;
  return bits;
}

inline Extended MakeExtended(bool negative, std::uint64_t significand, int unitExponent) {
  const long double magnitude = std::ldexp(static_cast<long double>(significand), unitExponent);
  return negative ? -magnitude : magnitude;
}
#else
inline Extended MakeExtended(bool negative, std::uint64_t significand, int unitExponent) {
  return MakeSoftExtended(negative, significand, unitExponent);
}
#endif

}  // namespace text::detail
