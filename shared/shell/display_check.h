// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

struct xcb_connection_t;

namespace shell {

struct CloseDisplay {
  void operator()(xcb_connection_t* connection) const;
};

// An open X connection, closed when it goes.
using HeldDisplay = std::unique_ptr<xcb_connection_t, CloseDisplay>;

struct DisplayCheck {
  std::optional<QString> missing;  // why no window can be shown, in one line; none: it can
  // The check's own connection when it opened one. Hold it until the application object has
  // connected: an X server whose last client leaves resets itself, which takes a while, and the
  // application object's connection would wait for that (a bare Xvfb, or a session of one
  // program).
  HeldDisplay connection;
};

// Checked only where Qt will use X11 (its xcb platform, the default here): by the command line's
// -platform, else QT_QPA_PLATFORM, else the session type. There the display named by -display,
// else DISPLAY, must accept a connection. Any other platform (offscreen, wayland, vnc, ...) is
// left to Qt.
DisplayCheck CheckDisplay(const QStringList& arguments);

}  // namespace shell
