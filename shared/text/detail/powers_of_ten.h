#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// 10^n exactly as an extended value, 0 <= n <= 27: beyond 10^19 the product of two exact
// entries of the table, whose exact result the format holds, so it is not rounded.
constexpr long double ExactExtendedPowerOfTen(int n) {
  const int low = n < kLargestPowerOfTen64 ? n : kLargestPowerOfTen64;
  return static_cast<long double>(kPowersOfTen[static_cast<std::size_t>(low)]) *
         static_cast<long double>(kPowersOfTen[static_cast<std::size_t>(n - low)]);
}

}  // namespace text::detail
