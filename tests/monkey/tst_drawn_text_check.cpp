// SPDX-License-Identifier: MIT
#include <QtTest>

#include "tests/monkey/drawn_text_check.h"

// The monkey's check that a number is drawn whole or visibly cut: it must accept a cut that
// keeps the text's start and end around one new mark, and report a number cut without one.
class DrawnTextCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void wholeOrMarkedCut_data();
  void wholeOrMarkedCut();
};

void DrawnTextCheckTest::wholeOrMarkedCut_data() {
  QTest::addColumn<QString>("drawn");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("accepted");
  const QString big = QStringLiteral("2,17647058823529E400");
  QTest::newRow("whole") << big << big << true;
  QTest::newRow("cut, exponent kept") << QString::fromUtf8("2,1…E400") << big << true;
  QTest::newRow("cut at the end") << QString::fromUtf8("2,1764…") << big << true;
  QTest::newRow("cut without a mark") << QStringLiteral("2,17647058") << big << false;
  QTest::newRow("mark, but digits that are not the text's")
      << QString::fromUtf8("2,2…E400") << big << false;
  QTest::newRow("mark that cuts nothing") << QString::fromUtf8("12…") << "12" << false;
  QTest::newRow("pasted mark, drawn whole")
      << QString::fromUtf8("1…2") << QString::fromUtf8("1…2") << true;
  QTest::newRow("pasted mark, cut without another")
      << QString::fromUtf8("1…2") << QString::fromUtf8("1…23456") << false;
  QTest::newRow("pasted mark, cut with another")
      << QString::fromUtf8("1…2…") << QString::fromUtf8("1…23456") << true;
}

void DrawnTextCheckTest::wholeOrMarkedCut() {
  QFETCH(QString, drawn);
  QFETCH(QString, text);
  QFETCH(bool, accepted);
  QCOMPARE(monkey::IsWholeOrMarkedCut(drawn, text), accepted);
}

QTEST_APPLESS_MAIN(DrawnTextCheckTest)
#include "tst_drawn_text_check.moc"
