// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace predictor {

inline constexpr int kHelpLineCount = 18;

// The help page's lines.
const std::array<const char16_t*, kHelpLineCount>& HelpLines();

}  // namespace predictor
