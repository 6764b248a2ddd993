// SPDX-License-Identifier: MIT
#include <QIcon>
#include <QImage>
#include <QtTest>

#include "shared/controls/picture_button.h"
#include "shared/controls/picture_drawing.h"

// Checks the OK and calculator button pictures by reading the pixels their icons produce. Picture
// turns an icon into a plain ARGB image for a mode and scale; CountPixels then counts the pixels
// that one of the small predicates accepts, or the whole image is compared with what the drawing
// code produces at that moment. The slots ending in _data feed the slots of the same name, and
// registering ButtonPicture as a metatype lets it travel in a data column.
Q_DECLARE_METATYPE(controls::ButtonPicture)

namespace {

int CountPixels(const QImage& image, bool (*matches)(QRgb)) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += matches(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

bool IsColoured(QRgb p) {
  // Grey has equal channels, so a gap over 40 marks colour: (200, 150, 150) counts, (128, 128,
  // 128) does not. Red and blue need no test of their own, as a gap over 80 between them forces
  // one of the other two over 40.
  return qAlpha(p) > 128 && (qAbs(qRed(p) - qGreen(p)) > 40 || qAbs(qGreen(p) - qBlue(p)) > 40);
}
bool IsGreen(QRgb p) {
  return qAlpha(p) > 128 && qGreen(p) > qRed(p) + 60;
}
bool IsVisible(QRgb p) {
  return qAlpha(p) > 128;
}

// The icon's pixels for 16 x 16 at the given scale, without the scale as metadata.
QImage Picture(const QIcon& icon, QIcon::Mode mode, qreal scale = 1.0) {
  // The size is in device-independent pixels, so scale 2 asks for 32 x 32 real ones.
  QImage image =
      icon.pixmap(QSize(16, 16), scale, mode).toImage().convertToFormat(QImage::Format_ARGB32);
  image.setDevicePixelRatio(1.0);
  return image;
}

QImage Plain(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class TestPictures : public QObject {
  Q_OBJECT

 private slots:
  void pictures_data() {
    QTest::addColumn<QIcon>("icon");
    QTest::newRow("OK") << controls::OkPicture();
    QTest::newRow("calculator") << controls::CalculatorPicture();
  }
  // Coloured and 16 x 16 when enabled; grey, but still visible, when disabled.
  void pictures() {
    QFETCH(QIcon, icon);
    const QImage normal = Picture(icon, QIcon::Normal);
    const QImage disabled = Picture(icon, QIcon::Disabled);
    QCOMPARE(normal.size(), QSize(16, 16));
    QVERIFY(CountPixels(normal, IsColoured) > 0);
    QVERIFY(CountPixels(disabled, IsVisible) > 0);
    // Needs the visibility check before it, because a fully transparent picture would have no
    // coloured pixels either.
    QCOMPARE(CountPixels(disabled, IsColoured), 0);
  }

  void builtPixelsAreTheDrawing_data() {
    QTest::addColumn<QIcon>("icon");
    QTest::addColumn<controls::ButtonPicture>("picture");
    QTest::addColumn<int>("scale");
    QTest::newRow("OK at scale 1") << controls::OkPicture() << controls::ButtonPicture::Ok << 1;
    QTest::newRow("OK at scale 2") << controls::OkPicture() << controls::ButtonPicture::Ok << 2;
    QTest::newRow("calculator at scale 1")
        << controls::CalculatorPicture() << controls::ButtonPicture::Calculator << 1;
    QTest::newRow("calculator at scale 2")
        << controls::CalculatorPicture() << controls::ButtonPicture::Calculator << 2;
  }
  // The pixels drawn when the suite was built are those the drawing code draws now, enabled and
  // disabled, at both scales the icons hold.
  void builtPixelsAreTheDrawing() {
    QFETCH(QIcon, icon);
    QFETCH(controls::ButtonPicture, picture);
    QFETCH(int, scale);
    const QImage drawn = controls::DrawButtonPicture(picture, scale);
    QCOMPARE(Picture(icon, QIcon::Normal, scale), Plain(drawn));
    // The grey version is derived from the enabled drawing at the same scale.
    QCOMPARE(Picture(icon, QIcon::Disabled, scale),
             Plain(controls::GreyedButtonPicture(drawn, scale)));
  }

  void okIsAGreenCheck() {
    QVERIFY(CountPixels(Picture(controls::OkPicture(), QIcon::Normal), IsGreen) > 10);
  }

  void buttonShowsItsPicture() {
    controls::PictureButton button("Beregn", controls::CalculatorPicture());
    QCOMPARE(button.text(), QString("Beregn"));
    QCOMPARE(button.iconSize(), QSize(16, 16));
    QVERIFY(!button.icon().isNull());
  }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
