// SPDX-License-Identifier: MIT
#include "shared/controls/beep.h"

#include <QApplication>
#include <QVariant>

namespace controls {

namespace {
// The count lives on the application object, the one object the whole program shares.
constexpr char kBeepCountProperty[] = "controls.beepCount";
}  // namespace

void Beep() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->setProperty(kBeepCountProperty, BeepCount() + 1);
  }
  QApplication::beep();
}

int BeepCount() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application != nullptr ? application->property(kBeepCountProperty).toInt() : 0;
}

}  // namespace controls
