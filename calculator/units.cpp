// SPDX-License-Identifier: MIT
#include "calculator/units.h"

#include <algorithm>
#include <vector>

#include "shared/text/extended.h"
#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_errors.h"

namespace calculator {
namespace {

using text::Extended;

enum class UnitKind { Length, Temperature, Weight, Volume };

// A unit as the two lists show it, one row each: the text each list gives it (they differ: the
// two lists were written apart, and the window shows them as they are), its place among the
// targets of its kind, and its factors. The source factor turns a value into the kind's base
// unit (km, kg, liter), the target factor a value in the base unit into this one; temperatures
// go through Celsius by their scale instead. The length targets' factors are the doubles nearest
// to the reciprocals of the source factors, not extended reciprocals, so that results match the
// doubles' last digits; pounds and gallons have constants of their own rather than reciprocals,
// so pounds to pounds is a little off the input.
struct Unit {
  UnitKind kind;
  std::u32string_view sourceName;
  std::u32string_view targetName;
  int targetPlace;  // among the targets of its kind, from 0
  Extended sourceFactor = 1;
  Extended targetFactor = 1;
  bool fahrenheit = false;  // 1.8 degrees to one of Celsius, starting 32 above its zero
};

// In the source list's order.
const std::vector<Unit>& Units() {
  using text::ExtendedDecimal;
  using K = UnitKind;
  static const std::vector<Unit> units{
      {K::Length, U"km", U"km", 0, 1, 1.0},
      {K::Length, U"miles", U"miles", 1, ExtendedDecimal(1609, 3), 0.6215040397762586},
      {K::Length, U"meter", U"meter", 2, ExtendedDecimal(1, 3), 1000.0},
      {K::Length, U"yards", U"yards", 3, ExtendedDecimal(9144, 7), 1093.6132983377079},
      {K::Length, U"foot", U"foot", 4, ExtendedDecimal(3048, 7), 3280.839895013123},
      {K::Length, U"inch", U"inch", 5, ExtendedDecimal(254, 7), 39370.07874015748},
      {K::Temperature, U"celsius", U"celsius", 1},
      {K::Temperature, U"fahrenheit", U"fahrenheit", 0, 1, 1, true},
      {K::Weight, U"lb ", U"lb", 0, ExtendedDecimal(45359, 5), ExtendedDecimal(22046, 4)},
      {K::Weight, U"kg", U"kg", 1},
      {K::Volume, U"gallon", U"gallon", 0, ExtendedDecimal(378541, 5), ExtendedDecimal(26417, 5)},
      {K::Volume, U"liter", U"liter", 1},
  };
  return units;
}

// The target list the window was laid out with, before the first change of the source unit:
// the first lengths.
constexpr std::size_t kStartupTargets = 4;

constexpr Extended kFahrenheitScale = text::ExtendedDecimal(18, 1);
constexpr Extended kFahrenheitOffset = 32;

// The target units of one kind, in list order.
std::vector<const Unit*> TargetsOf(UnitKind kind) {
  std::vector<const Unit*> targets;
  for (const Unit& unit : Units()) {
    if (unit.kind == kind) targets.push_back(&unit);
  }
  std::sort(targets.begin(), targets.end(),
            [](const Unit* a, const Unit* b) { return a->targetPlace < b->targetPlace; });
  return targets;
}

std::vector<std::u32string> TargetNamesOf(const std::vector<const Unit*>& units) {
  std::vector<std::u32string> names;
  names.reserve(units.size());
  for (const Unit* unit : units) names.emplace_back(unit->targetName);
  return names;
}

const Unit* FindSource(int sourceIndex) {
  const std::vector<Unit>& sources = Units();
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
      return text::Multiply(text::Multiply(value, source.sourceFactor), target.targetFactor);
    case UnitKind::Temperature:
      return ConvertTemperature(source, target, value);
    case UnitKind::Weight:
    case UnitKind::Volume:
      return text::Multiply(value, text::Multiply(source.sourceFactor, target.targetFactor));
  }
  return value;
}

}  // namespace

const std::vector<std::u32string>& SourceUnitNames() {
  static const std::vector<std::u32string> names = [] {
    std::vector<std::u32string> all;
    for (const Unit& unit : Units()) all.emplace_back(unit.sourceName);
    return all;
  }();
  return names;
}

const std::vector<std::u32string>& StartupTargetUnitNames() {
  static const std::vector<std::u32string> names = [] {
    std::vector<const Unit*> lengths = TargetsOf(UnitKind::Length);
    lengths.resize(std::min(lengths.size(), kStartupTargets));
    return TargetNamesOf(lengths);
  }();
  return names;
}

std::optional<std::vector<std::u32string>> TargetUnitsFor(int sourceIndex) {
  const Unit* source = FindSource(sourceIndex);
  if (!source) return std::nullopt;
  return TargetNamesOf(TargetsOf(source->kind));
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
