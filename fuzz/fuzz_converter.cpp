// SPDX-License-Identifier: MIT
// The unit converter from its value text, for any source and target index, as the window calls
// it: no result for an index outside the lists or a text that is no number; otherwise a number
// text with two decimals, and a unit converted to itself (km, celsius, kg, liter) is the value.

#include <cstdint>
#include <optional>
#include <string>

#include "calculator/units.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_input.h"
#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"

namespace {

// Source and target indexes of the units whose factor is exactly one.
bool IsIdentity(int source, int target) {
  return (source == 0 && target == 0) || (source == 6 && target == 1) ||
         (source == 9 && target == 1) || (source == 11 && target == 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const text::TextSettings settings = input.Settings();
  // -1 is a list with nothing selected; 12 and 6 are one past the lists.
  const int source = input.Choice(14) - 1;
  const int target = input.Choice(8) - 1;
  const std::u32string value = input.Line();
  const std::string shown = "ConvertUnits(" + std::to_string(source) + ", " +
                            std::to_string(target) + ", '" + fuzz::Utf8(value) + "')";

  std::optional<std::u32string> result;
  fuzz::Require(
      fuzz::CompletesOrRaisesDocumentedError(
          [&] { result = calculator::ConvertUnits(source, target, value, settings); }, shown),
      shown + ": an error escapes the converter");

  const std::optional<std::vector<std::u32string>> targets = calculator::TargetUnitsFor(source);
  const bool indexesValid = targets && target >= 0 && target < static_cast<int>(targets->size());
  std::optional<text::Extended> number;
  fuzz::CompletesOrRaisesDocumentedError([&] { number = text::ParseNumber(value, settings); },
                                         shown + ": ParseNumber");
  if (!indexesValid || !number) {
    fuzz::Require(!result, shown + ": a result without valid units and a number");
    return 0;
  }
  if (IsIdentity(source, target)) {
    const std::u32string expected =
        text::FormatNumber(text::NumberPattern::TwoDecimals, *number, settings);
    fuzz::Require(result == expected, shown + ": a unit converted to itself changes the value");
  }
  if (!result) return 0;  // beyond the number range
  const std::string written = shown + " = '" + fuzz::Utf8(*result) + "'";
  if (fuzz::IsPlainMark(settings.DecimalMark)) {
    fuzz::Require(fuzz::IsNumberText(*result, 2, settings.DecimalMark),
                  written + ": not a number text");
  } else {
    fuzz::Require(result->size() <= 24, written + ": a long number text");
  }
  return 0;
}
