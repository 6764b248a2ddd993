#pragma once

#include <QMetaType>
#include <QString>
#include <string>

#include "shared/text/text_settings.h"

// Extended values travel through QtTest tables wrapped, so no digit is lost on the way.
struct ExtendedValue {
  long double value = 0;
};
Q_DECLARE_METATYPE(ExtendedValue)

inline ExtendedValue Ext(long double value) {
  return ExtendedValue{value};
}

inline QString Q(const std::u32string& text) {
  return QString::fromStdU32String(text);
}
inline std::u32string U(const QString& text) {
  return text.toStdU32String();
}

inline text::TextSettings Settings(char32_t decimalMark, char32_t timeMark) {
  text::TextSettings settings;
  settings.DecimalMark = decimalMark;
  settings.TimeMark = timeMark;
  return settings;
}

// A comma locale with a colon between time parts, a point locale, and a comma locale that
// writes times with a point (as in Danish).
inline text::TextSettings CommaSettings() {
  return Settings(U',', U':');
}
inline text::TextSettings PointSettings() {
  return Settings(U'.', U':');
}
inline text::TextSettings CommaPointSettings() {
  return Settings(U',', U'.');
}

inline text::TextSettings SettingsNamed(const QString& name) {
  if (name == "point") {
    return PointSettings();
  }
  if (name == "comma-point") {
    return CommaPointSettings();
  }
  return CommaSettings();
}
