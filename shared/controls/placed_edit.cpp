// SPDX-License-Identifier: MIT
#include "shared/controls/placed_edit.h"

#include <QLineEdit>
#include <QRect>

namespace controls {

QLineEdit* PlaceEdit(const char* name, const QRect& geometry, QWidget* parent,
                     const QString& text) {
  auto* edit = new QLineEdit(text, parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(geometry);
  return edit;
}

}  // namespace controls
