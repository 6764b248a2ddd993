// SPDX-License-Identifier: MIT
#include "shared/controls/device_pixels.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace controls {

int DeviceLineWidth(const QPainter& painter) {
  // The scale from the painter's transform, not from its device: a widget rendered into a
  // picture of another pixel ratio paints on itself, at the picture's scale.
  return std::max(1, qRound(std::abs(painter.deviceTransform().m11())));
}

QRect DevicePixels(const QPainter& painter, const QRectF& area) {
  const QTransform toDevice = painter.deviceTransform();
  const QPointF topLeft = toDevice.map(area.topLeft());
  const QPointF bottomRight = toDevice.map(area.bottomRight());
  const int left = qRound(std::min(topLeft.x(), bottomRight.x()));
  const int top = qRound(std::min(topLeft.y(), bottomRight.y()));
  const int right = qRound(std::max(topLeft.x(), bottomRight.x()));
  const int bottom = qRound(std::max(topLeft.y(), bottomRight.y()));
  return QRect(left, top, right - left, bottom - top);
}

QRectF PainterArea(const QPainter& painter, const QRect& devicePixels) {
  return painter.deviceTransform().inverted().mapRect(QRectF(devicePixels));
}

void FillDevicePixels(QPainter& painter, const QRect& devicePixels, const QBrush& brush) {
  if (!devicePixels.isEmpty()) painter.fillRect(PainterArea(painter, devicePixels), brush);
}

QRect EdgeLine(const QPainter& painter, const QRect& devicePixels, Edge edge) {
  const int width = DeviceLineWidth(painter);
  const QRect& area = devicePixels;
  switch (edge) {
    case Edge::Top:
      return {area.left(), area.top(), area.width(), width};
    case Edge::Left:
      return {area.left(), area.top(), width, area.height()};
    case Edge::Bottom:
      return {area.left(), area.bottom() + 1 - width, area.width(), width};
    case Edge::Right:
      break;
  }
  return {area.right() + 1 - width, area.top(), width, area.height()};
}

void DrawOutline(QPainter& painter, const QRect& devicePixels, const QColor& colour) {
  for (const Edge edge : {Edge::Top, Edge::Left, Edge::Bottom, Edge::Right})
    FillDevicePixels(painter, EdgeLine(painter, devicePixels, edge), colour);
}

void DrawShadedFrame(QPainter& painter, const QRect& devicePixels, const QColor& topLeft,
                     const QColor& bottomRight) {
  const QRect& area = devicePixels;
  const int width = std::min({DeviceLineWidth(painter), area.width() / 2, area.height() / 2});
  // One device pixel wide rings, each a pixel shorter at both ends than the one outside it.
  for (int ring = 0; ring < width; ++ring) {
    const int left = area.left() + ring;
    const int top = area.top() + ring;
    const int right = area.right() - ring;
    const int bottom = area.bottom() - ring;
    FillDevicePixels(painter, QRect(QPoint(left, top), QPoint(right - 1, top)), topLeft);
    FillDevicePixels(painter, QRect(QPoint(left, top), QPoint(left, bottom - 1)), topLeft);
    FillDevicePixels(painter, QRect(QPoint(left, bottom), QPoint(area.right(), bottom)),
                     bottomRight);
    FillDevicePixels(painter, QRect(QPoint(right, top), QPoint(right, area.bottom())), bottomRight);
  }
}

}  // namespace controls
