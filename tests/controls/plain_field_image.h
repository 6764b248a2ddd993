// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QLineEdit>

// What Qt itself draws for a text in a line edit like the given one (size, font, colours, read-only
// and enabled state), neither focused nor elided: the picture a field drawing that text must give.
inline QImage PlainFieldImage(const QLineEdit& like, const QString& text) {
  QLineEdit plain;
  plain.setFont(like.font());
  plain.setPalette(like.palette());
  plain.setAlignment(like.alignment());
  plain.setTextMargins(like.textMargins());
  plain.setReadOnly(like.isReadOnly());
  plain.setEnabled(like.isEnabled());
  plain.resize(like.size());
  plain.setText(text);
  plain.setCursorPosition(0);
  return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage FieldImage(QLineEdit& field) {
  return field.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
