// SPDX-License-Identifier: MIT
#include "shared/text/detail/utf8.h"

namespace text::detail {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Surrogates, 0xD800 to 0xDFFF, are code points but not scalars, so UTF-8 has no form for them.
bool IsScalarValue(char32_t c) {
  return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

char Byte(char32_t bits) {
  return static_cast<char>(static_cast<unsigned char>(bits));
}

}  // namespace

std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char32_t c : text) {
    if (!IsScalarValue(c)) {
      // The replacement goes on to the three-byte branch and comes out as EF BF BD.
      c = kReplacement;
    }
    if (c < 0x80) {
      bytes += Byte(c);
    } else if (c < 0x800) {
      // U+00E9 gives C3 A9.
      bytes += Byte(0xC0 | (c >> 6));
      bytes += Byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      bytes += Byte(0xE0 | (c >> 12));
      bytes += Byte(0x80 | ((c >> 6) & 0x3F));
      bytes += Byte(0x80 | (c & 0x3F));
    } else {
      // The scalar check caps c at 0x10FFFF, so c >> 18 is at most 4 and the lead byte at most F4.
      bytes += Byte(0xF0 | (c >> 18));
      bytes += Byte(0x80 | ((c >> 12) & 0x3F));
      bytes += Byte(0x80 | ((c >> 6) & 0x3F));
      bytes += Byte(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

}  // namespace text::detail
