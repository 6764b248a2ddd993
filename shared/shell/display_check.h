// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// Why no window can be shown, in one line, when that is plain before Qt starts: no platform is
// named (-platform, QT_QPA_PLATFORM), no display is given with -display, and neither DISPLAY nor
// WAYLAND_DISPLAY is set, which is what a terminal without a desktop (ssh, a console) looks
// like. Every other start is left to Qt, which reports its own failures.
std::optional<QString> MissingDisplay(const QStringList& arguments);

}  // namespace shell
