// SPDX-License-Identifier: MIT
#include "fatpercent/fat_energy.h"

#include "shared/text/extended.h"
#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_errors.h"

namespace fatpercent {
namespace {

using text::Extended;

constexpr Extended kPercent = 100;
constexpr Extended kKilojoulesPerGramOfFat = 37;

}  // namespace

std::u32string FatEnergyPercentText(std::u32string_view energyText, std::u32string_view fatText,
                                    const text::TextSettings& settings) {
  try {
    const Extended fat = text::ParseNumber(fatText, settings);
    const Extended fatEnergy =
        text::Multiply(text::Multiply(fat, kPercent), kKilojoulesPerGramOfFat);
    const Extended energy = text::ParseNumber(energyText, settings);
    return text::FormatNumber(text::NumberPattern::OneDecimal, text::Divide(fatEnergy, energy),
                              settings);
  } catch (const text::ConversionError&) {
  } catch (const text::ArithmeticError&) {
  }
  return std::u32string(kNoFatPercent);
}

}  // namespace fatpercent
