// SPDX-License-Identifier: MIT
#include <QtTest>

#include "predictor/pace_model.h"
#include "tests/support/test_marks.h"

using predictor::ComputePaceFactor;
using predictor::PredictionRows;

namespace {

QString Q(const std::u32string& s) {
  return QString::fromStdU32String(s);
}

}  // namespace

class TestPaceModel : public QObject {
  Q_OBJECT

 private slots:
  void modelPace_data();
  void modelPace();
  void rowDistances();
  void paceFactor_data();
  void paceFactor();
  void table_data();
  void table();
  void rowOfAFactor_data();
  void rowOfAFactor();
  void danishTexts();
  void zeroTimeGivesZeros();
  void recordDistanceRowShowsRecord();
};

void TestPaceModel::modelPace_data() {
  QTest::addColumn<int>("distance");
  QTest::addColumn<double>("pace");
  QTest::newRow("1 m") << 1 << 58.328;
  QTest::newRow("10000 m") << 10000 << 174.70986;
  QTest::newRow("42195 m") << 42195 << 192.90212;
}

void TestPaceModel::modelPace() {
  QFETCH(int, distance);
  QFETCH(double, pace);
  QVERIFY(std::fabs(text::StoreDouble(predictor::ModelPace(distance)) - pace) < 5e-4);
}

void TestPaceModel::rowDistances() {
  QCOMPARE(predictor::RowDistance(1), 100);
  QCOMPARE(predictor::RowDistance(25), 2500);
  QCOMPARE(predictor::RowDistance(26), 3000);
  QCOMPARE(predictor::RowDistance(33), 10000);
  QCOMPARE(predictor::RowDistance(63), 40000);
  QCOMPARE(predictor::RowDistance(64), 42195);
  // Strictly increasing.
  for (int row = 2; row <= predictor::kPredictionRowCount; ++row)
    QVERIFY(predictor::RowDistance(row) > predictor::RowDistance(row - 1));
}

void TestPaceModel::paceFactor_data() {
  QTest::addColumn<QString>("time");
  QTest::addColumn<int>("distance");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<double>("factor");
  QTest::newRow("00:39:47 over 10000") << "00:39:47" << 10000 << true << 1.36627;
  QTest::newRow("00:00:00 over 10000") << "00:00:00" << 10000 << true << 0.0;
  QTest::newRow("00:01:00 over 1") << "00:01:00" << 1 << true << 60000.0 / 58.328;
  QTest::newRow("only the first 8 characters") << "00:39:47xyz" << 10000 << true << 1.36627;
  QTest::newRow("blank hour digit") << " 0:39:47" << 10000 << true << 1.36627;
  QTest::newRow("24:00:00") << "24:00:00" << 10000 << false << 0.0;
  QTest::newRow("00:75:00") << "00:75:00" << 10000 << false << 0.0;
  QTest::newRow("00:00:60") << "00:00:60" << 10000 << false << 0.0;
  // Blanks around a part are allowed, a part without digits is not.
  QTest::newRow("blank minute digit") << "00:3 :47" << 10000 << true << 22.7 / 174.70986;
  QTest::newRow("no minute digits") << "00:  :47" << 10000 << false << 0.0;
  QTest::newRow("distance 0") << "00:39:47" << 0 << false << 0.0;
  QTest::newRow("zero time over distance 0") << "00:00:00" << 0 << false << 0.0;
  QTest::newRow("empty") << "" << 10000 << false << 0.0;
}

void TestPaceModel::paceFactor() {
  QFETCH(QString, time);
  QFETCH(int, distance);
  QFETCH(bool, valid);
  QFETCH(double, factor);
  const auto q = ComputePaceFactor(time.toStdU32String(), distance, kPointAndColonTime);
  QCOMPARE(q.has_value(), valid);
  if (valid) QVERIFY(std::fabs(*q - factor) <= 1e-5 * factor);
}

void TestPaceModel::table_data() {
  QTest::addColumn<QString>("time");
  QTest::addColumn<int>("distance");
  QTest::addColumn<int>("row");
  QTest::addColumn<QStringList>("cells");
  const QString rec = "00:39:47";
  QTest::newRow("10000 m record, 100 m")
      << rec << 10000 << 1 << QStringList{"100", "00:00:15", "00:02:39", "159.2", "15.9"};
  QTest::newRow("10000 m record, 1000 m")
      << rec << 10000 << 10 << QStringList{"1000", "00:03:18", "00:03:18", "198.9", "198.9"};
  QTest::newRow("10000 m record, 5000 m")
      << rec << 10000 << 28 << QStringList{"5000", "00:18:53", "00:03:46", "226.7", "1133.7"};
  QTest::newRow("10000 m record, 10000 m")
      << rec << 10000 << 33 << QStringList{"10000", "00:39:47", "00:03:58", "238.7", "2387.0"};
  QTest::newRow("10000 m record, 21000 m")
      << rec << 10000 << 44 << QStringList{"21000", "01:28:01", "00:04:11", "251.5", "5281.7"};
  QTest::newRow("10000 m record, 40000 m")
      << rec << 10000 << 63 << QStringList{"40000", "02:55:05", "00:04:22", "262.6", "10505.3"};
  QTest::newRow("10000 m record, 42195 m")
      << rec << 10000 << 64 << QStringList{"42195", "03:05:20", "00:04:23", "263.6", "11120.7"};
  // More than a day: whole hours are kept in the time columns.
  QTest::newRow("100 m in 5 minutes, marathon")
      << "00:05:00" << 100 << 64
      << QStringList{"42195", "58:12:46", "01:22:46", "4966.6", "209566.9"};
  // The largest value the window can produce: 1 m in 23:59:59, written out in full.
  QTest::newRow("1 m in 23:59:59, 100 m")
      << "23:59:59" << 1 << 1
      << QStringList{"100", "4794:18:16", "47943:02:44", "172594964.2", "17259496.4"};
  // The record's pace and the model pace are each stored to a double before the division:
  // kept in extended precision, either one moves the factor by a unit in its last place and
  // the time in seconds here prints 9570530653.1.
  QTest::newRow("1 m in 20:43:06, 39000 m")
      << "20:43:06" << 1 << 62
      << QStringList{"39000", "2658480:44:13", "68166:10:21", "245398221.9", "9570530653.0"};
}

void TestPaceModel::table() {
  QFETCH(QString, time);
  QFETCH(int, distance);
  QFETCH(int, row);
  QFETCH(QStringList, cells);
  const auto q = ComputePaceFactor(time.toStdU32String(), distance, kPointAndColonTime);
  QVERIFY(q.has_value());
  const auto rows = PredictionRows(*q, kPointAndColonTime);
  QCOMPARE(int(rows.size()), predictor::kPredictionRowCount);
  const auto& got = rows[size_t(row - 1)];
  for (int col = 0; col < predictor::kPredictionColumnCount; ++col)
    QCOMPARE(Q(got[size_t(col)]), cells[col]);
}

void TestPaceModel::rowOfAFactor_data() {
  QTest::addColumn<double>("factor");
  QTest::addColumn<int>("row");
  QTest::addColumn<QStringList>("cells");
  // The time is model pace x (kilometres x factor); (model pace x kilometres) x factor and
  // (model pace x factor) x kilometres both print 7455.1 in the time in seconds.
  QTest::newRow("1.3662271128044015, 29000 m")
      << 0x1.5dc10f606745bp+0 << 52
      << QStringList{"29000", "02:04:15", "00:04:17", "257.1", "7455.2"};
}

void TestPaceModel::rowOfAFactor() {
  QFETCH(double, factor);
  QFETCH(int, row);
  QFETCH(QStringList, cells);
  const auto rows = PredictionRows(factor, kPointAndColonTime);
  const auto& got = rows[size_t(row - 1)];
  for (int col = 0; col < predictor::kPredictionColumnCount; ++col)
    QCOMPARE(Q(got[size_t(col)]), cells[col]);
}

void TestPaceModel::danishTexts() {
  const auto q = ComputePaceFactor(U"00.39.47", 10000, kCommaAndPointTime);
  QVERIFY(q.has_value());
  const auto rows = PredictionRows(*q, kCommaAndPointTime);
  QCOMPARE(Q(rows[0][1]), QString("00.00.15"));
  QCOMPARE(Q(rows[0][3]), QString("159,2"));
  QCOMPARE(Q(rows[32][4]), QString("2387,0"));
  // The colon is no separator where the time mark is a full stop.
  QVERIFY(!ComputePaceFactor(U"00:39:47", 10000, kCommaAndPointTime).has_value());
}

void TestPaceModel::zeroTimeGivesZeros() {
  const auto q = ComputePaceFactor(U"00:00:00", 1, kPointAndColonTime);
  QVERIFY(q.has_value());
  QCOMPARE(*q, 0.0);
  const auto rows = PredictionRows(*q, kPointAndColonTime);
  for (int row = 1; row <= predictor::kPredictionRowCount; ++row) {
    const auto& cells = rows[size_t(row - 1)];
    QCOMPARE(Q(cells[0]), QString::number(predictor::RowDistance(row)));
    QCOMPARE(Q(cells[1]), QString("00:00:00"));
    QCOMPARE(Q(cells[2]), QString("00:00:00"));
    QCOMPARE(Q(cells[3]), QString("0.0"));
    QCOMPARE(Q(cells[4]), QString("0.0"));
  }
}

void TestPaceModel::recordDistanceRowShowsRecord() {
  // Whatever table distance the record was run over, that row gives back the record.
  for (int row = 1; row <= predictor::kPredictionRowCount; row += 7) {
    const int distance = predictor::RowDistance(row);
    const auto q = ComputePaceFactor(U"01:02:03", distance, kPointAndColonTime);
    QVERIFY(q.has_value());
    const auto rows = PredictionRows(*q, kPointAndColonTime);
    QCOMPARE(Q(rows[size_t(row - 1)][1]), QString("01:02:03"));
    QCOMPARE(Q(rows[size_t(row - 1)][4]), QString("3723.0"));
  }
}

QTEST_GUILESS_MAIN(TestPaceModel)
#include "tst_pace_model.moc"
