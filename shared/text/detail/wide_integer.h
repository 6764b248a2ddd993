// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace text::detail {

// Unsigned 128-bit words from two 64-bit halves, in plain C++ so that every compiler builds
// them; where GCC or Clang offer a 128-bit integer, the multiply and divide use it for speed.
struct Uint128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
};

// The portable forms, also used where no 128-bit integer exists; the tests compare the two.
inline Uint128 MultiplyWidePortable(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLow = a & 0xffffffffu;
  const std::uint64_t aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xffffffffu;
  const std::uint64_t bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t highHigh = aHigh * bHigh;
  const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xffffffffu) + (highLow & 0xffffffffu);
  return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
          (middle << 32) | (lowLow & 0xffffffffu)};
}

// (high:low) / divisor with high < divisor, so the quotient fits 64 bits; divisor's top bit set.
// Schoolbook division by 32-bit digits (Knuth's algorithm D for two digits).
inline std::uint64_t DivideWidePortable(Uint128 dividend, std::uint64_t divisor,
                                        std::uint64_t& remainder) {
  const std::uint64_t base = std::uint64_t{1} << 32;
  const std::uint64_t divisorHigh = divisor >> 32;
  const std::uint64_t divisorLow = divisor & 0xffffffffu;
  const std::uint64_t lowHigh = dividend.low >> 32;
  const std::uint64_t lowLow = dividend.low & 0xffffffffu;

  std::uint64_t q1 = dividend.high / divisorHigh;
  std::uint64_t rest = dividend.high - q1 * divisorHigh;
  while (q1 >= base || q1 * divisorLow > ((rest << 32) | lowHigh)) {
    --q1;
    rest += divisorHigh;
    if (rest >= base) break;
  }
  const std::uint64_t middle = (dividend.high << 32 | lowHigh) - q1 * divisor;

  std::uint64_t q0 = middle / divisorHigh;
  rest = middle - q0 * divisorHigh;
  while (q0 >= base || q0 * divisorLow > ((rest << 32) | lowLow)) {
    --q0;
    rest += divisorHigh;
    if (rest >= base) break;
  }
  remainder = (middle << 32 | lowLow) - q0 * divisor;
  return (q1 << 32) | q0;
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 NativeUint128;

inline Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
  const NativeUint128 product = static_cast<NativeUint128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

inline std::uint64_t DivideWide(Uint128 dividend, std::uint64_t divisor, std::uint64_t& remainder) {
  const NativeUint128 wide = (static_cast<NativeUint128>(dividend.high) << 64) | dividend.low;
  remainder = static_cast<std::uint64_t>(wide % divisor);
  return static_cast<std::uint64_t>(wide / divisor);
}
#else
inline Uint128 MultiplyWide(std::uint64_t a, std::uint64_t b) {
  return MultiplyWidePortable(a, b);
}

inline std::uint64_t DivideWide(Uint128 dividend, std::uint64_t divisor, std::uint64_t& remainder) {
  return DivideWidePortable(dividend, divisor, remainder);
}
#endif

// Shifts by 0 bits or more; 128 or more leave nothing.
inline Uint128 ShiftLeft(Uint128 value, int bits) {
  if (bits == 0) return value;
  if (bits >= 128) return {};
  if (bits >= 64) return {value.low << (bits - 64), 0};
  return {(value.high << bits) | (value.low >> (64 - bits)), value.low << bits};
}

inline Uint128 ShiftRight(Uint128 value, int bits) {
  if (bits == 0) return value;
  if (bits >= 128) return {};
  if (bits >= 64) return {0, value.high >> (bits - 64)};
  return {value.high >> bits, (value.low >> bits) | (value.high << (64 - bits))};
}

inline Uint128 operator&(Uint128 a, Uint128 b) {
  return {a.high & b.high, a.low & b.low};
}

inline bool operator==(Uint128 a, Uint128 b) {
  return a.high == b.high && a.low == b.low;
}

inline bool operator<(Uint128 a, Uint128 b) {
  return a.high < b.high || (a.high == b.high && a.low < b.low);
}

inline Uint128 Add(Uint128 a, Uint128 b) {
  const std::uint64_t low = a.low + b.low;
  return {a.high + b.high + (low < a.low ? 1 : 0), low};
}

inline Uint128 Subtract(Uint128 a, Uint128 b) {
  return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
}

// Times a small factor; the product must fit 128 bits.
inline Uint128 MultiplySmall(Uint128 value, std::uint32_t factor) {
  const Uint128 low = MultiplyWide(value.low, factor);
  return {low.high + value.high * factor, low.low};
}

// 128 for zero, which no shift can normalise: callers check for zero first.
inline int LeadingZeros(Uint128 value) {
  int zeros = 0;
  std::uint64_t word = value.high;
  if (word == 0) {
    zeros = 64;
    word = value.low;
    if (word == 0) return 128;
  }
  while ((word >> 63) == 0) {
    word <<= 1;
    ++zeros;
  }
  return zeros;
}

}  // namespace text::detail
