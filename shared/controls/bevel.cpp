// SPDX-License-Identifier: MIT
#include "shared/controls/bevel.h"

namespace controls {

Bevel::Bevel(QWidget* parent) : QFrame(parent) {
  // One line, shadow above and left, light below and right: a lowered box, not an etched one.
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setMidLineWidth(0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  lower();
}

Bevel::Bevel(const QRect& geometry, QWidget* parent) : Bevel(parent) {
  setGeometry(geometry);
}

}  // namespace controls
