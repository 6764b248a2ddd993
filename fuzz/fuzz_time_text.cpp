// SPDX-License-Identifier: MIT
// ParseTime and FormatTime under any regional settings: a time that reads is a whole second of
// one day; a written time has two-digit minutes and seconds below 60, and its seconds are the
// value's cut (after rounding to whole milliseconds); a written time of less than a day reads
// back to the very same day fraction; only conversion and arithmetic errors come out.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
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
      [&] { written = text::FormatTime(value, settings); }, shown);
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

// A time text assembled from parts, with the value the reading rules give it; none when the
// rules reject it. Designators here are ASCII letters and dots, the mark neither a letter, a
// digit nor a blank, so that the text has one reading.
struct AssembledTime {
  std::u32string text;
  std::optional<double> value;
};

bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool SuitsAssembly(const text::TextSettings& settings) {
  auto plain = [](const std::u32string& designator) {
    for (char32_t c : designator) {
      if (!IsAsciiLetter(c) && c != U'.') return false;
    }
    return true;
  };
  return plain(settings.AmDesignator) && plain(settings.PmDesignator) &&
         !IsAsciiLetter(settings.TimeMark) && !fuzz::IsAsciiDigit(settings.TimeMark) &&
         settings.TimeMark != U' ' && settings.TimeMark != U'.';
}

char32_t Fold(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c;
}

bool ContinuesWith(std::u32string_view text, std::size_t pos, std::u32string_view word) {
  if (word.empty() || text.size() - pos < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (Fold(text[pos + i]) != Fold(word[i])) return false;
  }
  return true;
}

// Whether the designator written at pos is the one reading takes there: no designator of the
// other half of the day matches, and none of its own half matches a longer text.
bool UnambiguousAt(std::u32string_view text, std::size_t pos, std::size_t length, bool afternoon,
                   const text::TextSettings& settings) {
  const std::u32string_view words[] = {settings.AmDesignator, U"AM", settings.PmDesignator, U"PM"};
  for (int i = 0; i < 4; ++i) {
    if (!ContinuesWith(text, pos, words[i])) continue;
    if ((i >= 2) != afternoon || words[i].size() > length) return false;
  }
  return true;
}

// A digit run as reading takes it: digits only while the value is below 1000.
std::optional<int> RunValue(const std::string& digits) {
  int value = 0;
  std::size_t i = 0;
  for (; i < digits.size() && value < 1000; ++i) value = value * 10 + (digits[i] - '0');
  if (i != digits.size()) return std::nullopt;
  return value;
}

std::optional<AssembledTime> Assemble(fuzz::Input& input, const text::TextSettings& settings) {
  const std::string_view shape = input.RawLine();
  if (shape.size() < 4 || !SuitsAssembly(settings)) return std::nullopt;
  auto blanks = [&](int bits) { return std::u32string(static_cast<std::size_t>(bits % 3), U' '); };
  const int designatorChoice = static_cast<unsigned char>(shape[0]) % 5;  // 0: none
  const bool front = (shape[0] & 0x40) != 0;
  const int parts = 1 + static_cast<unsigned char>(shape[1]) % 3;
  const int spacing = static_cast<unsigned char>(shape[2]);
  const int caseBits = static_cast<unsigned char>(shape[3]);

  std::u32string designator;
  if (designatorChoice > 0) {
    const std::u32string words[] = {settings.AmDesignator, U"AM", settings.PmDesignator, U"PM"};
    designator = words[designatorChoice - 1];
    if (designator.empty()) return std::nullopt;
    for (std::size_t i = 0; i < designator.size(); ++i) {
      if ((caseBits >> (i % 8)) & 1)
        designator[i] = designator[i] ^ 0x20 * IsAsciiLetter(designator[i]);
    }
  }
  const bool afternoon = designatorChoice >= 3;

  AssembledTime assembled;
  std::u32string& text = assembled.text;
  std::size_t designatorAt = 0;
  text += blanks(spacing);
  if (!designator.empty() && front) {
    designatorAt = text.size();
    text += designator + blanks(spacing >> 2);
  }
  std::optional<int> numbers[3] = {0, 0, 0};
  for (int part = 0; part < parts; ++part) {
    std::string digits;
    for (char c : input.RawLine()) {
      if (c >= '0' && c <= '9') digits += c;
    }
    if (digits.empty()) digits = "0";
    if (part > 0) text += blanks(spacing >> (2 * part)) + settings.TimeMark;
    text += blanks(spacing >> (2 * part + 1));
    for (char c : digits) text += static_cast<char32_t>(c);
    numbers[part] = RunValue(digits);
  }
  if (!designator.empty() && !front) {
    text += blanks(spacing >> 6);
    designatorAt = text.size();
    text += designator;
  }
  text += blanks(spacing >> 7);
  if (!designator.empty() &&
      !UnambiguousAt(text, designatorAt, designator.size(), afternoon, settings)) {
    return std::nullopt;
  }
  if (!numbers[0] || !numbers[1] || !numbers[2]) return assembled;  // a digit left over
  int hours = *numbers[0];
  if (!designator.empty()) {
    if (hours < 1 || hours > 12) return assembled;
    hours = (hours == 12 ? 0 : hours) + (afternoon ? 12 : 0);
  }
  if (hours > 23 || *numbers[1] > 59 || *numbers[2] > 59) return assembled;
  const long long ms = hours * 3600000LL + *numbers[1] * 60000LL + *numbers[2] * 1000LL;
  assembled.value = static_cast<double>(ms) / 86400000.0;
  return assembled;
}

void CheckAssembled(const AssembledTime& assembled, const text::TextSettings& settings) {
  std::optional<double> read;
  const std::string shown = "ParseTime('" + fuzz::Utf8(assembled.text) + "')";
  fuzz::CompletesOrRaisesDocumentedError([&] { read = text::ParseTime(assembled.text, settings); },
                                         shown);
  if (!assembled.value) {
    fuzz::Require(!read, shown + " reads a text the rules reject");
    return;
  }
  fuzz::Require(read.has_value(), shown + " refuses a text the rules read");
  fuzz::Require(*read == *assembled.value,
                shown + " gives " + Show(*read) + ", the rules " + Show(*assembled.value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input input(data, size);
  const text::TextSettings settings = input.Settings();
  CheckParse(input.Line(), settings);
  CheckFormat(input.Value<double>([](const char* line) { return std::strtod(line, nullptr); }),
              settings);
  if (const std::optional<AssembledTime> assembled = Assemble(input, settings)) {
    CheckAssembled(*assembled, settings);
  }
  return 0;
}
