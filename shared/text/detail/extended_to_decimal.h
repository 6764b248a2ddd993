#pragma once

#include <cstdint>

namespace text::detail {

// A positive decimal value significand * 10^exponent with exactly 18 significant digits.
struct Decimal18 {
  std::uint64_t significand;  // 10^17 <= significand < 10^18
  int exponent;
};

// The exact binary value of a finite, nonzero magnitude, rounded to 18 significant decimal
// digits, to nearest with ties to even.
Decimal18 RoundTo18Digits(long double magnitude);

}  // namespace text::detail
