// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>

namespace controls {

// A group of controls without a title, in an etched frame (a dark line with a light one beside
// it) whose top lies at the middle of a text line, as a radio group's frame lies: drawn as a style
// draws any sunken box, in the same colours, with its lines on whole device pixels. A plain group
// box takes each style's own frame instead, and Fusion reads a picture for it, which loads every
// image plugin at the first paint. A screen reader still meets a group, named by the box's
// accessible name.
class EtchedGroupBox : public QGroupBox {
  Q_OBJECT

 public:
  explicit EtchedGroupBox(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace controls
