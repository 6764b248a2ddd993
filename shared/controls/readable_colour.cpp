// SPDX-License-Identifier: MIT
#include "shared/controls/readable_colour.h"

#include "shared/controls/followed_palette.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace controls {

namespace {

double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// Each step divides the distance to black (or to white) by 1 + steps / 10, so that every channel
// keeps its share of the others and the hue stays: the style's selection blue #308cc6, four steps
// darker, is #22648d.
constexpr int kMostSteps = 200;

QColor Stepped(const QColor& colour, int steps, bool lighter) {
  const auto channel = [&](int value) {
    const double kept = 10.0 / (10.0 + steps);
    return lighter ? 255 - static_cast<int>(std::lround((255 - value) * kept))
                   : static_cast<int>(std::lround(value * kept));
  };
  return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()),
                colour.alpha());
}

// The first step of one direction that reads, or the last one tried.
QColor SteppedUntilReadable(const QColor& colour, const QColor& other, double ratio, bool lighter) {
  QColor stepped = colour;
  for (int steps = 1; steps <= kMostSteps && ContrastRatio(stepped, other) < ratio; ++steps) {
    stepped = Stepped(colour, steps, lighter);
  }
  return stepped;
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableAgainst(const QColor& colour, const QColor& other, double ratio) {
  if (ContrastRatio(colour, other) >= ratio) return colour;
  const bool awayIsLighter = RelativeLuminance(colour) > RelativeLuminance(other);
  const QColor away = SteppedUntilReadable(colour, other, ratio, awayIsLighter);
  if (ContrastRatio(away, other) >= ratio) return away;
  // Too close to the other colour's side to get away from it: the far side may still read.
  const QColor across = SteppedUntilReadable(colour, other, ratio, !awayIsLighter);
  return ContrastRatio(across, other) > ContrastRatio(away, other) ? across : away;
}

QPalette::ColorGroup DrawnColourGroup(const QWidget& widget) {
  if (!widget.isEnabled()) return QPalette::Disabled;
  return widget.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

void SetReadableColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour,
                       QPalette::ColorRole background, double ratio) {
  FollowPalette(widget, [=](QPalette& colours) {
    for (const QPalette::ColorGroup group : kColourGroups) {
      colours.setColor(group, role,
                       ReadableAgainst(colour, colours.color(group, background), ratio));
    }
  });
}

}  // namespace controls
