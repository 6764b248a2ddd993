// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace predictor {

inline constexpr int kHelpLineCount = 18;

// The help page's lines as written, in two paragraphs; the page lets each paragraph flow.
const std::array<const char16_t*, kHelpLineCount>& HelpLines();

}  // namespace predictor
