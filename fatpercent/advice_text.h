// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace fatpercent {

inline constexpr int kAdviceLineCount = 9;

// The advice text's lines, each beginning a new line of the text field.
const std::array<const char16_t*, kAdviceLineCount>& AdviceLines();

}  // namespace fatpercent
