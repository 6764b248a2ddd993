// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "shared/text/extended.h"
#include "shared/text/text_settings.h"

namespace text {

// Reads a number text: blanks, optional sign, digits with DecimalMark, optional exponent,
// blanks. The value is correctly rounded to extended precision. Raises ConversionError
// "'<text>' is not a valid floating point value".
Extended ParseNumber(std::u32string_view text, const TextSettings& settings);

}  // namespace text
