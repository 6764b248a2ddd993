// SPDX-License-Identifier: MIT
#include "shared/text/detail/decimal_writing.h"

namespace text::detail {

// Collects the digits lowest first in a buffer that fits the 20 digits of the largest value, then
// appends padding and the digits reversed; zero gives one digit.
void AppendDigits(std::u32string& out, std::uint64_t value, int minimumDigits) {
  char32_t buffer[20];
  int length = 0;
  do {
    buffer[length++] = static_cast<char32_t>(U'0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (; minimumDigits > length; --minimumDigits) {
    out += U'0';
  }
  while (length > 0) {
    out += buffer[--length];
  }
}

}  // namespace text::detail
