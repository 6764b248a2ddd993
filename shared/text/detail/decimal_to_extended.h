// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shared/text/extended.h"

namespace text::detail {

// The value digits * 10^exponent, correctly rounded to extended precision (to nearest, ties to
// even), subnormals included; a value too small for the range becomes a signed zero. Gives no
// value when the magnitude is beyond the extended range. digits holds ASCII digits without
// leading zeros; an empty string is zero.
std::optional<Extended> DecimalToExtended(std::string_view digits, std::int64_t exponent,
                                          bool negative);

}  // namespace text::detail
