// SPDX-License-Identifier: MIT
#include "shared/text/time_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "shared/text/detail/decimal_writing.h"
#include "shared/text/detail/extended_bits.h"
#include "shared/text/detail/text_scanner.h"
#include "shared/text/detail/utf8.h"
#include "shared/text/text_errors.h"

namespace text {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMsPerHour = 60 * kMsPerMinute;
constexpr std::int64_t kMsPerDay = 24 * kMsPerHour;

// A digit run stops once the value read so far reaches this; further digits are left over.
constexpr int kDigitRunStop = 1000;

// 2^32 days in milliseconds; also exact as an extended value.
constexpr std::uint64_t kMsLimit = (std::uint64_t{1} << 32) * kMsPerDay;

enum class Designator { None, Morning, Afternoon };

// Designators are compared with ASCII case folding only; letters beyond ASCII must match
// exactly. The designators in use (AM, PM, am, pm, ap., ip.) are all ASCII.
char32_t FoldAscii(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

class TimeReader {
 public:
  TimeReader(std::u32string_view text, const TextSettings& settings)
      : text_(text), scanner_(text), settings_(settings) {}

  double Read() {
    Designator designator = ReadDesignator();
    const int hours = ReadNumber();
    int minutes = 0;
    int seconds = 0;
    scanner_.SkipBlanks();
    if (scanner_.Take(settings_.TimeMark)) {
      minutes = ReadNumber();
      scanner_.SkipBlanks();
      if (scanner_.Take(settings_.TimeMark)) {
        seconds = ReadNumber();
      }
    }
    if (designator == Designator::None) {
      designator = ReadDesignator();
    }
    const int dayHours = DayHours(hours, designator);
    scanner_.SkipBlanks();
    if (!scanner_.AtEnd()) {
      Fail();
    }
    if (dayHours > 23 || minutes > 59 || seconds > 59) {
      Fail();
    }
    const std::int64_t ms = dayHours * kMsPerHour + minutes * kMsPerMinute + seconds * kMsPerSecond;
    // Both are exact doubles, so this is one correctly rounded division.
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
  }

 private:
  [[noreturn]] void Fail() const {
    throw ConversionError("'" + detail::ToUtf8(text_) + "' is not a valid time");
  }

  // Length of word when the text continues with it, ignoring case; 0 when it does not.
  std::size_t MatchIgnoringCase(std::u32string_view word) const {
    const std::u32string_view rest = scanner_.Rest();
    if (word.empty() || rest.size() < word.size()) {
      return 0;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (FoldAscii(rest[i]) != FoldAscii(word[i])) {
        return 0;
      }
    }
    return word.size();
  }

  // Takes the longer of the regional designator and the fixed one, so that a short regional
  // text such as "a" does not cut "AM" in two.
  bool TakeDesignator(std::u32string_view regional, std::u32string_view fixed) {
    const std::size_t length = std::max(MatchIgnoringCase(regional), MatchIgnoringCase(fixed));
    scanner_.Skip(length);
    return length > 0;
  }

  Designator ReadDesignator() {
    scanner_.SkipBlanks();
    Designator found = Designator::None;
    if (TakeDesignator(settings_.AmDesignator, U"AM")) {
      found = Designator::Morning;
    } else if (TakeDesignator(settings_.PmDesignator, U"PM")) {
      found = Designator::Afternoon;
    }
    if (found != Designator::None) {
      scanner_.SkipBlanks();
    }
    return found;
  }

  // A run of digits, at least one; no sign.
  int ReadNumber() {
    scanner_.SkipBlanks();
    if (!scanner_.AtDigit()) {
      Fail();
    }
    return static_cast<int>(scanner_.TakeNumberBelow(kDigitRunStop));
  }

  int DayHours(int hours, Designator designator) const {
    if (designator == Designator::None) {
      return hours;
    }
    if (hours < 1 || hours > 12) {
      Fail();
    }
    const int morningHours = hours == 12 ? 0 : hours;
    return designator == Designator::Afternoon ? morningHours + 12 : morningHours;
  }

  std::u32string_view text_;
  detail::TextScanner scanner_;
  const TextSettings& settings_;
};

// Rounds a non-negative value below 2^62 to the nearest whole number, ties to even, exactly:
// the decision reads the bits below the units.
std::uint64_t RoundToWhole(Extended value) {
  const detail::ExtendedBits bits = detail::SplitExtended(value);
  if (bits.exponent < -1) {  // below one half, zero included
    return 0;
  }
  // Read from the bits: the whole part and the fraction below it, compared with one half.
  const int fractionBits = 63 - bits.exponent;  // 2 .. 64
  const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
  std::uint64_t whole = 0;
  std::uint64_t fraction = bits.significand;
  if (fractionBits < 64) {
    whole = bits.significand >> fractionBits;
    fraction = bits.significand & ((std::uint64_t{1} << fractionBits) - 1);
  }
  if (fraction > half || (fraction == half && (whole & 1) != 0)) {
    ++whole;
  }
  return whole;
}

}  // namespace

double ParseTime(std::u32string_view text, const TextSettings& settings) {
  return TimeReader(text, settings).Read();
}

std::u32string FormatTime(double dayFraction, const TextSettings& settings) {
  if (!std::isfinite(dayFraction)) {
    throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
  }
  // Exact operands and one rounding to extended precision; no overflow from a finite double.
  const Extended ms = Magnitude(Multiply(Extended(dayFraction), Extended(kMsPerDay)));
  if (ms >= static_cast<Extended>(kMsLimit)) {
    throw ArithmeticError(ArithmeticError::Kind::Overflow);
  }
  // Rounding can still carry a value just below the limit onto it.
  const std::uint64_t total = RoundToWhole(ms);
  if (total >= kMsLimit) {
    throw ArithmeticError(ArithmeticError::Kind::Overflow);
  }
  // Whole hours: durations of a day or more keep their days in the hours.
  const std::uint64_t hours = total / kMsPerHour;
  const std::uint64_t minutes = total / kMsPerMinute % 60;
  const std::uint64_t seconds = total % kMsPerMinute / kMsPerSecond;

  std::u32string out;
  out.reserve(12);
  detail::AppendDigits(out, hours, 2);
  out += settings.TimeMark;
  detail::AppendDigits(out, minutes, 2);
  out += settings.TimeMark;
  detail::AppendDigits(out, seconds, 2);
  return out;
}

}  // namespace text
