// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace text {

inline constexpr char32_t kBackspace = U'\b';

// Lets a typed character through when it is backspace, a digit or the given mark;
// every other character becomes no character.
std::optional<char32_t> FilterKey(char32_t key, char32_t mark);

}  // namespace text
