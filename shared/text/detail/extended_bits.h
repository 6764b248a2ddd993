#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

namespace text::detail {

static_assert(LDBL_MANT_DIG == 64, "long double must be the x87 80-bit extended format");

// The fields of a finite x87 extended value: magnitude = significand * 2^(exponent - 63), with
// the integer bit explicit in the significand (clear only for zero and subnormals).
struct ExtendedBits {
  std::uint64_t significand;
  int exponent;  // of the integer bit
  bool negative;
};

inline ExtendedBits SplitExtended(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  ExtendedBits bits{};
  std::memcpy(&bits.significand, bytes, sizeof bits.significand);
  const unsigned signAndExponent = bytes[8] | (unsigned{bytes[9]} << 8);
  const int biased = static_cast<int>(signAndExponent & 0x7fff);
  // Subnormals share the least normal exponent and lack the integer bit.
  bits.exponent = (biased == 0 ? 1 : biased) - 16383;
  bits.negative = (signAndExponent & 0x8000) != 0;
  return bits;
}

}  // namespace text::detail
