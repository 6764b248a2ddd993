// SPDX-License-Identifier: MIT
#include "shared/controls/etched_group_box.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOptionFrame>

namespace controls {

EtchedGroupBox::EtchedGroupBox(QWidget* parent) : QGroupBox(parent) {}

void EtchedGroupBox::paintEvent(QPaintEvent*) {
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.rect = rect().adjusted(0, fontMetrics().height() / 2 - 1, 0, 0);
  frame.frameShape = QFrame::Box;
  frame.state |= QStyle::State_Sunken;
  frame.lineWidth = 1;
  frame.midLineWidth = 0;
  QPainter painter(this);
  style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
}

}  // namespace controls
