// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "shared/text/text_settings.h"

namespace fuzz {

// A fuzz input is read as lines. Bytes below 0x80 stand for themselves, so seeds are plain text;
// a byte from 0x80 up picks one of the awkward characters below, so the fuzzer meets non-ASCII
// marks, look-alike digits and blanks, and non-characters with a single byte.
inline char32_t DecodeByte(unsigned char byte) {
  static constexpr char32_t kAwkward[] = {
      0x00A0,    // no-break space: not a blank
      0x066B,    // Arabic decimal separator
      0x0660,    // Arabic-Indic digit zero
      0x00B7,    // middle dot
      0x2009,    // thin space
      0xFF0C,    // full-width comma
      0x00E6,    // æ
      0x00C5,    // Å
      0x0130,    // dotted capital I: folds differently by locale
      0x0131,    // dotless small i
      0x212A,    // Kelvin sign: folds to k in full Unicode
      0x1D7CE,   // mathematical bold digit zero
      0xFFFD,    // replacement character
      0xFFFF,    // non-character
      0x10FFFF,  // last code point
      0xD800,    // lone surrogate: a QString can hold one
  };
  if (byte < 0x80) return byte;
  return kAwkward[(byte - 0x80) % (sizeof kAwkward / sizeof kAwkward[0])];
}

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size)
      : bytes_(reinterpret_cast<const char*>(data), size) {}

  // The next line's raw bytes, without its '\n'; empty at the end of the input.
  std::string_view RawLine() {
    const std::size_t end = std::min(bytes_.find('\n', pos_), bytes_.size());
    const std::string_view line = bytes_.substr(pos_, end - pos_);
    pos_ = end < bytes_.size() ? end + 1 : end;
    return line;
  }

  // The next line as a text.
  std::u32string Line() {
    std::u32string text;
    for (const char byte : RawLine()) {
      text += DecodeByte(static_cast<unsigned char>(byte));
    }
    return text;
  }

  // Regional settings from the first three lines: the decimal mark and the time mark (the
  // line's first two characters; defaults when missing), then the AM and the PM designator,
  // which may be empty, long or non-ASCII.
  text::TextSettings Settings() {
    text::TextSettings settings;
    const std::u32string marks = Line();
    if (marks.size() > 0) settings.DecimalMark = marks[0];
    if (marks.size() > 1) settings.TimeMark = marks[1];
    settings.AmDesignator = Line();
    settings.PmDesignator = Line();
    return settings;
  }

  // A small whole number from the next line's first byte (0 when empty).
  int Choice(int count) {
    const std::string_view line = RawLine();
    return line.empty() ? 0 : static_cast<unsigned char>(line[0]) % count;
  }

  // A value of type T from the next line: "#" followed by its raw bytes (so every bit pattern
  // can be reached), or else the line as the given reader takes it.
  template <typename T, typename Reader>
  T Value(Reader read) {
    const std::string_view line = RawLine();
    if (!line.empty() && line[0] == '#') {
      unsigned char raw[sizeof(T)] = {};
      std::memcpy(raw, line.data() + 1, std::min(line.size() - 1, sizeof raw));
      T value;
      std::memcpy(&value, raw, sizeof value);
      return value;
    }
    const std::string copy(line);
    return static_cast<T>(read(copy.c_str()));
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace fuzz
