// SPDX-License-Identifier: MIT
#include "calculator/units.h"

#include <array>

#include "shared/text/extended.h"
#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_errors.h"

namespace calculator {
namespace {

using text::Extended;

enum class UnitKind { Length, Temperature, Weight, Volume };

// A source unit's factor turns its value into the kind's base unit: km, kg or liter.
// Temperatures have none; their base unit is Celsius.
struct SourceUnit {
  std::u32string_view name;
  UnitKind kind;
  Extended factor;
};

constexpr std::array<SourceUnit, 12> kSourceUnits{{
    {U"km", UnitKind::Length, 1},
    {U"miles", UnitKind::Length, text::ExtendedDecimal(1609, 3)},
    {U"meter", UnitKind::Length, text::ExtendedDecimal(1, 3)},
    {U"yards", UnitKind::Length, text::ExtendedDecimal(9144, 7)},
    {U"foot", UnitKind::Length, text::ExtendedDecimal(3048, 7)},
    {U"inch", UnitKind::Length, text::ExtendedDecimal(254, 7)},
    {U"celsius", UnitKind::Temperature, 1},
    {U"fahrenheit", UnitKind::Temperature, 1},
    {U"lb ", UnitKind::Weight, text::ExtendedDecimal(45359, 5)},
    {U"kg", UnitKind::Weight, 1},
    {U"gallon", UnitKind::Volume, text::ExtendedDecimal(378541, 5)},
    {U"liter", UnitKind::Volume, 1},
}};

constexpr int kFahrenheitSource = 7;

// The length target factors are the doubles nearest to the reciprocals of the source
// factors, not extended reciprocals, so that results match the doubles' last digits.
constexpr std::array<double, 6> kLengthTargetFactors{
    1.0, 0.6215040397762586, 1000.0, 1093.6132983377079, 3280.839895013123, 39370.07874015748,
};

constexpr Extended kFahrenheitScale = text::ExtendedDecimal(18, 1);
constexpr Extended kFahrenheitOffset = 32;
// Separate constants rather than reciprocals: pounds to pounds is a little off the input.
constexpr Extended kPoundsPerKilogram = text::ExtendedDecimal(22046, 4);
constexpr Extended kGallonsPerLiter = text::ExtendedDecimal(26417, 5);

// The first entry of the two-entry target lists: fahrenheit, lb or gallon.
constexpr int kFirstTarget = 0;

const std::vector<std::u32string>& TargetNames(UnitKind kind) {
  static const std::vector<std::u32string> length{U"km",    U"miles", U"meter",
                                                  U"yards", U"foot",  U"inch"};
  static const std::vector<std::u32string> temperature{U"fahrenheit", U"celsius"};
  static const std::vector<std::u32string> weight{U"lb", U"kg"};
  static const std::vector<std::u32string> volume{U"gallon", U"liter"};
  switch (kind) {
    case UnitKind::Length:
      return length;
    case UnitKind::Temperature:
      return temperature;
    case UnitKind::Weight:
      return weight;
    case UnitKind::Volume:
      return volume;
  }
  return length;
}

const SourceUnit* FindSource(int sourceIndex) {
  if (sourceIndex < 0 || sourceIndex >= static_cast<int>(kSourceUnits.size())) return nullptr;
  return &kSourceUnits[static_cast<std::size_t>(sourceIndex)];
}

Extended ConvertTemperature(int sourceIndex, int targetIndex, Extended value) {
  const Extended celsius =
      sourceIndex == kFahrenheitSource
          ? text::Divide(text::Subtract(value, kFahrenheitOffset), kFahrenheitScale)
          : value;
  if (targetIndex == kFirstTarget) {
    return text::Add(text::Multiply(celsius, kFahrenheitScale), kFahrenheitOffset);
  }
  return celsius;
}

Extended Convert(int sourceIndex, const SourceUnit& source, int targetIndex, Extended value) {
  switch (source.kind) {
    case UnitKind::Length:
      return text::Multiply(
          text::Multiply(value, source.factor),
          static_cast<Extended>(kLengthTargetFactors[static_cast<std::size_t>(targetIndex)]));
    case UnitKind::Temperature:
      return ConvertTemperature(sourceIndex, targetIndex, value);
    case UnitKind::Weight:
      return text::Multiply(value, targetIndex == kFirstTarget
                                       ? text::Multiply(source.factor, kPoundsPerKilogram)
                                       : source.factor);
    case UnitKind::Volume:
      return text::Multiply(value, targetIndex == kFirstTarget
                                       ? text::Multiply(source.factor, kGallonsPerLiter)
                                       : source.factor);
  }
  return value;
}

}  // namespace

const std::vector<std::u32string>& SourceUnitNames() {
  static const std::vector<std::u32string> names = [] {
    std::vector<std::u32string> all;
    for (const SourceUnit& unit : kSourceUnits) all.emplace_back(unit.name);
    return all;
  }();
  return names;
}

const std::vector<std::u32string>& StartupTargetUnitNames() {
  static const std::vector<std::u32string> names{U"km", U"miles", U"meter", U"yards"};
  return names;
}

std::optional<std::vector<std::u32string>> TargetUnitsFor(int sourceIndex) {
  const SourceUnit* source = FindSource(sourceIndex);
  if (!source) return std::nullopt;
  return TargetNames(source->kind);
}

std::optional<std::u32string> ConvertUnits(int sourceIndex, int targetIndex,
                                           std::u32string_view valueText,
                                           const text::TextSettings& settings) {
  const SourceUnit* source = FindSource(sourceIndex);
  if (!source) return std::nullopt;
  const int targetCount = static_cast<int>(TargetNames(source->kind).size());
  if (targetIndex < 0 || targetIndex >= targetCount) return std::nullopt;
  try {
    const Extended value = text::ParseNumber(valueText, settings);
    return text::FormatNumber(text::NumberPattern::TwoDecimals,
                              Convert(sourceIndex, *source, targetIndex, value), settings);
  } catch (const text::ConversionError&) {
  } catch (const text::ArithmeticError&) {
  }
  return std::nullopt;
}

}  // namespace calculator
