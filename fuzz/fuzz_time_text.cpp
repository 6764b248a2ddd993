// ParseTime and FormatTime under any regional settings: a time that reads is a whole second of
// one day; a written time has two-digit minutes and seconds below 60, and its seconds are the
// value's cut (after rounding to whole milliseconds); a written time of less than a day reads
// back to the very same day fraction; only conversion and arithmetic errors come out.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "fuzz/fuzz_input.h"
#include "shared/text/time_text.h"

namespace {

constexpr double kSecondsPerDay = 86400;
// 2^32 days in seconds: FormatTime refuses a magnitude from here on.
constexpr long double kLimitSeconds = 4294967296.0L * 86400;
// Half a millisecond, the rounding before the seconds are cut, and a little for the product.
constexpr long double kSlackSeconds = 0.0005L + 1e-9L;

std::string Show(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g", value);
  return buffer;
}

// A time can read back only when neither designator can start where a time text starts (with
// a digit) and the mark cannot be taken for a digit or a blank.
bool ReadsBackUnderstood(const text::TextSettings& settings) {
  auto startsWithDigit = [](const std::u32string& designator) {
    return !designator.empty() && fuzz::IsAsciiDigit(designator[0]);
  };
  return !fuzz::IsAsciiDigit(settings.TimeMark) && settings.TimeMark != U' ' &&
         !startsWithDigit(settings.AmDesignator) && !startsWithDigit(settings.PmDesignator);
}

void CheckParse(const std::u32string& text, const text::TextSettings& settings) {
  double value = 0;
  const std::string shown = "ParseTime('" + fuzz::Utf8(text) + "')";
  if (!fuzz::CompletesOrRaisesDocumentedError([&] { value = text::ParseTime(text, settings); },
                                              shown)) {
    return;
  }
  const double seconds = std::round(value * kSecondsPerDay);
  fuzz::Require(value >= 0 && seconds < kSecondsPerDay,
                shown + " gives " + Show(value) + ", not a time of one day");
  fuzz::Require(value == seconds * 1000 / 86400000.0,
                shown + " gives " + Show(value) + ", not a whole second");
}

void CheckFormat(double value, const text::TextSettings& settings) {
  std::u32string written;
  const std::string shown = "FormatTime(" + Show(value) + ")";
  const bool completed = fuzz::CompletesOrRaisesDocumentedError(
      [&] { written = text::FormatTime("hh:mm:ss", value, settings); }, shown);
  const long double magnitude = std::fabs(static_cast<long double>(value)) * kSecondsPerDay;
  if (!std::isfinite(value) || magnitude >= kLimitSeconds + kSlackSeconds) {
    fuzz::Require(!completed, shown + " writes a value beyond its range");
    return;
  }
  if (magnitude < kLimitSeconds - 1) {
    fuzz::Require(completed, shown + " fails within its range");
  }
  if (!completed) return;
  const std::string result = shown + " = '" + fuzz::Utf8(written) + "'";
  if (fuzz::IsAsciiDigit(settings.TimeMark)) {
    fuzz::Require(written.size() >= 8 && written.size() <= 18, result + ": wrong length");
    return;
  }
  fuzz::ClockText clock;
  fuzz::Require(fuzz::ReadClockText(written, settings.TimeMark, clock),
                result + ": not hours, minutes and seconds");
  const long double shownSeconds =
      static_cast<long double>(clock.hours) * 3600 + clock.minutes * 60 + clock.seconds;
  fuzz::Require(
      shownSeconds <= magnitude + kSlackSeconds && magnitude - shownSeconds < 1 + kSlackSeconds,
      result + ": more than the cut seconds away from the value");
  if (clock.hours < 24 && ReadsBackUnderstood(settings)) {
    double readBack = -1;
    fuzz::Require(fuzz::CompletesOrRaisesDocumentedError(
                      [&] { readBack = text::ParseTime(written, settings); }, "read-back"),
                  result + " does not read back");
    fuzz::Require(readBack == static_cast<double>(shownSeconds) * 1000 / 86400000.0,
                  result + " reads back as " + Show(readBack));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const text::TextSettings settings = input.Settings();
  CheckParse(input.Line(), settings);
  CheckFormat(input.Value<double>([](const char* line) { return std::strtod(line, nullptr); }),
              settings);
  return 0;
}
