// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

// How well a text reads as drawn: the contrast between the pixels of its glyphs and what is drawn
// behind them, measured in a picture of the window, not taken from the palette.
struct DrawnContrast {
  double ratio =
      0;        // the least, over the backgrounds the text is drawn on, of the best glyph pixel
  QColor text;  // the glyph pixel that gave the ratio, and the background it was seen on
  QColor background;
  bool drawn = false;  // false where the area holds no glyph pixels at all
};

// Measures the text drawn in one area of a picture. Background is what runs along a line for
// longer than any stroke of a glyph (a field's base, the selection on it, each line of a button's
// gradient); every other pixel belongs to a glyph and is seen on the background nearest to it.
// The text on each surface (the field, the selection) reads as well as its best glyph pixel, the
// one a glyph covers in full, and the text as well as it reads on its worst surface.
// Pixels in the skipped rectangle (a text cursor) are no glyph's; where a face is given (a text
// drawn over copies of itself), only its pixels are.
DrawnContrast MeasureDrawnText(const QImage& picture, const QRect& area,
                               const QRect& skipped = QRect(), const QRegion& faceOnly = QRegion());
