// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

namespace text {

// A text that is not a valid number or time. The message names the text.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Division by zero, overflow beyond the extended range, or an invalid operation.
class ArithmeticError : public std::runtime_error {
 public:
  enum class Kind { DivisionByZero, Overflow, InvalidOperation };
  explicit ArithmeticError(Kind kind);
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace text
