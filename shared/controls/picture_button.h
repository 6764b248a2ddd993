// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QPushButton>
#include <QString>

namespace controls {

// A push button with a small picture to the left of its caption.
class PictureButton : public QPushButton {
  Q_OBJECT

 public:
  PictureButton(const QString& caption, const QIcon& picture, QWidget* parent = nullptr);
};

// A green check mark, greyed when its button is disabled.
QIcon OkPicture();

// A small pocket calculator, greyed when its button is disabled.
QIcon CalculatorPicture();

}  // namespace controls
