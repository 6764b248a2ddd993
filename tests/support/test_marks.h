#pragma once

#include <QString>

#include "shared/text/text_settings.h"

// The two sets of marks every model table runs in: a point locale and a comma locale whose
// time mark is the full stop.
inline const text::TextSettings kPointMarks{U'.', U':', U"am", U"pm"};
inline const text::TextSettings kCommaMarks{U',', U'.', U"", U""};

inline const text::TextSettings& MarksNamed(const QString& name) {
  return name == QLatin1String(",") ? kCommaMarks : kPointMarks;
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
