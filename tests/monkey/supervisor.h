// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "tests/monkey/monkey_options.h"

namespace monkey {

// Runs the events of each locale in a child process of this very program and reads the events it
// announces. A child that crashes, is stopped by a sanitizer, breaks an invariant or hangs is
// reported with its seed, the events that led there and the command that replays them; the full
// list goes to a file. Returns the exit code: 0 when every child ran through.
int Supervise(const QString& programName, const QString& self, const MonkeyOptions& options);

}  // namespace monkey
