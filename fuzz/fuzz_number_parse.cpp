// SPDX-License-Identifier: MIT
// ParseNumber against strtold: every text of the number syntax reads to the very bits that the
// C library gives for it (C locale, decimal point); every other text, and only a value beyond
// the extended range, is refused with a conversion error.

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_input.h"
#include "shared/text/number_parse.h"

namespace {

// Exponent digits are read only while the exponent is below this.
constexpr long kExponentDigitStop = 500;

// The text walked by the syntax's own steps, independently of the reader under test, and written
// the way strtold reads it; no value when the text is outside the syntax.
std::optional<std::string> CLibraryForm(std::u32string_view text, char32_t mark) {
  std::size_t pos = 0;
  auto take = [&](char32_t c) {
    if (pos < text.size() && text[pos] == c) {
      ++pos;
      return true;
    }
    return false;
  };
  auto digits = [&] {
    std::string run;
    for (; pos < text.size() && fuzz::IsAsciiDigit(text[pos]); ++pos) {
      run += static_cast<char>(text[pos]);
    }
    return run;
  };
  while (take(U' ')) {
  }
  std::string form;
  if (take(U'-')) {
    form += '-';
  } else {
    take(U'+');
  }
  const std::size_t bodyStart = pos;
  const std::string whole = digits();
  std::string fraction;
  if (take(mark)) fraction = digits();
  if (pos == bodyStart) return std::nullopt;
  long exponent = 0;
  bool negativeExponent = false;
  if (take(U'E') || take(U'e')) {
    negativeExponent = take(U'-');
    if (!negativeExponent) take(U'+');
    for (; pos < text.size() && fuzz::IsAsciiDigit(text[pos]) && exponent < kExponentDigitStop;
         ++pos) {
      exponent = exponent * 10 + static_cast<long>(text[pos] - U'0');
    }
  }
  while (take(U' ')) {
  }
  if (pos != text.size()) return std::nullopt;
  form += whole.empty() ? "0" : whole;
  form += '.';
  form += fraction;
  form += negativeExponent ? "e-" : "e";
  form += std::to_string(exponent);
  return form;
}

bool SameBits(long double a, long double b) {
  // The x87 format uses 10 bytes; the rest of the object is padding.
  return std::memcmp(&a, &b, 10) == 0;
}

std::string Show(long double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
  return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const text::TextSettings settings = input.Settings();
  const std::u32string text = input.Line();
  const std::string shown = "'" + fuzz::Utf8(text) + "' with mark U+" +
                            std::to_string(static_cast<unsigned long>(settings.DecimalMark));

  std::optional<long double> read;
  bool conversionError = false;
  try {
    read = text::ParseNumber(text, settings);
  } catch (const text::ConversionError&) {
    conversionError = true;
  } catch (const std::exception& error) {
    fuzz::Fail("ParseNumber " + shown + ": undocumented exception: " + error.what());
  }

  const std::optional<std::string> form = CLibraryForm(text, settings.DecimalMark);
  if (!form) {
    fuzz::Require(conversionError, "ParseNumber accepts a text outside the syntax: " + shown);
    return 0;
  }
  errno = 0;
  const long double expected = std::strtold(form->c_str(), nullptr);
  const bool overflow = errno == ERANGE && std::isinf(expected);
  if (overflow) {
    fuzz::Require(conversionError, "ParseNumber accepts a value beyond the range: " + shown);
    return 0;
  }
  fuzz::Require(!conversionError, "ParseNumber refuses a text of the syntax: " + shown);
  fuzz::Require(std::isfinite(*read), "ParseNumber gives a value that is not finite: " + shown);
  fuzz::Require(SameBits(*read, expected), "ParseNumber " + shown + " gives " + Show(*read) +
                                               ", strtold(\"" + *form + "\") " + Show(expected));
  return 0;
}
