// SPDX-License-Identifier: MIT
#include "shared/text/text_errors.h"

namespace text {

namespace {

const char* ArithmeticMessage(ArithmeticError::Kind kind) {
  switch (kind) {
    case ArithmeticError::Kind::DivisionByZero:
      return "Floating point division by zero";
    case ArithmeticError::Kind::Overflow:
      return "Floating point overflow";
    case ArithmeticError::Kind::InvalidOperation:
      break;
  }
  return "Invalid floating point operation";
}

}  // namespace

ArithmeticError::ArithmeticError(Kind kind)
    : std::runtime_error(ArithmeticMessage(kind)), kind_(kind) {}

}  // namespace text
