// SPDX-License-Identifier: MIT
#include <QtTest>

#include "shared/controls/readable_colour.h"

using controls::ContrastRatio;
using controls::ReadableAgainst;

class TestReadableColour : public QObject {
  Q_OBJECT

 private slots:
  void contrastRatio_data();
  void contrastRatio();
  void readableAgainst_data();
  void readableAgainst();
};

// Values from the usual definition (relative luminance of sRGB, (L1 + 0.05) / (L2 + 0.05)).
void TestReadableColour::contrastRatio_data() {
  QTest::addColumn<QColor>("a");
  QTest::addColumn<QColor>("b");
  QTest::addColumn<double>("ratio");
  QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
  QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("equal colours") << QColor(0x30, 0x8c, 0xc6) << QColor(0x30, 0x8c, 0xc6) << 1.0;
  QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
  QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
  QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
}

void TestReadableColour::contrastRatio() {
  QFETCH(QColor, a);
  QFETCH(QColor, b);
  QFETCH(double, ratio);
  QVERIFY2(std::abs(ContrastRatio(a, b) - ratio) < 0.005,
           qPrintable(QString::number(ContrastRatio(a, b))));
}

// A colour that reads is kept; one that does not keeps its hue and moves away from the other
// colour until it reads; one that cannot read either way comes back as the best it can be.
void TestReadableColour::readableAgainst_data() {
  QTest::addColumn<QColor>("colour");
  QTest::addColumn<QColor>("other");
  QTest::addColumn<QColor>("exactly");  // invalid: only hue and ratio are checked
  QTest::addColumn<double>("least");
  QTest::newRow("black on white: kept")
      << QColor(Qt::black) << QColor(Qt::white) << QColor(Qt::black) << 21.0;
  QTest::newRow("link blue on light grey: kept")
      << QColor(0, 0, 255) << QColor(0xef, 0xef, 0xef) << QColor(0, 0, 255) << 6.0;
  QTest::newRow("selection blue under white: darker")
      << QColor(0x30, 0x8c, 0xc6) << QColor(Qt::white) << QColor(0x22, 0x64, 0x8d) << 6.0;
  QTest::newRow("red on dark grey: lighter red")
      << QColor(200, 0, 0) << QColor(0x35, 0x35, 0x35) << QColor() << 6.0;
  QTest::newRow("link blue on navy: lighter blue")
      << QColor(0, 0, 255) << QColor(0x01, 0x0b, 0x2c) << QColor() << 6.0;
  QTest::newRow("black on navy: grey")
      << QColor(Qt::black) << QColor(0x01, 0x0b, 0x2c) << QColor() << 6.0;
  QTest::newRow("silver under white: darker grey")
      << QColor(0xc0, 0xc0, 0xc0) << QColor(Qt::white) << QColor() << 6.0;
  // Against a middle grey neither black nor white reaches 6:1; the better one comes back.
  QTest::newRow("grey on middle grey: white")
      << QColor(0x80, 0x80, 0x80) << QColor(0x70, 0x70, 0x70) << QColor() << 4.5;
}

void TestReadableColour::readableAgainst() {
  QFETCH(QColor, colour);
  QFETCH(QColor, other);
  QFETCH(QColor, exactly);
  QFETCH(double, least);
  const QColor readable = ReadableAgainst(colour, other);
  if (exactly.isValid()) QCOMPARE(readable, exactly);
  QVERIFY2(
      ContrastRatio(readable, other) >= least,
      qPrintable(readable.name() + QStringLiteral(": %1").arg(ContrastRatio(readable, other))));
  // The same hue, but for the rounding of each channel to a whole number.
  QVERIFY2(std::abs(readable.hsvHue() - colour.hsvHue()) <= 2, qPrintable(readable.name()));
}

QTEST_MAIN(TestReadableColour)
#include "tst_readable_colour.moc"
