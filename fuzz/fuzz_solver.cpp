// SPDX-License-Identifier: MIT
// The solver from its three field texts, as the calculator window calls it, for any speed mode
// index and any set of target flags: it solves the first flagged quantity and gives either that
// quantity's failure text or a text its field can hold; it never reads the field it solves.

#include <cstdint>
#include <optional>
#include <string>

#include "calculator/solver.h"
#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_input.h"

namespace {

using calculator::Quantity;
using calculator::SolverTexts;
using calculator::SpeedMode;

std::u32string& FieldOf(SolverTexts& texts, Quantity quantity) {
  switch (quantity) {
    case Quantity::Distance:
      return texts.distance;
    case Quantity::Speed:
      return texts.speed;
    case Quantity::Time:
      break;
  }
  return texts.time;
}

std::optional<calculator::Solution> Solve(SpeedMode mode, calculator::TargetFlags targets,
                                          const SolverTexts& texts,
                                          const text::TextSettings& settings,
                                          const std::string& shown) {
  std::optional<calculator::Solution> solution;
  fuzz::Require(fuzz::CompletesOrRaisesDocumentedError(
                    [&] { solution = SolveTarget(mode, targets, texts, settings); }, shown),
                shown + ": an error escapes the solver");
  return solution;
}

// The time field holds two hour digits; the pace field any number of hours.
void CheckTimeText(const std::u32string& written, char32_t mark, bool twoHourDigits,
                   const std::string& shown) {
  if (fuzz::IsAsciiDigit(mark)) return;
  fuzz::ClockText clock;
  fuzz::Require(
      fuzz::ReadClockText(written, mark, clock) && (!twoHourDigits || clock.hourDigits == 2),
      shown + ": not a time its field can hold");
}

void CheckNumberText(const std::u32string& written, char32_t mark, const std::string& shown) {
  if (!fuzz::IsPlainMark(mark)) {
    fuzz::Require(written.size() <= 24, shown + ": a long number text");
    return;
  }
  fuzz::Require(fuzz::IsNumberText(written, 2, mark), shown + ": not a number text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const text::TextSettings settings = input.Settings();
  // The radio group's item index: -1 (nothing chosen), 0, 1 or beyond.
  const auto mode = static_cast<SpeedMode>(input.Choice(4) - 1);
  const int flagBits = input.Choice(8);
  const calculator::TargetFlags targets{(flagBits & 1) != 0, (flagBits & 2) != 0,
                                        (flagBits & 4) != 0};
  SolverTexts texts;
  texts.distance = input.Line();
  texts.speed = input.Line();
  texts.time = input.Line();
  const std::string shown = "SolveTarget(mode " + std::to_string(static_cast<int>(mode)) +
                            ", flags " + std::to_string(flagBits) + ", '" +
                            fuzz::Utf8(texts.distance) + "', '" + fuzz::Utf8(texts.speed) + "', '" +
                            fuzz::Utf8(texts.time) + "')";

  const std::optional<calculator::Solution> solution = Solve(mode, targets, texts, settings, shown);
  if (flagBits == 0) {
    fuzz::Require(!solution, shown + ": a solution without a target");
    return 0;
  }
  fuzz::Require(solution.has_value(), shown + ": no solution for a target");
  const Quantity expected = (flagBits & 1)   ? Quantity::Distance
                            : (flagBits & 2) ? Quantity::Speed
                                             : Quantity::Time;
  fuzz::Require(solution->quantity == expected, shown + ": solved another quantity");

  const std::u32string& written = solution->text;
  const std::string result = shown + " = '" + fuzz::Utf8(written) + "'";
  const bool kmPerHour = mode == SpeedMode::KmPerHour;
  const std::u32string failure = kmPerHour ? U"" : expected == Quantity::Time ? U"00:00:00" : U"0";
  if (written != failure) {
    if (expected == Quantity::Time) {
      CheckTimeText(written, settings.TimeMark, true, result);
    } else if (expected == Quantity::Speed && !kmPerHour) {
      CheckTimeText(written, settings.TimeMark, false, result);
    } else {
      CheckNumberText(written, settings.DecimalMark, result);
    }
  }

  // The solved field's own text plays no part, and a second call gives the same text.
  SolverTexts changed = texts;
  FieldOf(changed, expected) = input.Line();
  const std::optional<calculator::Solution> again = Solve(mode, targets, changed, settings, shown);
  fuzz::Require(again && again->quantity == expected && again->text == written,
                result + ": depends on the text of the field it solves");
  return 0;
}
