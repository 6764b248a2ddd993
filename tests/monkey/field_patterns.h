// SPDX-License-Identifier: MIT
#pragma once

#include <QChar>
#include <QString>

namespace monkey {

// The two marks of the regional setting a run uses.
struct Marks {
  QChar decimal;
  QChar time;
};

// "da": decimal comma and full stop between hours, minutes and seconds; "en": point and colon.
Marks MarksOfLocale(const QString& locale);

// A number as the number patterns write it: at least one integer digit, the decimal mark and
// exactly `decimals` digits, no grouping; a minus sign only before a value not written as zero.
// From 10^18 up, the general form: one digit, maybe the mark and more digits without trailing
// zeros, "E" and the exponent (2.5E20).
bool IsPatternNumber(const QString& text, QChar decimal, int decimals);

// A time as "hh:mm:ss" writes it, with the given time mark: two or more hour digits (a duration
// of a day or more keeps its days in the hours), two minute and two second digits below 60.
bool IsTimeText(const QString& text, QChar timeMark);

// A whole number of decimal digits, no sign, no grouping.
bool IsWholeNumber(const QString& text);

// What a masked time field shows: two hour positions, two minute and two second positions, each a
// digit or the blank '_', split by the time mark.
bool KeepsTimeMask(const QString& displayText, QChar timeMark);

// A field that a program writes must never show an infinite or undefined value.
bool ShowsInfinityOrNan(const QString& text);

}  // namespace monkey
