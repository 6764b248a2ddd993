// SPDX-License-Identifier: MIT
#include "shared/controls/picture_button.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>

#include "shared/controls/picture_drawing.h"

// The pictures' pixels, drawn when the suite was built (picture_drawing.cpp).
#include "button_pictures.h"

namespace controls {

namespace {

QPixmap Pixmap(const std::uint32_t* pixels, int scale) {
  const int side = kButtonPictureSize * scale;
  return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels), side, side,
                                   side * int(sizeof(std::uint32_t)),
                                   QImage::Format_ARGB32_Premultiplied));
}

QIcon MakeIcon(const std::uint32_t* normalAt1, const std::uint32_t* disabledAt1,
               const std::uint32_t* normalAt2, const std::uint32_t* disabledAt2) {
  QIcon icon;
  icon.addPixmap(Pixmap(normalAt1, 1), QIcon::Normal);
  icon.addPixmap(Pixmap(disabledAt1, 1), QIcon::Disabled);
  icon.addPixmap(Pixmap(normalAt2, 2), QIcon::Normal);
  icon.addPixmap(Pixmap(disabledAt2, 2), QIcon::Disabled);
  return icon;
}

}  // namespace

PictureButton::PictureButton(const QString& caption, const QIcon& picture, QWidget* parent)
    : QPushButton(picture, caption, parent) {
  setIconSize(QSize(kButtonPictureSize, kButtonPictureSize));
}

QIcon OkPicture() {
  using namespace button_pictures;
  return MakeIcon(kOkNormalAt1, kOkDisabledAt1, kOkNormalAt2, kOkDisabledAt2);
}

QIcon CalculatorPicture() {
  using namespace button_pictures;
  return MakeIcon(kCalculatorNormalAt1, kCalculatorDisabledAt1, kCalculatorNormalAt2,
                  kCalculatorDisabledAt2);
}

}  // namespace controls
