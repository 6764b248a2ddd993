// SPDX-License-Identifier: MIT
#include <QLabel>
#include <QtTest>

#include "shared/controls/placed_label.h"

namespace {

// The columns the label's drawn text covers, against its own background.
int InkWidth(QLabel& label) {
  const QImage picture = label.grab().toImage();
  const QRgb background = label.palette().color(label.backgroundRole()).rgb();
  int first = picture.width();
  int last = -1;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (picture.pixel(x, y) == background) continue;
      first = qMin(first, x);
      last = qMax(last, x);
    }
  }
  return last - first + 1;
}

}  // namespace

class TestPlacedLabel : public QObject {
  Q_OBJECT

 private slots:
  void showsTheCaptionAsWritten_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("bold");
    for (const bool bold : {false, true}) {
      const QByteArray weight = bold ? ", bold" : "";
      QTest::newRow("Distance (km):" + weight) << QStringLiteral("Distance (km):") << bold;
      QTest::newRow("<b>fed</b>" + weight) << QStringLiteral("<b>fed</b>") << bold;
      QTest::newRow("1 < 2 & 3" + weight) << QStringLiteral("1 < 2 & 3") << bold;
      QTest::newRow("<p>Tid:" + weight) << QStringLiteral("<p>Tid:") << bold;
    }
  }
  // A caption with "<" or "&" shows every character it has, and the label is as large as the
  // text it draws, so nothing is clipped and nothing left over.
  void showsTheCaptionAsWritten() {
    QFETCH(QString, caption);
    QFETCH(bool, bold);
    QWidget parent;
    QLabel* label = bold ? controls::PlaceLabel(caption, 10, 20, &parent, QFont::Bold)
                         : controls::PlaceLabel(caption, 10, 20, &parent);
    QCOMPARE(label->pos(), QPoint(10, 20));
    QCOMPARE(label->size(), label->sizeHint());
    const int advance = label->fontMetrics().horizontalAdvance(caption);
    QVERIFY2(qAbs(InkWidth(*label) - advance) <= 3,
             qPrintable(QStringLiteral("ink %1 px wide, the caption %2 px")
                            .arg(InkWidth(*label))
                            .arg(advance)));
  }
};

QTEST_MAIN(TestPlacedLabel)
#include "tst_placed_label.moc"
