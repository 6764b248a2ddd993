// SPDX-License-Identifier: MIT
#include "shared/controls/placed_label.h"

#include <QLabel>

namespace controls {

QLabel* PlaceLabel(const QString& caption, int left, int top, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLabel* PlaceLabel(const QString& caption, int left, int top, QWidget* parent,
                   QFont::Weight weight) {
  auto* label = new QLabel(caption, parent);
  QFont font = label->font();
  font.setWeight(weight);
  label->setFont(font);
  label->move(left, top);
  label->adjustSize();
  return label;
}

}  // namespace controls
