#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/text/extended.h"
#include "shared/text/text_settings.h"

namespace text {

// Reads a number text: blanks, optional sign, digits with DecimalMark, optional exponent,
// blanks. The value is correctly rounded to extended precision. Raises ConversionError
// "'<text>' is not a valid floating point value".
Extended ParseNumber(std::u32string_view text, const TextSettings& settings);

// Writes a number with one of the patterns "##0.0", "##0.#0", "#0.00", "####0.#0": rounded
// to 18 significant digits (ties to even), then to the pattern's decimals half away from
// zero; no grouping, no sign before zero. Values of 1E18 or more in the general form: the
// exact value rounded once, half away from zero, to 15 significant digits.
std::u32string FormatNumber(std::string_view pattern, Extended value, const TextSettings& settings);

// Decimal digits without grouping, "-" before a negative value.
std::u32string FormatInteger(std::int32_t n);

// Convenience overloads on the process-wide settings.
Extended ParseNumber(std::u32string_view text);
std::u32string FormatNumber(std::string_view pattern, Extended value);

}  // namespace text
