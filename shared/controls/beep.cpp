#include "shared/controls/beep.h"

#include <QApplication>

namespace controls {

namespace {
int beepCount = 0;
}

void Beep() {
  ++beepCount;
  QApplication::beep();
}

int BeepCount() {
  return beepCount;
}

}  // namespace controls
