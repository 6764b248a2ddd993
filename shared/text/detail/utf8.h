// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace text::detail {

// UTF-8 for error messages; a value that is no Unicode scalar becomes U+FFFD.
std::string ToUtf8(std::u32string_view text);

}  // namespace text::detail
