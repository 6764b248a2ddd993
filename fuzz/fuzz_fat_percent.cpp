// SPDX-License-Identifier: MIT
// The fat percentage from its energy and fat texts, as the window calls it: "..." exactly when
// a text is no number or the computation fails, and otherwise a number text with one decimal.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "fatpercent/fat_energy.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_input.h"
#include "shared/text/number_parse.h"

namespace {

std::optional<text::Extended> Read(const std::u32string& value,
                                   const text::TextSettings& settings) {
  std::optional<text::Extended> number;
  fuzz::CompletesOrRaisesDocumentedError([&] { number = text::ParseNumber(value, settings); },
                                         "ParseNumber");
  return number;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const text::TextSettings settings = input.Settings();
  const std::u32string energy = input.Line();
  const std::u32string fat = input.Line();
  const std::string shown =
      "FatEnergyPercentText('" + fuzz::Utf8(energy) + "', '" + fuzz::Utf8(fat) + "')";

  std::u32string written;
  fuzz::Require(
      fuzz::CompletesOrRaisesDocumentedError(
          [&] { written = fatpercent::FatEnergyPercentText(energy, fat, settings); }, shown),
      shown + ": an error escapes");
  const std::string result = shown + " = '" + fuzz::Utf8(written) + "'";

  const std::optional<text::Extended> energyValue = Read(energy, settings);
  const std::optional<text::Extended> fatValue = Read(fat, settings);
  // Both read, the energy is not zero and the quotient stays in range: there is a result.
  // The reference computes in the hardware's long double, which has the extended type's bits
  // on either path.
  bool computable = false;
  if (energyValue && fatValue && static_cast<long double>(*energyValue) != 0) {
    const long double scaledFat = static_cast<long double>(*fatValue) * 100 * 37;
    const long double percent = scaledFat / static_cast<long double>(*energyValue);
    computable = std::isfinite(scaledFat) && std::isfinite(percent);
  }
  if (written == U"...") {
    fuzz::Require(!computable, result + ": no result for numbers it can divide");
    return 0;
  }
  fuzz::Require(energyValue && fatValue, result + ": a result from a text that is no number");
  if (fuzz::IsPlainMark(settings.DecimalMark)) {
    fuzz::Require(fuzz::IsNumberText(written, 1, settings.DecimalMark),
                  result + ": not a number text");
  } else {
    fuzz::Require(written.size() <= 24, result + ": a long number text");
  }
  return 0;
}
