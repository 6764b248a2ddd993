// SPDX-License-Identifier: MIT
#include "calculator/units.h"

#include <vector>

#include "shared/text/extended.h"
#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_errors.h"

namespace calculator {
namespace {

using text::Extended;

enum class UnitKind { Length, Temperature, Weight, Volume };

// A unit of one kind, as the source list or the target list shows it. Its factor turns a value
// into the kind's base unit (km, kg, liter) when it is the source, and a value in the base unit
// into it when it is the target. Temperatures go through Celsius by their scale instead.
struct Unit {
  std::u32string_view name;
  UnitKind kind;
  Extended factor = 1;
  bool fahrenheit = false;  // 1.8 degrees to one of Celsius, starting 32 above its zero
};

const std::vector<Unit>& SourceUnits() {
  static const std::vector<Unit> units{
      {U"km", UnitKind::Length, 1},
      {U"miles", UnitKind::Length, text::ExtendedDecimal(1609, 3)},
      {U"meter", UnitKind::Length, text::ExtendedDecimal(1, 3)},
      {U"yards", UnitKind::Length, text::ExtendedDecimal(9144, 7)},
      {U"foot", UnitKind::Length, text::ExtendedDecimal(3048, 7)},
      {U"inch", UnitKind::Length, text::ExtendedDecimal(254, 7)},
      {U"celsius", UnitKind::Temperature},
      {U"fahrenheit", UnitKind::Temperature, 1, true},
      // The pound's blank is the list's own, where the target list has none: the two lists
      // were written apart, and the window shows them as they are.
      {U"lb ", UnitKind::Weight, text::ExtendedDecimal(45359, 5)},
      {U"kg", UnitKind::Weight, 1},
      {U"gallon", UnitKind::Volume, text::ExtendedDecimal(378541, 5)},
      {U"liter", UnitKind::Volume, 1},
  };
  return units;
}

// The length factors are the doubles nearest to the reciprocals of the source factors, not
// extended reciprocals, so that results match the doubles' last digits. Pounds and gallons have
// constants of their own rather than reciprocals: pounds to pounds is a little off the input.
const std::vector<Unit>& TargetUnits() {
  static const std::vector<Unit> units{
      {U"km", UnitKind::Length, 1.0},
      {U"miles", UnitKind::Length, 0.6215040397762586},
      {U"meter", UnitKind::Length, 1000.0},
      {U"yards", UnitKind::Length, 1093.6132983377079},
      {U"foot", UnitKind::Length, 3280.839895013123},
      {U"inch", UnitKind::Length, 39370.07874015748},
      {U"fahrenheit", UnitKind::Temperature, 1, true},
      {U"celsius", UnitKind::Temperature},
      {U"lb", UnitKind::Weight, text::ExtendedDecimal(22046, 4)},
      {U"kg", UnitKind::Weight, 1},
      {U"gallon", UnitKind::Volume, text::ExtendedDecimal(26417, 5)},
      {U"liter", UnitKind::Volume, 1},
  };
  return units;
}

constexpr Extended kFahrenheitScale = text::ExtendedDecimal(18, 1);
constexpr Extended kFahrenheitOffset = 32;

// The target units of one kind, in list order.
std::vector<const Unit*> TargetsOf(UnitKind kind) {
  std::vector<const Unit*> targets;
  for (const Unit& unit : TargetUnits()) {
    if (unit.kind == kind) targets.push_back(&unit);
  }
  return targets;
}

std::vector<std::u32string> NamesOf(const std::vector<const Unit*>& units) {
  std::vector<std::u32string> names;
  for (const Unit* unit : units) names.emplace_back(unit->name);
  return names;
}

const Unit* FindSource(int sourceIndex) {
  const std::vector<Unit>& sources = SourceUnits();
  if (sourceIndex < 0 || sourceIndex >= static_cast<int>(sources.size())) return nullptr;
  return &sources[static_cast<std::size_t>(sourceIndex)];
}

Extended ConvertTemperature(const Unit& source, const Unit& target, Extended value) {
  const Extended celsius =
      source.fahrenheit ? text::Divide(text::Subtract(value, kFahrenheitOffset), kFahrenheitScale)
                        : value;
  if (target.fahrenheit) {
    return text::Add(text::Multiply(celsius, kFahrenheitScale), kFahrenheitOffset);
  }
  return celsius;
}

// A length goes through km; a weight or a volume is multiplied once, by the two factors'
// product. Each order is the one whose last digits the results keep.
Extended Convert(const Unit& source, const Unit& target, Extended value) {
  switch (source.kind) {
    case UnitKind::Length:
      return text::Multiply(text::Multiply(value, source.factor), target.factor);
    case UnitKind::Temperature:
      return ConvertTemperature(source, target, value);
    case UnitKind::Weight:
    case UnitKind::Volume:
      return text::Multiply(value, text::Multiply(source.factor, target.factor));
  }
  return value;
}

}  // namespace

const std::vector<std::u32string>& SourceUnitNames() {
  static const std::vector<std::u32string> names = [] {
    std::vector<std::u32string> all;
    for (const Unit& unit : SourceUnits()) all.emplace_back(unit.name);
    return all;
  }();
  return names;
}

// The first four lengths: the list the window was laid out with.
const std::vector<std::u32string>& StartupTargetUnitNames() {
  static const std::vector<std::u32string> names = [] {
    std::vector<const Unit*> lengths = TargetsOf(UnitKind::Length);
    lengths.resize(4);
    return NamesOf(lengths);
  }();
  return names;
}

std::optional<std::vector<std::u32string>> TargetUnitsFor(int sourceIndex) {
  const Unit* source = FindSource(sourceIndex);
  if (!source) return std::nullopt;
  return NamesOf(TargetsOf(source->kind));
}

std::optional<std::u32string> ConvertUnits(int sourceIndex, int targetIndex,
                                           std::u32string_view valueText,
                                           const text::TextSettings& settings) {
  const Unit* source = FindSource(sourceIndex);
  if (!source) return std::nullopt;
  const std::vector<const Unit*> targets = TargetsOf(source->kind);
  if (targetIndex < 0 || targetIndex >= static_cast<int>(targets.size())) return std::nullopt;
  const Unit& target = *targets[static_cast<std::size_t>(targetIndex)];
  try {
    const Extended value = text::ParseNumber(valueText, settings);
    return text::FormatNumber(text::NumberPattern::TwoDecimals, Convert(*source, target, value),
                              settings);
  } catch (const text::ConversionError&) {
  } catch (const text::ArithmeticError&) {
  }
  return std::nullopt;
}

}  // namespace calculator
