// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace controls {

// The programs' style: the platform's own (or the one chosen with -style), except that a menu
// bar reads no picture file when it is made. Reading one makes Qt's image reader load every
// image-format plugin, the SVG module with them, to ask which can read it: a twentieth of a
// program's start-up. So the picture of a menu bar's overflow button is read when the button is
// first drawn (it shows only when a bar's commands do not fit).
class SuiteStyle : public QProxyStyle {
  Q_OBJECT

 public:
  SuiteStyle();

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace controls
