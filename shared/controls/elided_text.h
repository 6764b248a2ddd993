// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>

class QFontMetrics;

namespace controls {

// The mark that stands where a drawn text was cut.
inline constexpr char16_t kElisionMark = u'\u2026';

// Where a text too wide for its room is cut: it keeps its first `head` characters and, from
// `tail` on, its end (the exponent of a number such as "2,17647058823529E400", else nothing);
// one elision mark stands for what lies between.
struct TextCut {
  int head;
  int tail;
};

// How a text is cut to fit `room` pixels in the given font, or nothing when it fits whole (its
// advance, rounded to whole pixels as Qt measures, is at most `room`). The cut keeps as many
// leading characters as fit, never splits a character, and keeps the exponent in view while at
// least the mark and the exponent fit; with no room for any of that, only the mark is left.
std::optional<TextCut> CutToFit(const QString& text, const QFontMetrics& metrics, int room);

// The text as drawn in `room` pixels: whole when it fits, else cut with the elision mark
// ("2,1764…E400", "10936132…"). Every number a field or grid cell draws is either its whole
// text or holds the mark, so no cut number reads as another, whole one.
QString ElidedText(const QString& text, const QFontMetrics& metrics, int room);

// The drawn text of a cut: the kept head, the mark, the kept tail.
QString ElidedText(const QString& text, TextCut cut);

}  // namespace controls
