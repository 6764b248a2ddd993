// SPDX-License-Identifier: MIT
#include "shared/controls/bevel.h"

#include <QPainter>
#include <QStyleOption>

#include "shared/controls/device_pixels.h"

namespace controls {

Bevel::Bevel(QWidget* parent) : QFrame(parent) {
  // One line, shadow above and left, light below and right: a lowered box, not an etched one.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setMidLineWidth(0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  lower();
}

Bevel::Bevel(const QRect& geometry, QWidget* parent) : Bevel(parent) {
  setGeometry(geometry);
}

// The lowered panel a style draws for this frame, its line on whole device pixels: at a
// fractional scale the style's line comes out one device pixel wide on some edges and two on
// others.
void Bevel::paintEvent(QPaintEvent*) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  DrawShadedFrame(painter, DevicePixels(painter, frameRect()), option.palette.dark().color(),
                  option.palette.light().color());
}

}  // namespace controls
