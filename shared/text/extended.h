// SPDX-License-Identifier: MIT
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "shared/text/soft_extended.h"

namespace text {

// Extended precision: the x87 80-bit format, a 64-bit significand, rounding to nearest. It is
// the hardware's long double where that is the format (x86-64 with GCC or Clang), and the same
// format in software elsewhere, or everywhere when built with SUITE_SOFT_EXTENDED. Both give
// the same bits for every operation below.
#if LDBL_MANT_DIG == 64 && !defined(TEXT_SOFT_EXTENDED)
#define TEXT_HARDWARE_EXTENDED 1
using Extended = long double;
#else
using Extended = SoftExtended;
#endif

// Arithmetic that raises ArithmeticError at once on division by zero, overflow and invalid
// operations; underflow and inexact results raise nothing. Operands are finite, so no
// infinite or undefined value ever leaves these functions.
Extended Add(Extended a, Extended b);
Extended Subtract(Extended a, Extended b);
Extended Multiply(Extended a, Extended b);
Extended Divide(Extended a, Extended b);
// Correctly rounded (to nearest), the same bits on every platform; x <= 0 raises.
Extended NaturalLog(Extended x);

// Stores a value into a 64-bit double (round to nearest); beyond the double range raises Overflow.
double StoreDouble(Extended x);

#ifdef TEXT_HARDWARE_EXTENDED
inline bool IsFinite(Extended x) {
  return std::isfinite(x);
}
inline bool IsNegative(Extended x) {
  return std::signbit(x);
}
inline Extended Magnitude(Extended x) {
  return std::fabs(x);
}
// digits * 10^-scale, correctly rounded, for constants: 0 <= scale <= 18.
constexpr Extended ExtendedDecimal(std::uint64_t digits, int scale) {
  Extended power = 1;
  for (int i = 0; i < scale; ++i) power *= 10;  // exact up to 10^27
  return static_cast<Extended>(digits) / power;
}
#else
inline bool IsFinite(Extended x) {
  return x.IsFinite();
}
inline bool IsNegative(Extended x) {
  return x.negative();
}
inline Extended Magnitude(Extended x) {
  return x.negative() ? -x : x;
}
constexpr Extended ExtendedDecimal(std::uint64_t digits, int scale) {
  return SoftExtended::FromDecimal(digits, scale);
}
#endif

}  // namespace text
