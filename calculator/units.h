// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/text_settings.h"

namespace calculator {

// The twelve source units in list order: lengths, temperatures, weights, volumes.
const std::vector<std::u32string>& SourceUnitNames();

// The target list as it stands before the first change of the source unit.
const std::vector<std::u32string>& StartupTargetUnitNames();

// The target unit names of the source unit's kind, in list order; none for an index
// outside the source list.
std::optional<std::vector<std::u32string>> TargetUnitsFor(int sourceIndex);

// The value text converted from the source unit to the target unit, written with two decimals.
// No result for an unknown source, a target outside the source's kind, a value text that
// is no number, or a result beyond the number range.
std::optional<std::u32string> ConvertUnits(int sourceIndex, int targetIndex,
                                           std::u32string_view valueText,
                                           const text::TextSettings& settings);

}  // namespace calculator
