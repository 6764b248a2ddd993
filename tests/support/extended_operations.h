// SPDX-License-Identifier: MIT
#pragma once

#include "shared/text/extended.h"
#include "shared/text/soft_extended.h"
#include "shared/text/text_errors.h"

#include <cmath>

// The four operations, each on the x87 hardware's long double, on the software type and through
// the checked functions, for the tests and fuzz targets that compare them bit for bit.
namespace extended_operations {

enum class Operation { Add, Subtract, Multiply, Divide };

// Kept out of line, so that the compiler cannot fold or reorder the hardware operation.
__attribute__((noinline)) inline long double HardwareOperation(Operation operation, long double a,
                                                               long double b) {
  switch (operation) {
    case Operation::Add:
      return a + b;
    case Operation::Subtract:
      return a - b;
    case Operation::Multiply:
      return a * b;
    case Operation::Divide:
      break;
  }
  return a / b;
}

inline text::SoftExtended SoftOperation(Operation operation, text::SoftExtended a,
                                        text::SoftExtended b) {
  switch (operation) {
    case Operation::Add:
      return text::SoftAdd(a, b);
    case Operation::Subtract:
      return text::SoftSubtract(a, b);
    case Operation::Multiply:
      return text::SoftMultiply(a, b);
    case Operation::Divide:
      break;
  }
  return text::SoftDivide(a, b);
}

// The checked functions of the build, whichever type it uses; they raise ArithmeticError.
inline text::Extended CheckedOperation(Operation operation, text::Extended a, text::Extended b) {
  switch (operation) {
    case Operation::Add:
      return text::Add(a, b);
    case Operation::Subtract:
      return text::Subtract(a, b);
    case Operation::Multiply:
      return text::Multiply(a, b);
    case Operation::Divide:
      break;
  }
  return text::Divide(a, b);
}

// What a checked function gives: a value, or the kind of error it raises.
enum class Outcome { Value, DivisionByZero, Overflow, InvalidOperation };

template <typename Call>
Outcome CheckedOutcome(Call call, text::Extended& result) {
  try {
    result = call();
    return Outcome::Value;
  } catch (const text::ArithmeticError& error) {
    switch (error.kind()) {
      case text::ArithmeticError::Kind::DivisionByZero:
        return Outcome::DivisionByZero;
      case text::ArithmeticError::Kind::Overflow:
        return Outcome::Overflow;
      case text::ArithmeticError::Kind::InvalidOperation:
        break;
    }
    return Outcome::InvalidOperation;
  }
}

// The checked functions' rules, applied to the hardware's operands and raw result: operands
// must be finite (an encoding the hardware refuses is not), x/0 and 0/0 are errors of their own,
// a NaN result is an invalid operation and an infinite one an overflow.
inline Outcome ExpectedOutcome(Operation operation, long double a, long double b, long double raw) {
  if (!std::isfinite(a) || !std::isfinite(b)) return Outcome::InvalidOperation;
  if (operation == Operation::Divide && b == 0) {
    return a == 0 ? Outcome::InvalidOperation : Outcome::DivisionByZero;
  }
  if (std::isnan(raw)) return Outcome::InvalidOperation;
  if (std::isinf(raw)) return Outcome::Overflow;
  return Outcome::Value;
}

}  // namespace extended_operations
