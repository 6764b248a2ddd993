// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "shared/text/text_settings.h"

namespace calculator {

// How the speed field is written: the item index of the speed mode choice.
enum class SpeedMode { Pace = 0, KmPerHour = 1 };

enum class Quantity { Distance, Speed, Time };

// Which quantity is wanted; the first one set, in the order distance, speed, time, is solved.
struct TargetFlags {
  bool distance = false;
  bool speed = false;
  bool time = false;
};

// The texts of the distance (km), speed and time fields.
struct SolverTexts {
  std::u32string distance;
  std::u32string speed;
  std::u32string time;
};

// The quantity that was solved and the new text of its field; solved is false when the text is
// the failure text.
struct Solution {
  Quantity quantity;
  std::u32string text;
  bool solved = true;
};

// Solves the first flagged quantity from the other two field texts. A text that does not
// read, a division by zero or an overflow gives the failure text of that quantity and mode.
// Never reads the text of the quantity it solves. No flag set: no solution.
std::optional<Solution> SolveTarget(SpeedMode mode, TargetFlags targets, const SolverTexts& texts,
                                    const text::TextSettings& settings);

}  // namespace calculator
