// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace monkey {

// The lines a child run writes for its supervisor, one per line on standard output, written
// before the event runs so that a crash leaves the event that caused it on record:
//   event N: <what>     an event about to run
//   end N: <kind>       the window ended on event N as designed
//   fail: <what>        an invariant broke; the child exits with kFailureExit
//   summary: <figures>  the run is over
inline constexpr int kFailureExit = 3;

void WriteLine(const QString& line);
[[noreturn]] void Fail(const QString& what);

}  // namespace monkey
