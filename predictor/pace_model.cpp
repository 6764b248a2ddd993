// SPDX-License-Identifier: MIT
#include "predictor/pace_model.h"

#include "shared/text/number_format.h"
#include "shared/text/text_errors.h"
#include "shared/text/time_text.h"

namespace predictor {
namespace {

using text::Extended;

constexpr Extended kSlope = text::ExtendedDecimal(12636, 3);
constexpr Extended kOffset = text::ExtendedDecimal(58328, 3);
constexpr Extended kMarathonMetres = 42195;
constexpr Extended kMarathonKilometres = text::ExtendedDecimal(42195, 3);
constexpr Extended kMillisecondsPerDay = 86400000;
constexpr Extended kSecondsPerDay = 86400;
constexpr int kMarathonRow = 64;

Extended ModelPaceOf(Extended distance) {
  return text::Add(text::Multiply(kSlope, text::NaturalLog(distance)), kOffset);
}

// The marathon row uses its constants directly; every other row divides its distance.
Extended Kilometres(int row, std::int32_t distance) {
  if (row == kMarathonRow) return kMarathonKilometres;
  return text::Divide(distance, 1000);
}

Extended RowModelPace(int row, std::int32_t distance) {
  return ModelPaceOf(row == kMarathonRow ? kMarathonMetres : Extended(distance));
}

}  // namespace

Extended ModelPace(std::int32_t distance) {
  return ModelPaceOf(distance);
}

std::optional<double> ComputePaceFactor(std::u32string_view timeText, std::int32_t distance,
                                        const text::TextSettings& settings) {
  try {
    const double time = text::ParseTime(timeText.substr(0, 8), settings);
    const double recordPace =
        text::StoreDouble(text::Divide(text::Multiply(time, kMillisecondsPerDay), distance));
    const double modelPace = text::StoreDouble(ModelPace(distance));
    return text::StoreDouble(text::Divide(recordPace, modelPace));
  } catch (const text::ConversionError&) {
    return std::nullopt;
  } catch (const text::ArithmeticError&) {
    return std::nullopt;
  }
}

std::int32_t RowDistance(int row) {
  if (row <= 25) return 100 * row;
  if (row < kMarathonRow) return 1000 * (row - 23);
  return 42195;
}

std::vector<PredictionRow> PredictionRows(double paceFactor, const text::TextSettings& settings) {
  std::vector<PredictionRow> rows;
  rows.reserve(kPredictionRowCount);
  for (int row = 1; row <= kPredictionRowCount; ++row) {
    const std::int32_t distance = RowDistance(row);
    PredictionRow cells;
    // Filled in the order the window writes the cells (columns 0, 4, 1, 3, 2), but that order
    // changes no digit: time and pace are each their own product, the model pace recomputed
    // for each, and no cell reads another's value. The order of the factors inside each
    // product does change digits (the model tests hold rows that show it).
    cells[0] = text::FormatInteger(distance);
    const Extended time = text::Multiply(RowModelPace(row, distance),
                                         text::Multiply(Kilometres(row, distance), paceFactor));
    cells[4] = text::FormatNumber(text::NumberPattern::OneDecimal, time, settings);
    cells[1] = text::FormatTime(text::StoreDouble(text::Divide(time, kSecondsPerDay)), settings);
    const Extended pace = text::Multiply(RowModelPace(row, distance), paceFactor);
    cells[3] = text::FormatNumber(text::NumberPattern::OneDecimal, pace, settings);
    cells[2] = text::FormatTime(text::StoreDouble(text::Divide(pace, kSecondsPerDay)), settings);
    rows.push_back(std::move(cells));
  }
  return rows;
}

}  // namespace predictor
