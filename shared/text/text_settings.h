// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace text {

// The user's regional text settings. Only these four follow the desktop; every other
// pattern and rule of number and time text is fixed. Read once at start-up by the application
// object, which hands them to every window it makes.
struct TextSettings {
  char32_t DecimalMark = U'.';
  char32_t TimeMark = U':';
  std::u32string AmDesignator = U"am";  // may be empty
  std::u32string PmDesignator = U"pm";  // may be empty
};

}  // namespace text
