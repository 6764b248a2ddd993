#pragma once

namespace text {

// Extended precision: the x87 80-bit format, a 64-bit significand, rounding to nearest.
using Extended = long double;

// Arithmetic that raises ArithmeticError at once on division by zero, overflow and invalid
// operations; underflow and inexact results raise nothing. Operands are finite, so no
// infinite or undefined value ever leaves these functions.
Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended Multiply(Extended a, Extended b);
Extended Divide(Extended a, Extended b);
Extended NaturalLog(Extended x);  // x <= 0 raises

// Stores a value into a 64-bit double (round to nearest); beyond the double range raises Overflow.
double StoreDouble(Extended x);

}  // namespace text
