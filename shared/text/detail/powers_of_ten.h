// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "shared/text/detail/extended_bits.h"

namespace text::detail {

// 10^19 is the largest power of ten below 2^64.
inline constexpr int kLargestPowerOfTen64 = 19;

// 10^0 to 10^19: every power of ten a 64-bit unsigned integer holds.
inline constexpr std::array<std::uint64_t, kLargestPowerOfTen64 + 1> kPowersOfTen = [] {
  std::array<std::uint64_t, kLargestPowerOfTen64 + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) {
    powers[i] = powers[i - 1] * 10;
  }
  return powers;
}();

// 10^n = 5^n * 2^n is exact in extended precision while 5^n fits its 64-bit significand.
inline constexpr int kLargestExactExtendedPowerOfTen = 27;

// 10^n exactly as an extended value, 0 <= n <= 27: 5^n * 2^n, and 5^27 fits 64 bits.
inline Extended ExactExtendedPowerOfTen(int n) {
  std::uint64_t powerOfFive = 1;
  for (int i = 0; i < n; ++i) {
    powerOfFive *= 5;
  }
  return MakeExtended(false, powerOfFive, n);
}

}  // namespace text::detail
