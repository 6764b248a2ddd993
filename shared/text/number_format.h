// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "shared/text/extended.h"
#include "shared/text/text_settings.h"

namespace text {

// The patterns numbers are written with. In the format notation they are "##0.0" and "##0.#0",
// "#0.00", "####0.#0": each has a single "0" just before the point and ends in "0", so every
// integer digit is written and the count of decimals is all that tells them apart. The three
// two-decimal notations write alike, so they are one pattern here.
enum class NumberPattern {
  OneDecimal,
  TwoDecimals,
};

// Writes a number: rounded to 18 significant digits (ties to even), then to the pattern's
// decimals half away from zero; no grouping, no sign before zero. Values of 1E18 or more in the
// general form: the exact value rounded once, half away from zero, to 15 significant digits.
// A value that is not finite raises ArithmeticError.
std::u32string FormatNumber(NumberPattern pattern, Extended value, const TextSettings& settings);

// Decimal digits without grouping, "-" before a negative value.
std::u32string FormatInteger(std::int32_t n);

}  // namespace text
