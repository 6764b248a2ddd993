// SPDX-License-Identifier: MIT
#include "shared/shell/error_text.h"

namespace shell {

QString ErrorBoxText(const QString& message) {
  const QChar fullStop(u'.');
  if (!message.isEmpty() && message.back() > fullStop) return message + fullStop;
  return message;
}

}  // namespace shell
