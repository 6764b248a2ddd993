// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace text::detail {

// Walks a number or time text from the front. Both readers share its notion of a blank (the
// space character alone: a tab is no blank), of a sign and of a digit (ASCII "0" to "9" only).
// Defined here so that the readers' loops compile to plain character tests.
class TextScanner {
 public:
  explicit TextScanner(std::u32string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ == text_.size(); }
  bool AtDigit() const { return !AtEnd() && text_[pos_] >= U'0' && text_[pos_] <= U'9'; }
  // What is left to read.
  std::u32string_view Rest() const { return text_.substr(pos_); }
  void Skip(std::size_t count) { pos_ += count; }

  bool Take(char32_t c) {
    if (!AtEnd() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void SkipBlanks() {
    while (Take(U' ')) {
    }
  }

  // Takes one "-" or, failing that, one "+"; true when it took "-".
  bool TakeSign() {
    if (Take(U'-')) {
      return true;
    }
    Take(U'+');
    return false;
  }

  // Takes the run of digits here, which may be empty.
  std::u32string_view TakeDigits() {
    const std::size_t start = pos_;
    while (AtDigit()) {
      ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  // Takes digits as one whole number while the value read so far is below `stop`; a digit
  // after that is left for the caller, which then fails on it or stops there.
  std::int64_t TakeNumberBelow(std::int64_t stop) {
    std::int64_t value = 0;
    for (; AtDigit() && value < stop; ++pos_) {
      value = value * 10 + (text_[pos_] - U'0');
    }
    return value;
  }

 private:
  std::u32string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace text::detail
