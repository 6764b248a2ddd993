#include "shared/text/number_text.h"

#include <string>

#include "shared/text/detail/decimal_to_extended.h"
#include "shared/text/detail/decimal_writing.h"
#include "shared/text/detail/utf8.h"
#include "shared/text/text_errors.h"

namespace text {

namespace {

// Exponent digits are read only while the exponent is below this; later digits are left over.
constexpr std::int64_t kExponentDigitStop = 500;

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

[[noreturn]] void ThrowNotANumber(std::u32string_view text) {
  throw ConversionError("'" + detail::ToUtf8(text) + "' is not a valid floating point value");
}

// Walks a number text; a blank is the space character alone.
class NumberReader {
 public:
  NumberReader(std::u32string_view text, char32_t decimalMark)
      : text_(text), decimalMark_(decimalMark) {}

  Extended Read() {
    SkipBlanks();
    const bool negative = Take(U'-');
    if (!negative) {
      Take(U'+');
    }
    const std::size_t bodyStart = pos_;
    ReadDigits(false);
    if (Take(decimalMark_)) {
      ReadDigits(true);
    }
    if (pos_ == bodyStart) {
      Fail();
    }
    const std::int64_t writtenExponent = ReadExponent();
    SkipBlanks();
    if (pos_ != text_.size()) {
      Fail();
    }
    // Trailing zeros move into the exponent, keeping the digit string short.
    const std::size_t lastNonzero = digits_.find_last_not_of('0');
    const std::size_t significant = lastNonzero == std::string::npos ? 0 : lastNonzero + 1;
    const auto trailingZeros = static_cast<std::int64_t>(digits_.size() - significant);
    digits_.resize(significant);
    const std::int64_t exponent = writtenExponent - fractionDigits_ + trailingZeros;
    const auto value = detail::DecimalToExtended(digits_, exponent, negative);
    if (!value) {
      Fail();
    }
    return *value;
  }

 private:
  [[noreturn]] void Fail() const { ThrowNotANumber(text_); }

  bool Take(char32_t c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  void SkipBlanks() {
    while (Take(U' ')) {
    }
  }

  void ReadDigits(bool fraction) {
    for (; pos_ < text_.size() && IsDigit(text_[pos_]); ++pos_) {
      if (fraction) {
        ++fractionDigits_;
      }
      if (digits_.empty() && text_[pos_] == U'0') {
        continue;  // leading zeros carry no value
      }
      digits_ += static_cast<char>(text_[pos_]);
    }
  }

  std::int64_t ReadExponent() {
    if (!Take(U'E') && !Take(U'e')) {
      return 0;
    }
    const bool negative = Take(U'-');
    if (!negative) {
      Take(U'+');
    }
    std::int64_t exponent = 0;
    for (; pos_ < text_.size() && IsDigit(text_[pos_]) && exponent < kExponentDigitStop; ++pos_) {
      exponent = exponent * 10 + (text_[pos_] - U'0');
    }
    return negative ? -exponent : exponent;
  }

  std::u32string_view text_;
  char32_t decimalMark_;
  std::size_t pos_ = 0;
  std::string digits_;  // integer and fraction digits together, leading zeros dropped
  std::int64_t fractionDigits_ = 0;
};

}  // namespace

Extended ParseNumber(std::u32string_view text, const TextSettings& settings) {
  return NumberReader(text, settings.DecimalMark).Read();
}

std::u32string FormatInteger(std::int32_t n) {
  std::u32string out;
  // Widen first: the magnitude of INT32_MIN does not fit 32 bits.
  std::int64_t wide = n;
  if (wide < 0) {
    out += U'-';
    wide = -wide;
  }
  detail::AppendDigits(out, static_cast<std::uint64_t>(wide));
  return out;
}

Extended ParseNumber(std::u32string_view text) {
  return ParseNumber(text, CurrentTextSettings());
}

std::u32string FormatNumber(std::string_view pattern, Extended value) {
  return FormatNumber(pattern, value, CurrentTextSettings());
}

}  // namespace text
