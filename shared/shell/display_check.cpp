// SPDX-License-Identifier: MIT
#include "shared/shell/display_check.h"

namespace shell {

namespace {

// Whether the command line gives Qt's option "-name value" (or "--name value").
bool Given(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == u'-' + name || arguments[i] == QStringLiteral("--") + name) return true;
  }
  return false;
}

}  // namespace

std::optional<QString> MissingDisplay(const QStringList& arguments) {
  for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!qEnvironmentVariableIsEmpty(variable)) return std::nullopt;
  }
  if (Given(arguments, QStringLiteral("platform")) || Given(arguments, QStringLiteral("display"))) {
    return std::nullopt;
  }
  return QStringLiteral(
      "cannot open the display: DISPLAY is not set; set DISPLAY to the X display to show the "
      "window on");
}

}  // namespace shell
