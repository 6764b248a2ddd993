// SPDX-License-Identifier: MIT
#include "shared/text/key_filter.h"

namespace text {

// Judges each key alone, without the text typed so far, so a repeated mark also passes.
std::optional<char32_t> FilterKey(char32_t key, char32_t mark) {
  const bool isDigit = key >= U'0' && key <= U'9';
  if (key == kBackspace || isDigit || key == mark) {
    return key;
  }
  return std::nullopt;
}

}  // namespace text
