// SPDX-License-Identifier: MIT
#include "shared/controls/placed_label.h"

#include <QLabel>

namespace controls {

namespace {

// The size QLabel's size hint gives a plain one-line caption without frame, margin or indent,
// measured once: the label itself lays its text out three times to find it.
void SizeToCaption(QLabel* label) {
  label->ensurePolished();
  const int flags = int(label->alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
  label->resize(label->fontMetrics().boundingRect(0, 0, 2000, 2000, flags, label->text()).size());
}

// A caption is shown as it is written: "<" starts no markup.
QLabel* PlainLabel(const QString& caption, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(caption);
  return label;
}

}  // namespace

QLabel* PlaceLabel(const QString& caption, int left, int top, QWidget* parent) {
  QLabel* label = PlainLabel(caption, parent);
  label->move(left, top);
  SizeToCaption(label);
  return label;
}

QLabel* PlaceLabel(const QString& caption, int left, int top, QWidget* parent,
                   QFont::Weight weight) {
  QLabel* label = PlainLabel(caption, parent);
  QFont font = label->font();
  font.setWeight(weight);
  label->setFont(font);
  label->move(left, top);
  SizeToCaption(label);
  return label;
}

}  // namespace controls
