// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "shared/text/text_settings.h"

namespace fatpercent {

// What FatEnergyPercentText gives for inputs that give no percentage.
inline constexpr std::u32string_view kNoFatPercent = U"...";

// The share of a food's energy that comes from its fat, in percent with one decimal, from
// its energy (kJ per 100 g) and fat (g per 100 g) texts; kNoFatPercent when either text is no
// number or the division fails.
std::u32string FatEnergyPercentText(std::u32string_view energyText, std::u32string_view fatText,
                                    const text::TextSettings& settings);

}  // namespace fatpercent
