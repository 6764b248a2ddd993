// SPDX-License-Identifier: MIT
#include "shared/text/extended.h"

#include <cmath>

#include "shared/text/detail/natural_log.h"
#include "shared/text/text_errors.h"

namespace text {

// Every check looks at operands and results explicitly: FPU exception flags and traps are not
// reliable here, since the compiler may move or merge floating-point operations around them.

namespace {

using Kind = ArithmeticError::Kind;

#ifdef TEXT_HARDWARE_EXTENDED
bool IsNaN(Extended x) {
  return std::isnan(x);
}
Extended RawAdd(Extended a, Extended b) {
  return a + b;
}
Extended RawSubtract(Extended a, Extended b) {
  return a - b;
}
Extended RawMultiply(Extended a, Extended b) {
  return a * b;
}
Extended RawDivide(Extended a, Extended b) {
  return a / b;
}
double RawToDouble(Extended x) {
  return static_cast<double>(x);
}
#else
bool IsNaN(Extended x) {
  return x.IsNaN();
}
Extended RawAdd(Extended a, Extended b) {
  return SoftAdd(a, b);
}
Extended RawSubtract(Extended a, Extended b) {
  return SoftSubtract(a, b);
}
Extended RawMultiply(Extended a, Extended b) {
  return SoftMultiply(a, b);
}
Extended RawDivide(Extended a, Extended b) {
  return SoftDivide(a, b);
}
double RawToDouble(Extended x) {
  return SoftToDouble(x);
}
#endif

void RequireFinite(Extended value) {
  if (!IsFinite(value)) {
    throw ArithmeticError(Kind::InvalidOperation);
  }
}

// A non-finite result from finite operands can only be an overflow.
Extended CheckedResult(Extended result) {
  if (IsNaN(result)) {
    throw ArithmeticError(Kind::InvalidOperation);
  }
  if (!IsFinite(result)) {
    throw ArithmeticError(Kind::Overflow);
  }
  return result;
}

bool IsZero(Extended x) {
  return x == Extended(0);
}

}  // namespace

Extended Add(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  return CheckedResult(RawAdd(a, b));
}

Extended Subtract(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  return CheckedResult(RawSubtract(a, b));
}

Extended Multiply(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  return CheckedResult(RawMultiply(a, b));
}

Extended Divide(Extended a, Extended b) {
  RequireFinite(a);
  RequireFinite(b);
  if (IsZero(b)) {
    throw ArithmeticError(IsZero(a) ? Kind::InvalidOperation : Kind::DivisionByZero);
  }
  return CheckedResult(RawDivide(a, b));
}

Extended NaturalLog(Extended x) {
  RequireFinite(x);
  if (IsZero(x)) {
    throw ArithmeticError(Kind::DivisionByZero);
  }
  if (IsNegative(x)) {
    throw ArithmeticError(Kind::InvalidOperation);
  }
  return detail::CorrectlyRoundedLog(x);
}

double StoreDouble(Extended x) {
  RequireFinite(x);
  // Rounds to nearest; only a magnitude that rounds past the largest double becomes infinite.
  const double stored = RawToDouble(x);
  if (std::isinf(stored)) {
    throw ArithmeticError(Kind::Overflow);
  }
  return stored;
}

}  // namespace text
