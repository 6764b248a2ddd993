#include "shared/text/extended.h"

#include <cfloat>
#include <cmath>

#include "shared/text/text_errors.h"

namespace text {

// Every check looks at operands and results explicitly: FPU exception flags and traps are not
// reliable here, since the compiler may move or merge floating-point operations around them.

namespace {

using Kind = ArithmeticError::Kind;

void RequireFinite(Extended value) {
  if (!std::isfinite(value)) {
    throw ArithmeticError(Kind::InvalidOperation);
  }
}

// A non-finite result from finite operands can only be an overflow.
Extended CheckedResult(Extended result) {
  if (std::isnan(result)) {
    throw ArithmeticError(Kind::InvalidOperation);
  }
  if (std::isinf(result)) {
    throw ArithmeticError(Kind::Overflow);
  }
  return result;
}

}  // namespace

Extended Add(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  return CheckedResult(a + b);
}

Extended Subtract(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  return CheckedResult(a - b);
}

Extended Multiply(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  return CheckedResult(a * b);
}

Extended Divide(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  if (b == 0) {
    throw ArithmeticError(a == 0 ? Kind::InvalidOperation : Kind::DivisionByZero);
  }
  return CheckedResult(a / b);
}

Extended NaturalLog(Extended x) {
  RequireFinite(x);
  if (x == 0) {
    throw ArithmeticError(Kind::DivisionByZero);
  }
  if (x < 0) {
    throw ArithmeticError(Kind::InvalidOperation);
  }
  return CheckedResult(std::log(x));
}

double StoreDouble(Extended x) {
  RequireFinite(x);
  // Rounds to nearest; only a magnitude that rounds past the largest double becomes infinite.
  const double stored = static_cast<double>(x);
  if (std::isinf(stored)) {
    throw ArithmeticError(Kind::Overflow);
  }
  return stored;
}

}  // namespace text
