#include <QtTest>
#include <cfloat>
#include <limits>

#include "shared/text/extended.h"
#include "shared/text/text_errors.h"

using text::ArithmeticError;
using Kind = text::ArithmeticError::Kind;

class ExtendedTest : public QObject {
  Q_OBJECT

 private slots:
  void raises_data();
  void raises();
  void underflowAndInexactRaiseNothing();
  void storeDouble();
};

namespace {

enum class Operation { Add, Subtract, Multiply, Divide, Log, Store };

long double Apply(Operation operation, long double a, long double b) {
  switch (operation) {
    case Operation::Add:
      return text::Add(a, b);
    case Operation::Subtract:
      return text::Subtract(a, b);
    case Operation::Multiply:
      return text::Multiply(a, b);
    case Operation::Divide:
      return text::Divide(a, b);
    case Operation::Log:
      return text::NaturalLog(a);
    case Operation::Store:
      break;
  }
  return text::StoreDouble(a);
}

const long double kNaN = std::numeric_limits<long double>::quiet_NaN();
const long double kInfinity = std::numeric_limits<long double>::infinity();

void Row(const char* name, Operation operation, long double a, long double b, Kind kind,
         const char* message) {
  QTest::newRow(name) << int(operation) << a << b << int(kind) << QString(message);
}

}  // namespace

Q_DECLARE_METATYPE(long double)

void ExtendedTest::raises_data() {
  QTest::addColumn<int>("operation");
  QTest::addColumn<long double>("a");
  QTest::addColumn<long double>("b");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("message");

  const char* divisionByZero = "Floating point division by zero";
  const char* overflow = "Floating point overflow";
  const char* invalid = "Invalid floating point operation";
  Row("1 / 0", Operation::Divide, 1, 0, Kind::DivisionByZero, divisionByZero);
  Row("-1 / -0", Operation::Divide, -1, -0.0L, Kind::DivisionByZero, divisionByZero);
  Row("0 / 0", Operation::Divide, 0, 0, Kind::InvalidOperation, invalid);
  Row("LDBL_MAX / 0.5", Operation::Divide, LDBL_MAX, 0.5L, Kind::Overflow, overflow);
  Row("LDBL_MAX * 2", Operation::Multiply, LDBL_MAX, 2, Kind::Overflow, overflow);
  Row("1e4000 * -1e4000", Operation::Multiply, 1e4000L, -1e4000L, Kind::Overflow, overflow);
  Row("LDBL_MAX + LDBL_MAX", Operation::Add, LDBL_MAX, LDBL_MAX, Kind::Overflow, overflow);
  Row("-LDBL_MAX - LDBL_MAX", Operation::Subtract, -LDBL_MAX, LDBL_MAX, Kind::Overflow, overflow);
  Row("ln 0", Operation::Log, 0, 0, Kind::DivisionByZero, divisionByZero);
  Row("ln -1", Operation::Log, -1, 0, Kind::InvalidOperation, invalid);
  Row("store 1e309", Operation::Store, 1e309L, 0, Kind::Overflow, overflow);
  Row("store -LDBL_MAX", Operation::Store, -LDBL_MAX, 0, Kind::Overflow, overflow);
  // Past DBL_MAX by half its unit in the last place: rounds away to infinity.
  Row("store DBL_MAX + half ulp", Operation::Store, DBL_MAX + 0x1p970L, 0, Kind::Overflow,
      overflow);
  Row("NaN + 1", Operation::Add, kNaN, 1, Kind::InvalidOperation, invalid);
  Row("inf - inf", Operation::Subtract, kInfinity, kInfinity, Kind::InvalidOperation, invalid);
  // An infinite second operand is refused as such, not reported as the overflow it would give.
  Row("1 + inf", Operation::Add, 1, kInfinity, Kind::InvalidOperation, invalid);
  Row("1 - inf", Operation::Subtract, 1, kInfinity, Kind::InvalidOperation, invalid);
  Row("1 * inf", Operation::Multiply, 1, kInfinity, Kind::InvalidOperation, invalid);
  Row("1 / inf", Operation::Divide, 1, kInfinity, Kind::InvalidOperation, invalid);
  Row("ln inf", Operation::Log, kInfinity, 0, Kind::InvalidOperation, invalid);
  Row("store NaN", Operation::Store, kNaN, 0, Kind::InvalidOperation, invalid);
}

void ExtendedTest::raises() {
  QFETCH(int, operation);
  QFETCH(long double, a);
  QFETCH(long double, b);
  QFETCH(int, kind);
  QFETCH(QString, message);
  try {
    Apply(Operation(operation), a, b);
    QFAIL("no error");
  } catch (const ArithmeticError& error) {
    QCOMPARE(int(error.kind()), kind);
    QCOMPARE(QString(error.what()), message);
  }
}

void ExtendedTest::underflowAndInexactRaiseNothing() {
  QCOMPARE(text::Divide(LDBL_TRUE_MIN, 2), 0.0L);
  QCOMPARE(text::Multiply(1e-4000L, 1e-4000L), 0.0L);
  QCOMPARE(text::Divide(LDBL_MIN, 4), LDBL_MIN / 4);  // subnormal result
  QCOMPARE(text::Multiply(LDBL_TRUE_MIN, 0.5L), 0.0L);
  QCOMPARE(text::Divide(1, 3), 1.0L / 3);
  QCOMPARE(text::Add(1, 0x1p-70L), 1.0L);
  QCOMPARE(text::Subtract(LDBL_MAX, 1), LDBL_MAX);
  QCOMPARE(text::Divide(0, -5), -0.0L);
  QCOMPARE(text::NaturalLog(1), 0.0L);
  QCOMPARE(text::NaturalLog(LDBL_TRUE_MIN) < -11355, true);
}

void ExtendedTest::storeDouble() {
  QCOMPARE(text::StoreDouble(0.1L), 0.1);
  QCOMPARE(text::StoreDouble(DBL_MAX), DBL_MAX);
  // Below half an ulp past DBL_MAX still rounds to DBL_MAX.
  QCOMPARE(text::StoreDouble(DBL_MAX + 0x1p969L), DBL_MAX);
  QCOMPARE(text::StoreDouble(1e-400L), 0.0);
  QCOMPARE(text::StoreDouble(-1e-310L), -1e-310);
}

QTEST_GUILESS_MAIN(ExtendedTest)
#include "tst_extended.moc"
