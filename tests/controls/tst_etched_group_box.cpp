// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QRadioButton>
#include <QtTest>

#include "shared/controls/etched_group_box.h"
#include "tests/support/image_plugins.h"

namespace {

const QColor kBehind(0x12, 0x34, 0x56);

// Colours no style picks itself, different in each colour group, so that a pixel tells which
// group and which role drew it.
QPalette MarkedPalette() {
  QPalette palette;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Dark, QColor(0x80, 0x10, 0x10));
    palette.setColor(group, QPalette::Light, QColor(0xf0, 0xe0, 0x20));
  }
  palette.setColor(QPalette::Disabled, QPalette::Dark, QColor(0x10, 0x60, 0x10));
  palette.setColor(QPalette::Disabled, QPalette::Light, QColor(0x20, 0xe0, 0xf0));
  return palette;
}

// The box as it paints itself over a plain background, at a scale.
QImage Drawn(controls::EtchedGroupBox& box, qreal scale) {
  QImage picture(box.size() * scale, QImage::Format_RGB32);
  picture.setDevicePixelRatio(scale);
  picture.fill(kBehind);
  box.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
  return picture;
}

// The colours met going inwards from a point on the picture's edge, each run of equal pixels
// once, from the first one drawn: at scales above 1 Qt leaves the last row and column of a frame
// unpainted, as it does for every frame.
QList<QColor> Inward(const QImage& picture, QPoint from, QPoint step, int count) {
  QList<QColor> runs;
  for (QPoint at = from; count-- > 0 && picture.valid(at); at += step) {
    const QColor colour = picture.pixelColor(at);
    if (runs.isEmpty() && colour == kBehind) continue;
    if (runs.isEmpty() || runs.last() != colour) runs << colour;
  }
  return runs;
}

}  // namespace

class TestEtchedGroupBox : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(!ImagePluginLoaded());
    controls::EtchedGroupBox box;
    box.resize(113, 57);
    box.grab();
    paintLoadedAPlugin_ = ImagePluginLoaded();
  }

  // Painting the frame reads no picture file, so no image plugin is loaded for it.
  void paintsWithoutReadingAPicture() {
    if (!ImagePluginLoadsAreSeen()) QSKIP("no image plugin load can be seen here");
    QVERIFY(!paintLoadedAPlugin_);
  }

  void drawsAnEtchedFrame_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("enabled");
    for (const qreal scale : {1.0, 1.5, 2.0}) {
      const QByteArray at = " at scale " + QByteArray::number(scale);
      QTest::newRow("enabled" + at) << scale << true;
      QTest::newRow("disabled" + at) << scale << false;
    }
  }
  // A dark line with a light one inside it along the top and left edges, and a dark line with a
  // light one outside it along the bottom and right, in the colours of the box's own colour
  // group; the top lies at the middle of a text line, and nothing is drawn inside.
  void drawsAnEtchedFrame() {
    QFETCH(qreal, scale);
    QFETCH(bool, enabled);
    controls::EtchedGroupBox box;
    box.setPalette(MarkedPalette());
    box.setEnabled(enabled);
    box.resize(113, 57);
    const QImage picture = Drawn(box, scale);
    const QPalette::ColorGroup group = enabled ? QPalette::Inactive : QPalette::Disabled;
    const QColor dark = box.palette().color(group, QPalette::Dark);
    const QColor light = box.palette().color(group, QPalette::Light);
    const QList<QColor> darkOutside{dark, light, kBehind};
    const QList<QColor> lightOutside{light, dark, kBehind};

    const int width = picture.width();
    const int height = picture.height();
    const int middleX = width / 2;
    const int middleY = height * 2 / 3;
    QCOMPARE(Inward(picture, {middleX, 0}, {0, 1}, height / 2), darkOutside);
    QCOMPARE(Inward(picture, {0, middleY}, {1, 0}, width / 2), darkOutside);
    QCOMPARE(Inward(picture, {middleX, height - 1}, {0, -1}, height / 3), lightOutside);
    QCOMPARE(Inward(picture, {width - 1, middleY}, {-1, 0}, width / 2), lightOutside);

    // The top line lies one pixel above the middle of a text line, as a radio group's does.
    int top = 0;
    while (picture.pixelColor(middleX, top) == kBehind) ++top;
    const qreal expected = box.fontMetrics().height() / 2 - 1;
    QVERIFY2(qAbs(top / scale - expected) < 1.0,
             qPrintable(QStringLiteral("top at %1, not %2").arg(top / scale).arg(expected)));
  }

  // A screen reader meets the box as a named group that holds its buttons.
  void holdsItsButtonsAsAGroup() {
    controls::EtchedGroupBox box;
    box.setAccessibleName(QStringLiteral("Hastighed angives som"));
    auto* button = new QRadioButton(QStringLiteral("Km/t"), &box);
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(group != nullptr);
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("Hastighed angives som"));
    QCOMPARE(group->indexOfChild(QAccessible::queryAccessibleInterface(button)), 0);
  }

 private:
  bool paintLoadedAPlugin_ = true;
};

QTEST_MAIN(TestEtchedGroupBox)
#include "tst_etched_group_box.moc"
