// SPDX-License-Identifier: MIT
#include <QIcon>
#include <QImage>
#include <QtTest>

#include "shared/controls/picture_button.h"

namespace {

int CountPixels(const QImage& image, bool (*matches)(QRgb)) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += matches(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

bool IsColoured(QRgb p) {
  return qAlpha(p) > 128 && (qAbs(qRed(p) - qGreen(p)) > 40 || qAbs(qGreen(p) - qBlue(p)) > 40);
}
bool IsGreen(QRgb p) {
  return qAlpha(p) > 128 && qGreen(p) > qRed(p) + 60;
}
bool IsVisible(QRgb p) {
  return qAlpha(p) > 128;
}

QImage Picture(const QIcon& icon, QIcon::Mode mode) {
  return icon.pixmap(QSize(16, 16), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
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
    QCOMPARE(CountPixels(disabled, IsColoured), 0);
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
