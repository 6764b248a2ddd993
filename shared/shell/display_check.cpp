// SPDX-License-Identifier: MIT
#include "shared/shell/display_check.h"

#include <xcb/xcb.h>

#include <QByteArray>

namespace shell {

namespace {

// The value of the last "-name value" or "--name value" on the command line, as Qt reads it.
std::optional<QString> LastValue(const QStringList& arguments, const QString& name) {
  std::optional<QString> value;
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == u'-' + name || argument == QStringLiteral("--") + name) value = arguments[++i];
  }
  return value;
}

// The platforms Qt will try in turn, as QGuiApplication picks them on Linux: X11 by default,
// Wayland first in a Wayland session outside GNOME, overridden by QT_QPA_PLATFORM and then by
// -platform. Each entry is "name[:options]", separated by ";".
QStringList PlatformCandidates(const QStringList& arguments) {
  QString platforms = QStringLiteral("xcb");
  if (qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland")) {
    const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP") + u' ' +
                             qEnvironmentVariable("XDG_SESSION_DESKTOP");
    if (!desktops.contains(QStringLiteral("gnome"), Qt::CaseInsensitive)) {
      platforms = QStringLiteral("wayland;xcb");
    }
  }
  if (const QString fromEnvironment = qEnvironmentVariable("QT_QPA_PLATFORM");
      !fromEnvironment.isEmpty()) {
    platforms = fromEnvironment;
  }
  if (const std::optional<QString> fromArguments =
          LastValue(arguments, QStringLiteral("platform"))) {
    platforms = *fromArguments;
  }
  QStringList names;
  for (const QString& entry : platforms.split(u';', Qt::SkipEmptyParts)) {
    names << entry.section(u':', 0, 0);
  }
  return names;
}

// The connection the xcb platform makes first; none unless the server answers and accepts this
// client.
HeldDisplay Connect(const QString& displayName) {
  const QByteArray name = displayName.toLocal8Bit();
  HeldDisplay connection(xcb_connect(name.constData(), nullptr));
  if (xcb_connection_has_error(connection.get()) != 0) connection.reset();
  return connection;
}

}  // namespace

void CloseDisplay::operator()(xcb_connection_t* connection) const {
  xcb_disconnect(connection);
}

DisplayCheck CheckDisplay(const QStringList& arguments) {
  const QStringList platforms = PlatformCandidates(arguments);
  const bool onlyX11 =
      !platforms.isEmpty() && platforms.count(QStringLiteral("xcb")) == platforms.size();
  if (!onlyX11) return {};

  DisplayCheck check;
  // An empty -display means DISPLAY, as in Xlib.
  if (const std::optional<QString> given = LastValue(arguments, QStringLiteral("display"));
      given && !given->isEmpty()) {
    check.connection = Connect(*given);
    if (!check.connection) {
      check.missing = QStringLiteral(
                          "cannot open the display \"%1\" given by -display; "
                          "give a running X display")
                          .arg(*given);
    }
    return check;
  }
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) {
    check.missing = QStringLiteral(
        "cannot open the display: DISPLAY is not set; set DISPLAY to the X display to show the "
        "window on");
    return check;
  }
  check.connection = Connect(display);
  if (!check.connection) {
    check.missing =
        QStringLiteral("cannot open the display \"%1\"; set DISPLAY to a running X display")
            .arg(display);
  }
  return check;
}

}  // namespace shell
