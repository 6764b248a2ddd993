// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>
#include <QRect>

namespace controls {

// A lowered box frame (a 1 px line, dark above and left, light below and right, on whole device
// pixels at every scale) around a group of controls. It draws nothing else, lets the mouse through
// to what lies beneath and stays below the controls it frames.
class Bevel : public QFrame {
  Q_OBJECT

 public:
  explicit Bevel(QWidget* parent = nullptr);
  Bevel(const QRect& geometry, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace controls
