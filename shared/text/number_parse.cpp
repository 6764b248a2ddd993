// SPDX-License-Identifier: MIT
#include "shared/text/number_parse.h"

#include <cstdint>
#include <string>

#include "shared/text/detail/decimal_to_extended.h"
#include "shared/text/detail/text_scanner.h"
#include "shared/text/detail/utf8.h"
#include "shared/text/text_errors.h"

namespace text {

namespace {

// Exponent digits are read only while the exponent is below this; later digits are left over.
constexpr std::int64_t kExponentDigitStop = 500;

class NumberReader {
 public:
  NumberReader(std::u32string_view text, char32_t decimalMark)
      : text_(text), scanner_(text), decimalMark_(decimalMark) {}

  Extended Read() {
    scanner_.SkipBlanks();
    const bool negative = scanner_.TakeSign();
    // The body must consume something: digits, the mark, or both.
    const std::u32string_view integerDigits = scanner_.TakeDigits();
    const bool tookMark = scanner_.Take(decimalMark_);
    if (integerDigits.empty() && !tookMark) {
      Fail();
    }
    const std::u32string_view fractionDigits =
        tookMark ? scanner_.TakeDigits() : std::u32string_view();
    const std::int64_t writtenExponent = ReadExponent();
    scanner_.SkipBlanks();
    if (!scanner_.AtEnd()) {
      Fail();
    }
    std::string digits = SignificantDigits(integerDigits, fractionDigits);
    // Trailing zeros move into the exponent, keeping the digit string short.
    const std::size_t lastNonzero = digits.find_last_not_of('0');
    const std::size_t significant = lastNonzero == std::string::npos ? 0 : lastNonzero + 1;
    const auto trailingZeros = static_cast<std::int64_t>(digits.size() - significant);
    digits.resize(significant);
    const std::int64_t exponent =
        writtenExponent - static_cast<std::int64_t>(fractionDigits.size()) + trailingZeros;
    const auto value = detail::DecimalToExtended(digits, exponent, negative);
    if (!value) {
      Fail();
    }
    return *value;
  }

 private:
  [[noreturn]] void Fail() const {
    throw ConversionError("'" + detail::ToUtf8(text_) + "' is not a valid floating point value");
  }

  // Integer and fraction digits as one ASCII run, without the leading zeros, which carry no value.
  static std::string SignificantDigits(std::u32string_view integerDigits,
                                       std::u32string_view fractionDigits) {
    std::string digits;
    for (const std::u32string_view run : {integerDigits, fractionDigits}) {
      for (const char32_t digit : run) {
        if (digits.empty() && digit == U'0') {
          continue;
        }
        digits += static_cast<char>(digit);
      }
    }
    return digits;
  }

  // An empty exponent after "E" counts as 0.
  std::int64_t ReadExponent() {
    if (!scanner_.Take(U'E') && !scanner_.Take(U'e')) {
      return 0;
    }
    const bool negative = scanner_.TakeSign();
    const std::int64_t exponent = scanner_.TakeNumberBelow(kExponentDigitStop);
    return negative ? -exponent : exponent;
  }

  std::u32string_view text_;
  detail::TextScanner scanner_;
  char32_t decimalMark_;
};

}  // namespace

Extended ParseNumber(std::u32string_view text, const TextSettings& settings) {
  return NumberReader(text, settings.DecimalMark).Read();
}

}  // namespace text
