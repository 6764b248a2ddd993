// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

namespace about {

// A label whose text looks pressed into the surface: an opaque box in the button-face colour,
// a light copy of the text 2 px right and 2 px down, a shadow copy 1 px right and 1 px up, and
// the text itself on top in the button's text colour (grey when disabled). The box is sized to the
// plain text with its left edge fixed, so the moved copies are cut off at its edges.
class Label3D : public QWidget {
  Q_OBJECT

 public:
  explicit Label3D(QWidget* parent = nullptr);
  explicit Label3D(const QString& text, QWidget* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fitToText();

  QString text_;
};

}  // namespace about
