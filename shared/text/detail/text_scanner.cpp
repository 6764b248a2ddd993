/*
 * Reads a text front to back through one shared position: each taking method moves it past what it
 * accepts and leaves it in place on a mismatch.
 */
#include "shared/text/detail/text_scanner.h"

namespace text::detail {

namespace {

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

}  // namespace

bool TextScanner::AtDigit() const {
  return !AtEnd() && IsDigit(text_[pos_]);
}

bool TextScanner::Take(char32_t c) {
  if (!AtEnd() && text_[pos_] == c) {
    ++pos_;
    return true;
  }
  return false;
}

void TextScanner::SkipBlanks() {
  while (Take(U' ')) {
  }
}

bool TextScanner::TakeSign() {
  if (Take(U'-')) {
    return true;
  }
  Take(U'+');
  return false;
}

std::u32string_view TextScanner::TakeDigits() {
  const std::size_t start = pos_;
  while (AtDigit()) {
    ++pos_;
  }
  return text_.substr(start, pos_ - start);
}

std::int64_t TextScanner::TakeNumberBelow(std::int64_t stop) {
  std::int64_t value = 0;
  // Testing value before each digit keeps the result below 10 * stop: with stop 100, "12345" gives
  // 123 and leaves "45".
  for (; AtDigit() && value < stop; ++pos_) {
    value = value * 10 + (text_[pos_] - U'0');
  }
  return value;
}

}  // namespace text::detail
