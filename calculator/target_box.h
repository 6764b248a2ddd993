// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

namespace calculator {

// A box that picks the quantity the calculator solves: no caption and no tab stop, as designed; a
// click still ticks it. A screen reader, which cannot reach it by Tab, presses it through its
// accessible "press" action, as it presses a button from its review keys.
class TargetBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit TargetBox(QWidget* parent);
};

}  // namespace calculator
