// SPDX-License-Identifier: MIT
#include <QtTest>
#include <cfloat>
#include <cstdint>

#include "shared/text/extended.h"
#include "shared/text/text_errors.h"
#include "tests/support/extended_operations.h"
#include "tests/support/extended_values.h"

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

using extended_values::Exact;
using extended_values::Infinity;
using extended_values::Largest;
using extended_values::LeastNormal;
using extended_values::LeastSubnormal;
using extended_values::Nearest;
using text::Extended;

using extended_operations::Operation;

// The two operations of one operand this test adds to the four of two.
enum class Unary { Log, Store };

// A row's operation: one of the four, or one of one operand; the other is -1.
struct Step {
  int binary = -1;
  int unary = -1;
};
Step Of(Operation operation) {
  return {int(operation), -1};
}
Step Of(Unary operation) {
  return {-1, int(operation)};
}

Extended Apply(Step step, Extended a, Extended b) {
  if (step.binary >= 0) return extended_operations::CheckedOperation(Operation(step.binary), a, b);
  return Unary(step.unary) == Unary::Log ? text::NaturalLog(a) : text::StoreDouble(a);
}

template <typename Operator>
void Row(const char* name, Operator operation, Extended a, Extended b, Kind kind,
         const char* message) {
  const Step step = Of(operation);
  QTest::newRow(name) << step.binary << step.unary << a << b << int(kind) << QString(message);
}

}  // namespace

Q_DECLARE_METATYPE(text::Extended)

void ExtendedTest::raises_data() {
  QTest::addColumn<int>("binary");
  QTest::addColumn<int>("unary");
  QTest::addColumn<Extended>("a");
  QTest::addColumn<Extended>("b");
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("message");

  const char* divisionByZero = "Floating point division by zero";
  const char* overflow = "Floating point overflow";
  const char* invalid = "Invalid floating point operation";
  const Extended largest = Largest();
  const Extended nan = extended_values::QuietNaN();
  Row("1 / 0", Operation::Divide, 1, 0, Kind::DivisionByZero, divisionByZero);
  Row("-1 / -0", Operation::Divide, -1, Nearest("-0"), Kind::DivisionByZero, divisionByZero);
  Row("0 / 0", Operation::Divide, 0, 0, Kind::InvalidOperation, invalid);
  Row("largest / 0.5", Operation::Divide, largest, Nearest("0.5"), Kind::Overflow, overflow);
  Row("largest * 2", Operation::Multiply, largest, 2, Kind::Overflow, overflow);
  Row("1e4000 * -1e4000", Operation::Multiply, Nearest("1e4000"), Nearest("-1e4000"),
      Kind::Overflow, overflow);
  Row("largest + largest", Operation::Add, largest, largest, Kind::Overflow, overflow);
  Row("-largest - largest", Operation::Subtract, -largest, largest, Kind::Overflow, overflow);
  Row("ln 0", Unary::Log, 0, 0, Kind::DivisionByZero, divisionByZero);
  // Zero of either sign is a pole, not a negative number.
  Row("ln -0", Unary::Log, Nearest("-0"), 0, Kind::DivisionByZero, divisionByZero);
  Row("ln -1", Unary::Log, -1, 0, Kind::InvalidOperation, invalid);
  Row("store 1e309", Unary::Store, Nearest("1e309"), 0, Kind::Overflow, overflow);
  Row("store -largest", Unary::Store, -largest, 0, Kind::Overflow, overflow);
  // Past DBL_MAX = (2^53 - 1) * 2^971 by half its unit in the last place: rounds away to
  // infinity.
  Row("store DBL_MAX + half ulp", Unary::Store, Exact((std::uint64_t{1} << 54) - 1, 970), 0,
      Kind::Overflow, overflow);
  Row("NaN + 1", Operation::Add, nan, 1, Kind::InvalidOperation, invalid);
  Row("inf - inf", Operation::Subtract, Infinity(), Infinity(), Kind::InvalidOperation, invalid);
  // An infinite second operand is refused as such, not reported as the overflow it would give.
  Row("1 + inf", Operation::Add, 1, Infinity(), Kind::InvalidOperation, invalid);
  Row("1 - inf", Operation::Subtract, 1, Infinity(), Kind::InvalidOperation, invalid);
  Row("1 * inf", Operation::Multiply, 1, Infinity(), Kind::InvalidOperation, invalid);
  Row("1 / inf", Operation::Divide, 1, Infinity(), Kind::InvalidOperation, invalid);
  Row("ln inf", Unary::Log, Infinity(), 0, Kind::InvalidOperation, invalid);
  Row("store NaN", Unary::Store, nan, 0, Kind::InvalidOperation, invalid);
  // Encodings no operation makes, with a nonzero exponent and the integer bit clear: invalid
  // operands, as the x87 unit takes them, never values.
  const auto fields = [](int biasedExponent, std::uint64_t significand) {
    return Extended(text::SoftExtended::FromFields(false, biasedExponent, significand));
  };
  const Extended pseudoZero = fields(16383, 0);
  const Extended unnormal = fields(16383, std::uint64_t{1} << 62);
  Row("pseudo-zero + 1", Operation::Add, pseudoZero, 1, Kind::InvalidOperation, invalid);
  Row("1 * pseudo-zero", Operation::Multiply, 1, pseudoZero, Kind::InvalidOperation, invalid);
  Row("1 / unnormal", Operation::Divide, 1, unnormal, Kind::InvalidOperation, invalid);
  Row("ln pseudo-zero", Unary::Log, pseudoZero, 0, Kind::InvalidOperation, invalid);
  Row("ln unnormal", Unary::Log, unnormal, 0, Kind::InvalidOperation, invalid);
  Row("store unnormal", Unary::Store, unnormal, 0, Kind::InvalidOperation, invalid);
  Row("pseudo-infinity - 1", Operation::Subtract, fields(0x7fff, 0), 1, Kind::InvalidOperation,
      invalid);
}

void ExtendedTest::raises() {
  QFETCH(int, binary);
  QFETCH(int, unary);
  QFETCH(Extended, a);
  QFETCH(Extended, b);
  QFETCH(int, kind);
  QFETCH(QString, message);
  try {
    Apply(Step{binary, unary}, a, b);
    QFAIL("no error");
  } catch (const ArithmeticError& error) {
    QCOMPARE(int(error.kind()), kind);
    QCOMPARE(QString(error.what()), message);
  }
}

void ExtendedTest::underflowAndInexactRaiseNothing() {
  const Extended zero = 0;
  QCOMPARE(text::Divide(LeastSubnormal(), 2), zero);
  QCOMPARE(text::Multiply(Nearest("1e-4000"), Nearest("1e-4000")), zero);
  QCOMPARE(text::Divide(LeastNormal(), 4), Exact(1, -16384));  // a subnormal result
  QCOMPARE(text::Multiply(LeastSubnormal(), Nearest("0.5")), zero);
  QCOMPARE(text::Divide(1, 3), Exact(0xaaaaaaaaaaaaaaab, -65));
  QCOMPARE(text::Add(1, Exact(1, -70)), Extended(1));
  QCOMPARE(text::Subtract(Largest(), 1), Largest());
  const Extended quotient = text::Divide(0, -5);
  QCOMPARE(quotient, zero);
  QVERIFY(text::IsNegative(quotient));
  QCOMPARE(text::NaturalLog(1), zero);
  QVERIFY(text::NaturalLog(LeastSubnormal()) < Extended(-11355));
}

void ExtendedTest::storeDouble() {
  QCOMPARE(text::StoreDouble(Nearest("0.1")), 0.1);
  QCOMPARE(text::StoreDouble(DBL_MAX), DBL_MAX);
  // Below half an ulp past DBL_MAX still rounds to DBL_MAX.
  QCOMPARE(text::StoreDouble(Exact((std::uint64_t{1} << 55) - 3, 969)), DBL_MAX);
  QCOMPARE(text::StoreDouble(Nearest("1e-400")), 0.0);
  QCOMPARE(text::StoreDouble(Nearest("-1e-310")), -1e-310);
}

QTEST_GUILESS_MAIN(ExtendedTest)
#include "tst_extended.moc"
