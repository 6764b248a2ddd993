// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace fatpercent {

inline constexpr int kAdviceLineCount = 9;

// The advice text's lines as written, one paragraph; the text field lets it flow.
const std::array<const char16_t*, kAdviceLineCount>& AdviceLines();

}  // namespace fatpercent
