// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>
#include <string>
#include <utility>

#include "shared/text/text_settings.h"

// Regional settings the tests run in, each named by its decimal mark and its time mark.
// A decimal point with a colon between hours, minutes and seconds, as in English.
inline const text::TextSettings kPointAndColonTime{U'.', U':', U"am", U"pm"};
// A decimal comma with a full stop between the time parts, as in Danish; no designators of its
// own, so only the fixed AM and PM read.
inline const text::TextSettings kCommaAndPointTime{U',', U'.', U"", U""};
// A decimal comma with a colon between the time parts, as in German.
inline const text::TextSettings kCommaAndColonTime{U',', U':', U"am", U"pm"};

// The names the window tests use: kPointMarks is ".", ":"; kCommaMarks is ",", ".".
inline const text::TextSettings& kPointMarks = kPointAndColonTime;
inline const text::TextSettings& kCommaMarks = kCommaAndPointTime;

// The settings whose decimal mark and time mark are the two characters given, decimal mark
// first: ".:", ",." or ",:".
inline const text::TextSettings& SettingsWithMarks(const QString& marks) {
  for (const text::TextSettings* settings :
       {&kPointAndColonTime, &kCommaAndPointTime, &kCommaAndColonTime}) {
    if (marks == QString::fromStdU32String({settings->DecimalMark, settings->TimeMark})) {
      return *settings;
    }
  }
  qFatal("No test settings with the marks '%s'", qPrintable(marks));
}

// Settings that differ from others in one mark or in their designators.
inline text::TextSettings WithDecimalMark(char32_t mark, text::TextSettings settings = {}) {
  settings.DecimalMark = mark;
  return settings;
}
inline text::TextSettings WithTimeMark(char32_t mark, text::TextSettings settings = {}) {
  settings.TimeMark = mark;
  return settings;
}
inline text::TextSettings WithDesignators(std::u32string am, std::u32string pm,
                                          text::TextSettings settings) {
  settings.AmDesignator = std::move(am);
  settings.PmDesignator = std::move(pm);
  return settings;
}

// The window tests' name for a decimal mark alone: "," is kCommaAndPointTime, anything else
// kPointAndColonTime.
inline const text::TextSettings& MarksNamed(const QString& name) {
  return name == QLatin1String(",") ? kCommaAndPointTime : kPointAndColonTime;
}

// Rows are written with "." as decimal mark and ":" as time mark; this rewrites a text with
// the marks of the given settings, so that every row runs in both.
inline QString WithMarks(const QString& written, const text::TextSettings& marks) {
  QString out;
  for (QChar c : written) {
    if (c == QLatin1Char('.')) {
      out += QString::fromStdU32String(std::u32string(1, marks.DecimalMark));
    } else if (c == QLatin1Char(':')) {
      out += QString::fromStdU32String(std::u32string(1, marks.TimeMark));
    } else {
      out += c;
    }
  }
  return out;
}
