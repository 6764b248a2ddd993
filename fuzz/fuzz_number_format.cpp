// SPDX-License-Identifier: MIT
// FormatNumber and FormatInteger: every finite value is written in the pattern's shape and reads
// back within half a unit of its last written digit; a value that is not finite raises an
// arithmetic error; every 32-bit integer is written as the C library writes it.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_input.h"
#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"

namespace {

// Each pattern with the count of decimals it must write, stated here rather than taken from
// the code under test.
struct PatternCase {
  text::NumberPattern pattern;
  int decimals;
  const char* name;
};
constexpr PatternCase kPatterns[] = {
    {text::NumberPattern::OneDecimal, 1, "one decimal"},
    {text::NumberPattern::TwoDecimals, 2, "two decimals"},
};
constexpr int kPatternCount = sizeof kPatterns / sizeof kPatterns[0];
constexpr long double kGeneralFormFrom = 1e18L;
// Significant digits of the fixed form's first rounding and of the general form.
constexpr int kFixedDigits = 18;
constexpr int kGeneralDigits = 15;

// Raw bytes may hold encodings the x87 unit never produces (an integer bit that disagrees with
// the exponent); arithmetic cannot make them, so they are mended rather than fed in.
long double Canonical(long double value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  const bool exponentZero = bytes[8] == 0 && (bytes[9] & 0x7F) == 0;
  bytes[7] = static_cast<unsigned char>(exponentZero ? bytes[7] & 0x7F : bytes[7] | 0x80);
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

std::string Show(long double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
  return buffer;
}

// Half a unit of the last digit that the text keeps, and, for the fixed form, of the 18th
// significant digit, where the value is rounded first. A few units of the value's last bit
// cover the read-back's own rounding.
long double Tolerance(long double magnitude, int decimals) {
  const int exponent = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
  long double tolerance = 0;
  if (magnitude >= kGeneralFormFrom) {
    tolerance = 0.5L * std::pow(10.0L, exponent - (kGeneralDigits - 1));
  } else {
    tolerance =
        0.5L * std::pow(10.0L, -decimals) + 0.5L * std::pow(10.0L, exponent - (kFixedDigits - 1));
  }
  return tolerance * (1 + 1e-15L) + 4 * magnitude * LDBL_EPSILON + LDBL_TRUE_MIN;
}

void CheckNumber(const PatternCase& pattern, long double value,
                 const text::TextSettings& settings) {
  const int decimals = pattern.decimals;
  const std::string shown = std::string(pattern.name) + " of " + Show(value);
  std::u32string written;
  const bool completed = fuzz::CompletesOrRaisesDocumentedError(
      [&] { written = text::FormatNumber(pattern.pattern, value, settings); },
      "FormatNumber " + shown);
  if (!std::isfinite(value)) {
    fuzz::Require(!completed, "FormatNumber writes a value that is not finite: " + shown);
    return;
  }
  fuzz::Require(completed, "FormatNumber fails on a finite value: " + shown);
  const std::string result = shown + " = '" + fuzz::Utf8(written) + "'";
  if (!fuzz::IsPlainMark(settings.DecimalMark)) {
    // A mark that is a digit, sign, blank or exponent letter blurs the text; only its length
    // counts.
    fuzz::Require(written.size() <= 24, "FormatNumber writes a long text: " + result);
    return;
  }
  fuzz::Require(fuzz::IsNumberText(written, decimals, settings.DecimalMark),
                "FormatNumber writes a text of the wrong shape: " + result);
  fuzz::Require(written[0] != U'-' || written.find_first_of(U"123456789") != std::u32string::npos,
                "FormatNumber writes a minus before zero: " + result);

  long double readBack = 0;
  fuzz::Require(fuzz::CompletesOrRaisesDocumentedError(
                    [&] { readBack = text::ParseNumber(written, settings); }, "read-back"),
                "FormatNumber writes a text that does not read back: " + result);
  const long double magnitude = std::fabs(value);
  const long double error = std::fabs(readBack - value);
  fuzz::Require(error <= Tolerance(magnitude, decimals),
                "FormatNumber " + result + " reads back " + Show(readBack) + ", off by " +
                    Show(error) + (magnitude >= kGeneralFormFrom ? " (general form)" : ""));
}

void CheckInteger(std::int32_t n) {
  const std::u32string written = text::FormatInteger(n);
  const std::string expected = std::to_string(n);
  fuzz::Require(fuzz::Utf8(written) == expected,
                "FormatInteger(" + expected + ") writes '" + fuzz::Utf8(written) + "'");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const text::TextSettings settings = input.Settings();
  const PatternCase& pattern = kPatterns[input.Choice(kPatternCount)];
  const long double value = Canonical(
      input.Value<long double>([](const char* line) { return std::strtold(line, nullptr); }));
  CheckNumber(pattern, value, settings);
  CheckInteger(
      input.Value<std::int32_t>([](const char* line) { return std::strtoll(line, nullptr, 10); }));
  return 0;
}
