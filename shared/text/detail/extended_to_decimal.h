// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "shared/text/extended.h"

namespace text::detail {

// A positive decimal value significand * 10^exponent, its significand holding exactly as many
// significant digits as the rounding asked for.
struct RoundedDecimal {
  std::uint64_t significand;
  int exponent;
};

// The exact binary value of a finite, nonzero magnitude, rounded to 18 significant decimal
// digits, to nearest with ties to even: 10^17 <= significand < 10^18.
RoundedDecimal RoundTo18Digits(Extended magnitude);

// The exact binary value of a finite, nonzero magnitude, rounded once to `digits` significant
// decimal digits (1 to 18), half away from zero: 10^(digits-1) <= significand < 10^digits.
RoundedDecimal RoundHalfAwayToDigits(Extended magnitude, int digits);

}  // namespace text::detail
