// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace controls {

// The usual threshold for text of the suite's sizes: 4.5:1.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, from their relative luminance in sRGB: 1 for equal colours,
// 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself where it reads at the given ratio against the other; otherwise the same hue
// made lighter or darker, away from the other colour, by the least step that reads. A colour
// that no lightness makes read (against a middle grey, say) comes back as the one that reads
// best. Used both ways: a text colour against its background, and a background (the selection)
// against the text drawn on it.
QColor ReadableAgainst(const QColor& colour, const QColor& other, double ratio = kReadableContrast);

// The colour group a widget is drawn in now: disabled, or active or inactive with its window.
QPalette::ColorGroup DrawnColourGroup(const QWidget& widget);

// The widget's palette with a fixed colour of the design (a red title, a blue link) in a role,
// in every colour group made to read against the given background role of the same group.
void SetReadableColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour,
                       QPalette::ColorRole background);

}  // namespace controls
