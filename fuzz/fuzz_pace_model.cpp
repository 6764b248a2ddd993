// SPDX-License-Identifier: MIT
// The pace model: the pace factor from any time text and distance, and the whole table for any
// double. A pace factor is finite, and from a valid time and a distance the window allows it
// gives a table without failure; every table is 64 rows of the distance, two times that their
// cells can hold and two numbers with one decimal, or an arithmetic error, and nothing else.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_input.h"
#include "predictor/pace_model.h"
#include "shared/text/time_text.h"

namespace {

// The distance box's range.
constexpr std::int32_t kLongestDistance = 1000000;

std::string Show(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

void CheckRows(double paceFactor, const text::TextSettings& settings, bool mustSucceed) {
  const std::string shown = "PredictionRows(" + Show(paceFactor) + ")";
  std::vector<predictor::PredictionRow> rows;
  const bool completed = fuzz::CompletesOrRaisesDocumentedError(
      [&] { rows = predictor::PredictionRows(paceFactor, settings); }, shown);
  fuzz::Require(completed || !mustSucceed, shown + " fails for a factor from valid inputs");
  fuzz::Require(completed || !std::isfinite(paceFactor) || std::fabs(paceFactor) > 1e4,
                shown + " fails for an ordinary factor");
  if (!completed) return;
  fuzz::Require(rows.size() == predictor::kPredictionRowCount, shown + ": not 64 rows");
  for (int row = 1; row <= predictor::kPredictionRowCount; ++row) {
    const predictor::PredictionRow& cells = rows[static_cast<std::size_t>(row - 1)];
    const std::string where = shown + " row " + std::to_string(row) + " '" + fuzz::Utf8(cells[1]) +
                              "' '" + fuzz::Utf8(cells[2]) + "' '" + fuzz::Utf8(cells[3]) + "' '" +
                              fuzz::Utf8(cells[4]) + "'";
    fuzz::Require(fuzz::Utf8(cells[0]) == std::to_string(predictor::RowDistance(row)),
                  where + ": column 0 is not the distance");
    if (!fuzz::IsAsciiDigit(settings.TimeMark)) {
      fuzz::ClockText clock;
      fuzz::Require(fuzz::ReadClockText(cells[1], settings.TimeMark, clock) &&
                        fuzz::ReadClockText(cells[2], settings.TimeMark, clock),
                    where + ": a time column is not a time");
    }
    if (fuzz::IsPlainMark(settings.DecimalMark)) {
      fuzz::Require(fuzz::IsNumberText(cells[3], 1, settings.DecimalMark) &&
                        fuzz::IsNumberText(cells[4], 1, settings.DecimalMark),
                    where + ": a seconds column is not a number text");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const text::TextSettings settings = input.Settings();
  const std::u32string timeText = input.Line();
  const auto distance =
      input.Value<std::int32_t>([](const char* line) { return std::strtoll(line, nullptr, 10); });
  const std::string shown =
      "ComputePaceFactor('" + fuzz::Utf8(timeText) + "', " + std::to_string(distance) + ")";

  std::optional<double> paceFactor;
  fuzz::Require(
      fuzz::CompletesOrRaisesDocumentedError(
          [&] { paceFactor = predictor::ComputePaceFactor(timeText, distance, settings); }, shown),
      shown + ": an error escapes");
  bool validTime = true;
  try {
    text::ParseTime(timeText.substr(0, 8), settings);
  } catch (const text::ConversionError&) {
    validTime = false;
  }
  const bool windowInputs = validTime && distance >= 1 && distance <= kLongestDistance;
  // The model's logarithm needs a distance of 1 m or more.
  fuzz::Require(paceFactor.has_value() == (validTime && distance > 0),
                shown + ": a pace factor exactly for a valid time and a positive distance");
  if (paceFactor) {
    fuzz::Require(std::isfinite(*paceFactor), shown + " is not finite");
    fuzz::Require(*paceFactor >= 0, shown + " is negative");
    CheckRows(*paceFactor, settings, windowInputs);
  }
  CheckRows(input.Value<double>([](const char* line) { return std::strtod(line, nullptr); }),
            settings, false);
  return 0;
}
