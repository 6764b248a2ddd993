// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace controls {

// Text of the suite's sizes reads at 4.5:1, the usual threshold. Antialiasing leaves its
// thinnest glyphs short of their colour (a lone "0", white on blue, shows 4.2:1 of a pair's 5:1),
// so a pair of colours is taken to read when it reaches 6:1, and a colour changed for reading is
// changed until it does. Large glyphs (the about dialog's title) show their colour in full.
inline constexpr double kReadableContrast = 4.5;
inline constexpr double kReadablePair = 6;

// The colour groups a palette holds: a widget is drawn in one of them.
inline constexpr QPalette::ColorGroup kColourGroups[] = {QPalette::Active, QPalette::Inactive,
                                                         QPalette::Disabled};

// The contrast ratio of two colours, from their relative luminance in sRGB: 1 for equal colours,
// 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself where it reads at the given ratio against the other; otherwise the same hue
// made lighter or darker, away from the other colour, by the least step that reads. A colour
// that no lightness makes read (against a middle grey, say) comes back as the one that reads
// best. Used both ways: a text colour against its background, and a background (the selection)
// against the text drawn on it.
QColor ReadableAgainst(const QColor& colour, const QColor& other, double ratio = kReadablePair);

// The colour group a widget is drawn in now: disabled, or active or inactive with its window.
QPalette::ColorGroup DrawnColourGroup(const QWidget& widget);

// The widget's palette with a fixed colour of the design (a red title, a blue link) in a role,
// in every colour group made to read against the given background role of the same group, now
// and after every change of the colours the widget inherits.
void SetReadableColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour,
                       QPalette::ColorRole background, double ratio = kReadablePair);

}  // namespace controls
