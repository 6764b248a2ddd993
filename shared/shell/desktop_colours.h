// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QApplication;

namespace shell {

// Keeps the application's palette the desktop's own with the suite's readable mends, from the
// start and after every change: a desktop that switches its colour scheme while the program runs
// (Plasma, GNOME's theme) hands Qt a new palette, on which mends made for the old one would leave
// dark text on a dark background. Installed on the application, whose event filter it is.
class DesktopColours : public QObject {
  Q_OBJECT

 public:
  explicit DesktopColours(QApplication& application);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void takeDesktopPalette();
  void mendPalette();

  QApplication& application_;
  bool applying_ = false;
};

}  // namespace shell
