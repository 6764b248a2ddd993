// SPDX-License-Identifier: MIT
#include "shared/shell/text_settings_from_locale.h"

#include <QString>
#include <optional>

namespace shell {

namespace {

// One character, whether one UTF-16 unit or a surrogate pair; anything else gives no mark.
std::optional<char32_t> SingleCharacter(const QString& text) {
  const QList<uint> codePoints = text.toUcs4();
  if (codePoints.size() == 1) {
    return static_cast<char32_t>(codePoints.front());
  }
  return std::nullopt;
}

// The separator is the first non-letter after the run of hour letters in the short time
// format, e.g. "." in "HH.mm" and ":" in "h:mm AP".
std::optional<char32_t> TimeSeparator(const QString& format) {
  qsizetype pos = 0;
  while (pos < format.size() && format[pos] != u'h' && format[pos] != u'H') {
    ++pos;
  }
  if (pos == format.size()) {
    return std::nullopt;
  }
  while (pos < format.size() && (format[pos] == u'h' || format[pos] == u'H')) {
    ++pos;
  }
  while (pos < format.size() && format[pos].isLetter()) {
    ++pos;
  }
  if (pos == format.size()) {
    return std::nullopt;
  }
  return SingleCharacter(format.mid(pos, format[pos].isHighSurrogate() ? 2 : 1));
}

std::u32string ToU32(const QString& text) {
  return text.toStdU32String();
}

}  // namespace

text::TextSettings TextSettingsFromLocale(const QLocale& locale) {
  const text::TextSettings defaults;
  text::TextSettings settings;
  settings.DecimalMark = SingleCharacter(locale.decimalPoint()).value_or(defaults.DecimalMark);
  settings.TimeMark =
      TimeSeparator(locale.timeFormat(QLocale::ShortFormat)).value_or(defaults.TimeMark);
  // An empty designator is a setting of its own and stays empty.
  settings.AmDesignator = ToU32(locale.amText());
  settings.PmDesignator = ToU32(locale.pmText());
  return settings;
}

}  // namespace shell
