// SPDX-License-Identifier: MIT
#pragma once

#include "shared/text/extended.h"
#include "shared/text/soft_extended.h"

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

}  // namespace extended_operations
