// SPDX-License-Identifier: MIT
#include <QtTest>

#include "shared/text/key_filter.h"

class KeyFilterTest : public QObject {
  Q_OBJECT

 private slots:
  void filterKey_data();
  void filterKey();
};

void KeyFilterTest::filterKey_data() {
  QTest::addColumn<uint>("key");
  QTest::addColumn<uint>("mark");
  QTest::addColumn<bool>("passes");

  const uint comma = U',';
  const uint point = U'.';
  const uint colon = U':';
  QTest::newRow("backspace") << uint(8) << comma << true;
  QTest::newRow("0") << uint(U'0') << comma << true;
  QTest::newRow("5") << uint(U'5') << comma << true;
  QTest::newRow("9") << uint(U'9') << comma << true;
  QTest::newRow(", with ,") << comma << comma << true;
  QTest::newRow(". with ,") << point << comma << false;
  QTest::newRow(". with .") << point << point << true;
  QTest::newRow(", with .") << comma << point << false;
  QTest::newRow(": with :") << colon << colon << true;
  QTest::newRow(". with :") << point << colon << false;
  QTest::newRow("a") << uint(U'a') << comma << false;
  QTest::newRow("E") << uint(U'E') << comma << false;
  QTest::newRow("blank") << uint(U' ') << comma << false;
  QTest::newRow("+") << uint(U'+') << comma << false;
  QTest::newRow("-") << uint(U'-') << comma << false;
  QTest::newRow("carriage return") << uint(13) << comma << false;
  QTest::newRow("escape") << uint(27) << comma << false;
  QTest::newRow("tab") << uint(9) << comma << false;
  QTest::newRow("delete character") << uint(127) << comma << false;
  QTest::newRow("full-width 1") << uint(0xFF11) << comma << false;
  QTest::newRow("arabic-indic 1") << uint(0x0661) << comma << false;
}

void KeyFilterTest::filterKey() {
  QFETCH(uint, key);
  QFETCH(uint, mark);
  QFETCH(bool, passes);
  const std::optional<char32_t> result = text::FilterKey(char32_t(key), char32_t(mark));
  QCOMPARE(result.has_value(), passes);
  if (passes) {
    QCOMPARE(uint(*result), key);
  }
}

QTEST_GUILESS_MAIN(KeyFilterTest)
#include "tst_key_filter.moc"
