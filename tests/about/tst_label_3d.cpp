// SPDX-License-Identifier: MIT
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtTest>

#include "shared/about/label_3d.h"

using about::Label3D;

namespace {

const QColor kFace(255, 0, 0);
const QColor kLight(0, 255, 0);
const QColor kShadow(0, 0, 255);
const QColor kBackground(239, 239, 239);

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;

// A large face without smoothing, so that each copy's pixels are exactly its colour.
QFont SharpFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(30);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

QPalette DistinctColours() {
  QPalette colours;
  colours.setColor(QPalette::Button, kBackground);
  colours.setColor(QPalette::Light, kLight);
  colours.setColor(QPalette::Dark, kShadow);
  // The face is the button's text colour, as the box is the button face; a window's text colour
  // might not read on it.
  colours.setColor(QPalette::ButtonText, kFace);
  colours.setColor(QPalette::WindowText, QColor(0, 0, 255));
  return colours;
}

// Where plain text in the same font covers pixels, as a plain label would draw it.
QImage TextShape(const QString& text, const QFont& font, QSize size) {
  QImage shape(size, QImage::Format_RGB32);
  shape.fill(Qt::white);
  QPainter painter(&shape);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(QPoint(0, 0), size), kTextFlags, text);
  return shape;
}

bool Covers(const QImage& shape, QPoint p) {
  return shape.rect().contains(p) && shape.pixelColor(p) == QColor(Qt::black);
}

}  // namespace

class TestLabel3D : public QObject {
  Q_OBJECT

 private slots:
  void sizedToPlainText_data();
  void sizedToPlainText();
  void keepsLeftEdgeWhenTextChanges();
  void followsFontChange();
  void recessedCopies_data();
  void recessedCopies();
  void disabledFaceIsGrey();
  void faceFollowsTheWindowsActivation();
};

void TestLabel3D::sizedToPlainText_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("quoted title") << QStringLiteral("\"Skarvelin\"");
  QTest::newRow("rights notice") << QStringLiteral("(c) 2026 The Maker");
  QTest::newRow("one letter") << QStringLiteral("W");
}

void TestLabel3D::sizedToPlainText() {
  QFETCH(QString, text);
  QWidget parent;
  parent.setFont(SharpFont());
  Label3D label(text, &parent);
  QCOMPARE(label.size(), QFontMetrics(SharpFont()).size(kTextFlags, text));
}

void TestLabel3D::keepsLeftEdgeWhenTextChanges() {
  QWidget parent;
  Label3D label(QStringLiteral("ab"), &parent);
  label.move(88, 40);
  const int shortWidth = label.width();
  label.setText(QStringLiteral("a much longer text"));
  QCOMPARE(label.pos(), QPoint(88, 40));
  QVERIFY(label.width() > shortWidth);
}

void TestLabel3D::followsFontChange() {
  QWidget parent;
  Label3D label(QStringLiteral("\"Skarvelin\""), &parent);
  label.setFont(SharpFont());
  QCOMPARE(label.size(), QFontMetrics(SharpFont()).size(kTextFlags, label.text()));
}

void TestLabel3D::recessedCopies_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("quoted title") << QStringLiteral("\"Skarvelin\"");
  QTest::newRow("block letters") << QStringLiteral("HIL");
}

// The face on top, the shadow copy 1 right and 1 up under it, the light copy 2 right and 2 down
// under both, the rest button face; whatever moves past the label's edges is cut off.
void TestLabel3D::recessedCopies() {
  QFETCH(QString, text);
  Label3D label(text);
  label.setFont(SharpFont());
  label.setPalette(DistinctColours());

  const QImage drawn = label.grab().toImage();
  const QImage shape = TextShape(text, SharpFont(), label.size());
  QCOMPARE(drawn.size(), QFontMetrics(SharpFont()).size(kTextFlags, text));

  int lightPixels = 0;
  int shadowPixels = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      const QPoint p(x, y);
      QColor expected = kBackground;
      if (Covers(shape, p)) {
        expected = kFace;
      } else if (Covers(shape, p - QPoint(1, -1))) {
        expected = kShadow;
        ++shadowPixels;
      } else if (Covers(shape, p - QPoint(2, 2))) {
        expected = kLight;
        ++lightPixels;
      }
      if (drawn.pixelColor(p) != expected) {
        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                             .arg(x)
                             .arg(y)
                             .arg(drawn.pixelColor(p).name(), expected.name())));
      }
    }
  }
  QVERIFY(lightPixels > 0);
  QVERIFY(shadowPixels > 0);
}

void TestLabel3D::disabledFaceIsGrey() {
  Label3D label(QStringLiteral("HIL"));
  label.setFont(SharpFont());
  QPalette colours = DistinctColours();
  const QColor grey(128, 128, 128);
  colours.setColor(QPalette::Disabled, QPalette::ButtonText, grey);
  label.setPalette(colours);
  label.setEnabled(false);

  const QImage drawn = label.grab().toImage();
  const QImage shape = TextShape(label.text(), SharpFont(), label.size());
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (Covers(shape, QPoint(x, y))) QCOMPARE(drawn.pixelColor(x, y), grey);
    }
  }
}

// A label in a window that has the focus draws the active colours, in one behind another window
// the inactive ones, as every other text of the window does.
void TestLabel3D::faceFollowsTheWindowsActivation() {
  QWidget window;
  auto* label = new Label3D(QStringLiteral("HIL"), &window);
  label->setFont(SharpFont());
  QPalette colours = DistinctColours();
  const QColor inactiveFace(0, 128, 0);
  colours.setColor(QPalette::Inactive, QPalette::ButtonText, inactiveFace);
  label->setPalette(colours);
  const QImage shape = TextShape(label->text(), SharpFont(), label->size());
  const auto faceColours = [&] {
    QSet<QRgb> seen;
    const QImage drawn = label->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        if (Covers(shape, QPoint(x, y))) seen.insert(drawn.pixel(x, y));
      }
    }
    return seen;
  };

  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QCOMPARE(faceColours(), QSet<QRgb>{kFace.rgb()});

  QWidget other;
  other.show();
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QCOMPARE(faceColours(), QSet<QRgb>{inactiveFace.rgb()});
}

QTEST_MAIN(TestLabel3D)
#include "tst_label_3d.moc"
