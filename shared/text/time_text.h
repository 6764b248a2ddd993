// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "shared/text/text_settings.h"

namespace text {

// A day fraction: 1.0 is 24 hours (86 400 000 ms).

// Reads a time text: optional designator, hours, optional minutes and seconds after
// TimeMark, optional designator. Raises ConversionError "'<text>' is not a valid time".
double ParseTime(std::u32string_view text, const TextSettings& settings);

// Writes a duration as hours, TimeMark, minutes, TimeMark, seconds: whole hours (at least two
// digits, so days stay in the hours), minutes and seconds two digits each, seconds cut after
// rounding to whole milliseconds; a negative value shows its magnitude. 2^32 days or more
// raises ArithmeticError (Overflow).
std::u32string FormatTime(double dayFraction, const TextSettings& settings);

}  // namespace text
