// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace text {

// The user's regional text settings. Only these four follow the desktop; every other
// pattern and rule of number and time text is fixed.
struct TextSettings {
  char32_t DecimalMark = U'.';
  char32_t TimeMark = U':';
  std::u32string AmDesignator = U"am";  // may be empty
  std::u32string PmDesignator = U"pm";  // may be empty
};

// The process-wide settings that windows use; filled at start-up by shell::LoadTextSettings.
const TextSettings& CurrentTextSettings();
void SetCurrentTextSettings(const TextSettings& settings);

}  // namespace text
