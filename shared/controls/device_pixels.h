// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QRectF>

class QBrush;
class QColor;
class QPainter;

namespace controls {

// Thin lines that keep one width at every scale. At a fractional scale a pixel of the painter
// covers one device pixel here and two there, so a line one pixel wide in the painter's
// coordinates comes out one or two device pixels wide. These helpers place lines on whole device
// pixels instead, through the painter's own device transform.

// A line's width in device pixels: the painter's scale rounded, and at least one.
int DeviceLineWidth(const QPainter& painter);

// The device pixels of an area of the painter, each edge moved to the device pixel boundary
// nearest to it. Areas that share an edge share its boundary, even when different widgets paint
// them, so they meet without a gap or an overlap.
QRect DevicePixels(const QPainter& painter, const QRectF& area);

// Device pixels as an area in the painter's coordinates, for clipping and filling.
QRectF PainterArea(const QPainter& painter, const QRect& devicePixels);
void FillDevicePixels(QPainter& painter, const QRect& devicePixels, const QBrush& brush);

enum class Edge { Top, Left, Bottom, Right };

// The line of DeviceLineWidth device pixels along one edge inside an area of device pixels.
QRect EdgeLine(const QPainter& painter, const QRect& devicePixels, Edge edge);

// A line of one colour along the inside of all four edges of an area of device pixels.
void DrawOutline(QPainter& painter, const QRect& devicePixels, const QColor& colour);

// A shaded frame of one line along the inside of an area of device pixels: the top and left
// edges in one colour, the bottom and right in the other, meeting at a diagonal in the top-right
// and bottom-left corners.
void DrawShadedFrame(QPainter& painter, const QRect& devicePixels, const QColor& topLeft,
                     const QColor& bottomRight);

}  // namespace controls
