// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A desktop's colour scheme as a program meets it: handed over as the program starts, and
// switched while it runs the way the desktop itself switches it.
//   qt6ct:  a qt6ct scheme file, through qt6ct's configuration, which its platform theme watches
//   plasma: a Plasma colour scheme (BreezeLight.colors), written into kdeglobals and announced
//           on the session bus, as Plasma's settings do; read by Plasma's platform theme
//   gnome:  a GTK theme name (Adwaita-dark), set through the X settings, as GNOME's settings
//           daemon sets it; read by Qt's GTK platform theme
// CONTRAST_DESKTOP names the desktop (qt6ct when unset), CONTRAST_SCHEME the scheme at start
// (empty: the style's own colours), CONTRAST_SWITCH the scheme switched to (empty: none).
class DesktopScheme {
 public:
  enum class Desktop { Qt6ct, Plasma, Gnome };

  // Before the application object is made: the configuration and environment of the start
  // scheme.
  DesktopScheme();
  ~DesktopScheme();
  DesktopScheme(const DesktopScheme&) = delete;
  DesktopScheme& operator=(const DesktopScheme&) = delete;

  Desktop desktop() const { return desktop_; }
  QString startScheme() const { return start_; }
  QString switchedScheme() const { return switched_; }

  // Switches the desktop to the scheme while the program runs. The program learns of it
  // through its event loop.
  void switchTo(const QString& scheme);

 private:
  void writeQt6ct(const QString& scheme);
  void writeKdeGlobals(const QString& scheme);
  void writeXSettings(const QString& theme);

  Desktop desktop_ = Desktop::Qt6ct;
  QString start_;
  QString switched_;
  QTemporaryDir home_;
  QProcess xsettings_;
};
