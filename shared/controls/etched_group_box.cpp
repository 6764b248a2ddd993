// SPDX-License-Identifier: MIT
#include "shared/controls/etched_group_box.h"

#include <QPainter>
#include <QStyleOption>

#include "shared/controls/device_pixels.h"

namespace controls {

EtchedGroupBox::EtchedGroupBox(QWidget* parent) : QGroupBox(parent) {}

// The etched box a style draws for a sunken box frame, a dark line with a light one beside it, on
// whole device pixels: at a fractional scale the style's lines come out one device pixel wide on
// some edges and two on others.
void EtchedGroupBox::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  const QColor dark = option.palette.dark().color();
  const QColor light = option.palette.light().color();
  QPainter painter(this);
  const QRect frame =
      DevicePixels(painter, rect().adjusted(0, fontMetrics().height() / 2 - 1, 0, 0));
  // A dark outline, a light line inside it above and left, and a light one outside it below and
  // right.
  const int line = DeviceLineWidth(painter);
  const QRect darkOutline = frame.adjusted(0, 0, -line, -line);
  DrawOutline(painter, darkOutline, dark);
  const QRect inside = darkOutline.adjusted(line, line, -line, -line);
  FillDevicePixels(painter, EdgeLine(painter, inside, Edge::Top), light);
  FillDevicePixels(painter, EdgeLine(painter, inside, Edge::Left), light);
  FillDevicePixels(painter, EdgeLine(painter, frame, Edge::Bottom), light);
  FillDevicePixels(painter, EdgeLine(painter, frame, Edge::Right), light);
}

}  // namespace controls
