// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace controls {

// The programs' style: the platform's own (or the one chosen with -style), except that it reads
// no picture file before the first paint. Reading one makes Qt's image reader load every
// image-format plugin, the SVG module with them, to ask which can read it: a twentieth of a
// program's start-up. So the picture of a menu bar's overflow button is read when the button is
// first drawn, not when the menu bar is made (it shows only when a bar's commands do not fit),
// and Fusion's group box frame is drawn from a copy of its picture made when the suite is built.
class SuiteStyle : public QProxyStyle {
  Q_OBJECT

 public:
  SuiteStyle();

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace controls
