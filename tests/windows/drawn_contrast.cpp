// SPDX-License-Identifier: MIT
#include "tests/windows/drawn_contrast.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QRegion>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "shared/controls/readable_colour.h"

namespace {

// A background runs along a line for at least this many pixels, as no stroke of a glyph of the
// suite's sizes does (an underline runs along the text, and is taken as background there), or
// runs for a shorter way on many lines, as the bars of an "E" do on three. Line by line, a
// gradient (a button's face) is background too.
constexpr int kLeastRun = 10;
constexpr int kLeastShortRun = 5;
constexpr int kLeastShortRunLines = 4;
// How far from a glyph pixel its background is looked for; along the line it is looked for first.
constexpr int kReach = 6;
// Backgrounds closer than this are one surface (a gradient's lines); farther ones are told apart
// (a field and the selection on it).
constexpr double kOneSurface = 1.3;
// A surface with fewer glyph pixels than this, or than this share of the area's, holds the edge
// of a shape (a focus ring's corner), not a text.
constexpr int kLeastGlyphPixels = 4;
constexpr double kLeastGlyphShare = 0.1;

double Contrast(QRgb a, QRgb b) {
  return controls::ContrastRatio(QColor(a), QColor(b));
}

struct Surface {
  QRgb seed = 0;  // its most common background colour
  double best = 0;
  QRgb bestPixel = 0;
  QRgb bestBackground = 0;
  int glyphPixels = 0;
};

}  // namespace

DrawnContrast MeasureDrawnText(const QImage& picture, const QRect& wanted, const QRect& skipped,
                               const QRegion& faceOnly) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  const QRect area = wanted.intersected(image.rect());
  DrawnContrast result;
  if (area.isEmpty()) return result;
  const auto at = [&](int x, int y) { return image.pixel(x, y) & RGB_MASK; };
  const auto index = [&](int x, int y) {
    return (y - area.top()) * area.width() + x - area.left();
  };

  // Background: every pixel of a long run along its line, and of the shorter runs that a colour
  // makes on many lines, as a selection of one digit does above and below it.
  QList<bool> background(area.width() * area.height(), false);
  QHash<QRgb, int> backgroundCounts;
  QHash<QRgb, QList<QPoint>> shortRuns;  // colour: (first pixel, length) of each
  QHash<QRgb, QSet<int>> shortRunLines;
  const auto markRun = [&](QRgb colour, int x, int y, int length) {
    for (int u = x; u < x + length; ++u) background[index(u, y)] = true;
    backgroundCounts[colour] += length;
  };
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right();) {
      int end = x + 1;
      while (end <= area.right() && at(end, y) == at(x, y)) ++end;
      if (end - x >= kLeastRun) {
        markRun(at(x, y), x, y, end - x);
      } else if (end - x >= kLeastShortRun) {
        shortRuns[at(x, y)].append(QPoint(x, y));
        shortRunLines[at(x, y)].insert(y);
      }
      x = end;
    }
  }
  for (auto it = shortRuns.cbegin(); it != shortRuns.cend(); ++it) {
    if (shortRunLines[it.key()].size() < kLeastShortRunLines) continue;
    for (const QPoint& start : *it) {
      int end = start.x();
      while (end <= area.right() && at(end, start.y()) == it.key()) ++end;
      markRun(it.key(), start.x(), start.y(), end - start.x());
    }
  }

  // Surfaces, the most common background colour first.
  QList<QRgb> colours = backgroundCounts.keys();
  std::sort(colours.begin(), colours.end(),
            [&](QRgb a, QRgb b) { return backgroundCounts[a] > backgroundCounts[b]; });
  QList<Surface> surfaces;
  QHash<QRgb, int> surfaceOf;
  for (const QRgb colour : colours) {
    const auto same = std::find_if(surfaces.cbegin(), surfaces.cend(), [&](const Surface& s) {
      return Contrast(s.seed, colour) < kOneSurface;
    });
    if (same == surfaces.cend()) {
      surfaceOf[colour] = int(surfaces.size());
      surfaces.append(Surface{colour});
    } else {
      surfaceOf[colour] = int(same - surfaces.cbegin());
    }
  }

  // Each glyph pixel on the surface above and below it, where the two agree: a line of text is
  // drawn on one surface (a selection fills the line's height); elsewhere against the background
  // nearest to it, along its line first.
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (background[index(x, y)] || skipped.contains(x, y)) continue;
      if (!faceOnly.isEmpty() && !faceOnly.contains(QPoint(x, y))) continue;
      int up = y - 1;
      while (up >= area.top() && !background[index(x, up)]) --up;
      int down = y + 1;
      while (down <= area.bottom() && !background[index(x, down)]) ++down;
      int nearest = -1;
      QRgb behind = 0;
      if (up >= area.top() && down <= area.bottom() &&
          surfaceOf[at(x, up)] == surfaceOf[at(x, down)]) {
        nearest = 0;
        behind = y - up <= down - y ? at(x, up) : at(x, down);
      }
      for (int v = std::max(area.top(), y - kReach);
           nearest < 0 && v <= std::min(area.bottom(), y + kReach); ++v) {
        for (int u = std::max(area.left(), x - kReach); u <= std::min(area.right(), x + kReach);
             ++u) {
          const int distance = std::abs(u - x) + 2 * std::abs(v - y);
          if (background[index(u, v)] && (nearest < 0 || distance < nearest)) {
            nearest = distance;
            behind = at(u, v);
          }
        }
      }
      if (nearest < 0) continue;
      Surface& surface = surfaces[surfaceOf[behind]];
      ++surface.glyphPixels;
      if (const double contrast = Contrast(at(x, y), behind); contrast > surface.best) {
        surface.best = contrast;
        surface.bestPixel = at(x, y);
        surface.bestBackground = behind;
      }
    }
  }

  int glyphPixels = 0;
  for (const Surface& surface : surfaces) glyphPixels += surface.glyphPixels;
  for (const Surface& surface : surfaces) {
    if (surface.glyphPixels < std::max<double>(kLeastGlyphPixels, kLeastGlyphShare * glyphPixels)) {
      continue;
    }
    if (!result.drawn || surface.best < result.ratio) {
      result.ratio = surface.best;
      result.text = QColor(surface.bestPixel);
      result.background = QColor(surface.bestBackground);
      result.drawn = true;
    }
  }
  return result;
}
