// SPDX-License-Identifier: MIT
#include "shared/controls/picture_drawing.h"

#include <QPainter>
#include <QPainterPath>

namespace controls {

namespace {

void DrawCheckMark(QPainter& painter) {
  QPainterPath tick;
  tick.moveTo(2.5, 8.5);
  tick.lineTo(6.0, 12.0);
  tick.lineTo(13.5, 3.5);
  painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.drawPath(tick);
}

void DrawCalculator(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Case, display, then three rows of three keys; the last key is the red "=".
  painter.setPen(QColor(64, 64, 64));
  painter.setBrush(QColor(200, 200, 200));
  painter.drawRect(2, 0, 11, 15);
  painter.setPen(QColor(64, 64, 64));
  painter.setBrush(QColor(170, 210, 170));
  painter.drawRect(4, 2, 7, 3);
  painter.setPen(Qt::NoPen);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const bool equals = row == 2 && column == 2;
      painter.setBrush(equals ? QColor(192, 0, 0) : QColor(48, 48, 48));
      painter.drawRect(4 + 3 * column, 7 + 3 * row, 2, 2);
    }
  }
}

}  // namespace

QImage DrawButtonPicture(ButtonPicture picture, int scale) {
  QImage image(kButtonPictureSize * scale, kButtonPictureSize * scale,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  switch (picture) {
    case ButtonPicture::Ok:
      DrawCheckMark(painter);
      break;
    case ButtonPicture::Calculator:
      DrawCalculator(painter);
      break;
  }
  return image;
}

QImage GreyedButtonPicture(const QImage& picture, int scale) {
  QImage greyed(picture.size(), QImage::Format_ARGB32_Premultiplied);
  greyed.fill(Qt::transparent);
  auto isDark = [&picture](int x, int y) {
    const QRgb pixel = picture.pixel(x, y);
    return qAlpha(pixel) > 96 && qGray(pixel) < 160;
  };
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (isDark(x, y) && x + scale < greyed.width() && y + scale < greyed.height()) {
        greyed.setPixel(x + scale, y + scale, qRgb(255, 255, 255));
      }
    }
  }
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (isDark(x, y)) greyed.setPixel(x, y, qRgb(128, 128, 128));
    }
  }
  return greyed;
}

}  // namespace controls
