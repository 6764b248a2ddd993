// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace shell {

// The message of an exception as the error box shows it: a full stop is added when the last
// character sorts after the full stop (a letter or a digit, for instance).
QString ErrorBoxText(const QString& message);

}  // namespace shell
