// SPDX-License-Identifier: MIT
#include "tests/monkey/event_log.h"

#include <unistd.h>

#include <cstdlib>

namespace monkey {

// Sends lines straight to the output descriptor, with no buffer that Fail could lose when it ends
// the process.
void WriteLine(const QString& line) {
  const QByteArray bytes = (line + QLatin1Char('\n')).toUtf8();
  qsizetype written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + written,
                              static_cast<size_t>(bytes.size() - written));
    if (n <= 0) return;
    written += n;
  }
}

void Fail(const QString& what) {
  WriteLine(QStringLiteral("fail: ") + what);
  // _Exit runs no destructors or exit handlers, so no window is torn down.
  std::_Exit(kFailureExit);
}

}  // namespace monkey
