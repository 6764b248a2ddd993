// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// Why no window can be shown, in one line, or none. Checked only where Qt will use X11 (its
// xcb platform, the default here): by the command line's -platform, else QT_QPA_PLATFORM, else
// the session type. There the display named by -display, else DISPLAY, must accept a
// connection. Any other platform (offscreen, wayland, vnc, ...) is left to Qt.
std::optional<QString> MissingDisplay(const QStringList& arguments);

}  // namespace shell
