// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "shared/text/detail/utf8.h"
#include "shared/text/text_errors.h"
#include "shared/text/text_settings.h"

namespace fuzz {

inline std::string Utf8(std::u32string_view text) {
  return text::detail::ToUtf8(text);
}

// A violated property: say which and stop, so that libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\nPROPERTY VIOLATED: %s\n", what.c_str());
  std::abort();
}

inline void Require(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

// Runs a call and lets only the documented error types out of the text layer; returns whether
// the call completed. Anything else thrown is a finding.
template <typename Call>
bool CompletesOrRaisesDocumentedError(Call call, const std::string& what) {
  try {
    call();
    return true;
  } catch (const text::ConversionError&) {
  } catch (const text::ArithmeticError&) {
  } catch (const std::exception& error) {
    Fail(what + ": undocumented exception: " + error.what());
  } catch (...) {
    Fail(what + ": undocumented exception of unknown type");
  }
  return false;
}

inline bool IsAsciiDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// A mark that cannot be mistaken for part of a number or time text around it.
inline bool IsPlainMark(char32_t mark) {
  return !IsAsciiDigit(mark) &&
         std::u32string_view(U" +-eE").find(mark) == std::u32string_view::npos;
}

inline std::size_t DigitRun(std::u32string_view text, std::size_t from) {
  std::size_t end = from;
  while (end < text.size() && IsAsciiDigit(text[end])) ++end;
  return end - from;
}

// "-"? digits mark exactly `decimals` digits, or the general form "-"? d (mark digits)? "E" "-"?
// digits. Nothing else: no "inf", no "nan", no blank, no grouping. Short enough for any field.
inline bool IsNumberText(std::u32string_view text, int decimals, char32_t mark) {
  if (text.size() > 24) return false;
  std::size_t pos = !text.empty() && text[0] == U'-' ? 1 : 0;
  const std::size_t whole = DigitRun(text, pos);
  if (whole == 0) return false;
  pos += whole;
  const std::size_t exponentAt = text.find(U'E', pos);
  if (exponentAt == std::u32string_view::npos) {
    return pos + 1 + decimals == text.size() && text[pos] == mark &&
           DigitRun(text, pos + 1) == static_cast<std::size_t>(decimals);
  }
  // General form: one leading digit, a nonzero last fraction digit, an exponent without a plus.
  if (whole != 1 || text[pos - 1] == U'0') return false;
  if (text[pos] == mark) {
    const std::size_t fraction = DigitRun(text, pos + 1);
    if (fraction == 0 || text[pos + fraction] == U'0') return false;
    pos += 1 + fraction;
  }
  if (pos != exponentAt) return false;
  pos += 1;
  if (pos < text.size() && text[pos] == U'-') ++pos;
  const std::size_t exponentDigits = DigitRun(text, pos);
  return exponentDigits > 0 && text[pos] != U'0' && pos + exponentDigits == text.size();
}

struct ClockText {
  unsigned long long hours = 0;
  int minutes = 0;
  int seconds = 0;
  std::size_t hourDigits = 0;
};

// hours (two digits or more), mark, two minute digits below 60, mark, two second digits below
// 60. Gives false for anything else.
inline bool ReadClockText(std::u32string_view text, char32_t mark, ClockText& clock) {
  const std::size_t hourDigits = DigitRun(text, 0);
  if (hourDigits < 2 || hourDigits > 12 || text.size() != hourDigits + 6) return false;
  if (text[hourDigits] != mark || text[hourDigits + 3] != mark) return false;
  if (DigitRun(text, hourDigits + 1) != 2 || DigitRun(text, hourDigits + 4) != 2) return false;
  clock.hourDigits = hourDigits;
  clock.hours = 0;
  for (std::size_t i = 0; i < hourDigits; ++i) clock.hours = clock.hours * 10 + (text[i] - U'0');
  clock.minutes = (text[hourDigits + 1] - U'0') * 10 + (text[hourDigits + 2] - U'0');
  clock.seconds = (text[hourDigits + 4] - U'0') * 10 + (text[hourDigits + 5] - U'0');
  return (hourDigits == 2 || text[0] != U'0') && clock.minutes < 60 && clock.seconds < 60;
}

}  // namespace fuzz
