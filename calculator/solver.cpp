// SPDX-License-Identifier: MIT
#include "calculator/solver.h"

#include <algorithm>
#include <string_view>

#include "shared/text/extended.h"
#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_errors.h"
#include "shared/text/time_text.h"

namespace calculator {
namespace {

using text::Extended;

constexpr text::NumberPattern kDistancePattern = text::NumberPattern::TwoDecimals;
constexpr text::NumberPattern kSpeedPattern = text::NumberPattern::TwoDecimals;
constexpr Extended kHoursPerDay = 24;

// The time field shows two hour digits; a longer duration is no result it can hold.
constexpr std::size_t kMostHourDigits = 2;

struct FailureTexts {
  std::u32string_view distance;
  std::u32string_view speed;
  std::u32string_view time;
};

constexpr FailureTexts kKmPerHourFailures{U"", U"", U""};
constexpr FailureTexts kPaceFailures{U"0", U"0", U"00:00:00"};

// Thrown when a time result is too long for two hour digits; handled like any other failure.
struct TooManyHours {};

// A time text as a day fraction, widened for the arithmetic.
Extended ReadTime(std::u32string_view text, const text::TextSettings& settings) {
  return text::ParseTime(text, settings);
}

// A pace with two time marks is hours, minutes and seconds (as the solver writes it);
// otherwise it is minutes and optional seconds, so "5:30" is 5 min 30 s per km.
Extended ReadPace(std::u32string_view text, const text::TextSettings& settings) {
  if (std::count(text.begin(), text.end(), settings.TimeMark) == 2) {
    return ReadTime(text, settings);
  }
  std::u32string minutesFirst = U"00";
  minutesFirst += settings.TimeMark;
  minutesFirst += text;
  return ReadTime(minutesFirst, settings);
}

std::u32string WriteDuration(Extended dayFraction, const text::TextSettings& settings) {
  return text::FormatTime(text::StoreDouble(dayFraction), settings);
}

// A result for the time field, which holds two hour digits.
std::u32string WriteTime(Extended dayFraction, const text::TextSettings& settings) {
  std::u32string written = WriteDuration(dayFraction, settings);
  const auto firstNonDigit =
      std::find_if(written.begin(), written.end(), [](char32_t c) { return c < U'0' || c > U'9'; });
  if (static_cast<std::size_t>(firstNonDigit - written.begin()) > kMostHourDigits) {
    throw TooManyHours{};
  }
  return written;
}

std::u32string SolveKmPerHour(Quantity quantity, const SolverTexts& texts,
                              const text::TextSettings& settings) {
  switch (quantity) {
    case Quantity::Distance: {
      const Extended speed = text::ParseNumber(texts.speed, settings);
      const Extended time = ReadTime(texts.time, settings);
      const Extended distance = text::Multiply(text::Multiply(speed, kHoursPerDay), time);
      return text::FormatNumber(kDistancePattern, distance, settings);
    }
    case Quantity::Speed: {
      const Extended distance = text::ParseNumber(texts.distance, settings);
      const Extended time = ReadTime(texts.time, settings);
      const Extended speed = text::Divide(distance, text::Multiply(time, kHoursPerDay));
      return text::FormatNumber(kSpeedPattern, speed, settings);
    }
    case Quantity::Time: {
      const Extended distance = text::ParseNumber(texts.distance, settings);
      const Extended speed = text::ParseNumber(texts.speed, settings);
      return WriteTime(text::Divide(distance, text::Multiply(speed, kHoursPerDay)), settings);
    }
  }
  return {};
}

std::u32string SolvePace(Quantity quantity, const SolverTexts& texts,
                         const text::TextSettings& settings) {
  switch (quantity) {
    case Quantity::Distance: {
      const Extended time = ReadTime(texts.time, settings);
      const Extended pace = ReadPace(texts.speed, settings);
      return text::FormatNumber(kDistancePattern, text::Divide(time, pace), settings);
    }
    case Quantity::Speed: {
      const Extended time = ReadTime(texts.time, settings);
      const Extended distance = text::ParseNumber(texts.distance, settings);
      // The pace goes into a plain field, so any number of hours can be shown.
      return WriteDuration(text::Divide(time, distance), settings);
    }
    case Quantity::Time: {
      const Extended distance = text::ParseNumber(texts.distance, settings);
      const Extended pace = ReadPace(texts.speed, settings);
      return WriteTime(text::Multiply(distance, pace), settings);
    }
  }
  return {};
}

std::u32string_view FailureText(const FailureTexts& failures, Quantity quantity) {
  switch (quantity) {
    case Quantity::Distance:
      return failures.distance;
    case Quantity::Speed:
      return failures.speed;
    case Quantity::Time:
      return failures.time;
  }
  return {};
}

std::optional<Quantity> FirstTarget(TargetFlags targets) {
  if (targets.distance) return Quantity::Distance;
  if (targets.speed) return Quantity::Speed;
  if (targets.time) return Quantity::Time;
  return std::nullopt;
}

}  // namespace

std::optional<Solution> SolveTarget(SpeedMode mode, TargetFlags targets, const SolverTexts& texts,
                                    const text::TextSettings& settings) {
  const std::optional<Quantity> quantity = FirstTarget(targets);
  if (!quantity) return std::nullopt;

  // The speed is written either in km/h or as a pace.
  const bool kmPerHour = mode == SpeedMode::KmPerHour;
  try {
    return Solution{*quantity, kmPerHour ? SolveKmPerHour(*quantity, texts, settings)
                                         : SolvePace(*quantity, texts, settings)};
  } catch (const text::ConversionError&) {
  } catch (const text::ArithmeticError&) {
  } catch (const TooManyHours&) {
  }
  const FailureTexts& failures = kmPerHour ? kKmPerHourFailures : kPaceFailures;
  return Solution{*quantity, std::u32string(FailureText(failures, *quantity)), false};
}

}  // namespace calculator
