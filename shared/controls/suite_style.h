// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace controls {

// The programs' style: the platform's own (or the one chosen with -style), except that the
// picture of a menu bar's overflow button is read from its file when the button is first drawn,
// not when the menu bar is made. Reading that picture makes Qt's image reader load every
// image-format plugin, the SVG module with them, to ask which can read it: a twentieth of a
// program's start-up, for a button that shows only when a menu bar's commands do not fit.
class SuiteStyle : public QProxyStyle {
  Q_OBJECT

 public:
  SuiteStyle();

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override;
};

}  // namespace controls
