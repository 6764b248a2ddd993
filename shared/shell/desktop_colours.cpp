// SPDX-License-Identifier: MIT
#include "shared/shell/desktop_colours.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWindow>

#include "shared/controls/window_look.h"

namespace shell {

DesktopColours::DesktopColours(QApplication& application)
    : QObject(&application), application_(application) {
  mendPalette();
  application.installEventFilter(this);
}

bool DesktopColours::eventFilter(QObject* watched, QEvent* event) {
  if (applying_) return false;
  if (event->type() == QEvent::ThemeChange && qobject_cast<QWindow*>(watched) != nullptr) {
    // The desktop's scheme changed. Qt has laid the new scheme under the palette the program
    // set, whose mended colours still belong to the old one.
    takeDesktopPalette();
  } else if (event->type() == QEvent::ApplicationPaletteChange && watched == &application_) {
    // Someone else set a palette of their own (a platform theme that sets its scheme's palette
    // as it changes, or a test): it is the desktop's colours now.
    mendPalette();
  }
  return false;
}

void DesktopColours::takeDesktopPalette() {
  applying_ = true;
  // A palette that sets no colour leaves the application with the platform's own.
  QApplication::setPalette(QPalette());
  QApplication::setPalette(controls::ReadablePalette(QApplication::palette()));
  applying_ = false;
}

void DesktopColours::mendPalette() {
  applying_ = true;
  QApplication::setPalette(controls::ReadablePalette(QApplication::palette()));
  applying_ = false;
}

}  // namespace shell
