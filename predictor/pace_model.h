// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/extended.h"
#include "shared/text/text_settings.h"

namespace predictor {

inline constexpr int kPredictionRowCount = 64;
inline constexpr int kPredictionColumnCount = 5;

// The reference pace curve in seconds per kilometre for a distance in metres (at least 1).
text::Extended ModelPace(std::int32_t distance);

// The runner's pace factor from a personal record: the time text (its first 8 characters) and
// the distance in metres. No value when the time is not a valid time or the distance is 0.
std::optional<double> ComputePaceFactor(std::u32string_view timeText, std::int32_t distance,
                                        const text::TextSettings& settings);

// The distance in metres of a body row, 1 to 64.
std::int32_t RowDistance(int row);

// One body row's cell texts for columns 0 to 4: distance, time, pace as a time, pace in
// seconds, time in seconds.
using PredictionRow = std::array<std::u32string, kPredictionColumnCount>;

// The 64 body rows for a pace factor, in row order.
std::vector<PredictionRow> PredictionRows(double paceFactor, const text::TextSettings& settings);

}  // namespace predictor
