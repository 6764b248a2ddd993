// SPDX-License-Identifier: MIT
#include "tests/monkey/field_patterns.h"

#include <QRegularExpression>

namespace monkey {

namespace {

// Judges texts by their characters alone and keeps no state that affects a result. The number and
// time tests split a text at its mark and hand the pieces to AllDigits, which refuses an empty
// piece and takes only ASCII digits.
bool AllDigits(const QString& text) {
  if (text.isEmpty()) return false;
  for (QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  }
  return true;
}

bool AllZeroOrMark(const QString& text, QChar decimal) {
  for (QChar c : text) {
    if (c != QLatin1Char('0') && c != decimal) return false;
  }
  return true;
}

}  // namespace

Marks MarksOfLocale(const QString& locale) {
  // A name other than "da" gets the point and colon.
  if (locale == QLatin1String("da")) return {QLatin1Char(','), QLatin1Char('.')};
  return {QLatin1Char('.'), QLatin1Char(':')};
}

bool IsPatternNumber(const QString& text, QChar decimal, int decimals) {
  static const QRegularExpression kGeneral(QStringLiteral("^-?[1-9](?:(.)[0-9]*[1-9])?E([0-9]+)$"));
  const QRegularExpressionMatch general = kGeneral.match(text);
  if (general.hasMatch()) {
    const bool markFits = general.captured(1).isEmpty() || general.captured(1) == QString(decimal);
    // A text of the general shape is decided here: "2.5E20" passes with a decimal point, "1E17"
    // does not. An exponent too large for an int converts to 0 and fails.
    return markFits && general.captured(2).toInt() >= 18;
  }
  QString body = text;
  const bool negative = body.startsWith(QLatin1Char('-'));
  if (negative) body.remove(0, 1);
  const qsizetype mark = body.indexOf(decimal);
  // The lower bound refuses both a missing mark (-1) and a mark without an integer digit before it
  // (0). "12.5" has its mark at 2, which leaves 4 - 2 - 1 = 1 decimal.
  if (mark < 1 || body.size() - mark - 1 != decimals) return false;
  if (!AllDigits(body.left(mark)) || !AllDigits(body.mid(mark + 1))) return false;
  // "-0.0" is refused, "-0.1" is not.
  return !(negative && AllZeroOrMark(body, decimal));
}

bool IsTimeText(const QString& text, QChar timeMark) {
  const QStringList parts = text.split(timeMark);
  if (parts.size() != 3 || parts[0].size() < 2 || parts[1].size() != 2 || parts[2].size() != 2) {
    return false;
  }
  if (!AllDigits(parts[0]) || !AllDigits(parts[1]) || !AllDigits(parts[2])) return false;
  return parts[1].toInt() < 60 && parts[2].toInt() < 60;
}

bool IsWholeNumber(const QString& text) {
  return AllDigits(text);
}

bool KeepsTimeMask(const QString& displayText, QChar timeMark) {
  // The size is tested first, so the fixed positions below exist.
  if (displayText.size() != 8 || displayText[2] != timeMark || displayText[5] != timeMark) {
    return false;
  }
  for (int i : {0, 1, 3, 4, 6, 7}) {
    const QChar c = displayText[i];
    if (c != QLatin1Char('_') && (c < QLatin1Char('0') || c > QLatin1Char('9'))) return false;
  }
  return true;
}

bool ShowsInfinityOrNan(const QString& text) {
  // Not anchored: a match anywhere in the text counts.
  static const QRegularExpression kBad(QStringLiteral("inf|nan|∞"),
                                       QRegularExpression::CaseInsensitiveOption);
  return kBad.match(text).hasMatch();
}

}  // namespace monkey
