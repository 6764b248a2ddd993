// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace text::detail {

// Appends the decimal digits of value, at least minimumDigits of them (leading zeros).
void AppendDigits(std::u32string& out, std::uint64_t value, int minimumDigits = 1);

}  // namespace text::detail
