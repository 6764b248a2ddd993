// SPDX-License-Identifier: MIT
#pragma once

// Extended values for tests, written the same way on every processor. The compiler's long
// double is another format on most of them (128 bits on ARM64), so no test value goes through
// it: decimal texts are rounded by MPFR, which is independent of the reader under test, and
// other values are built from their exact binary fields.
#include <gmp.h>
#include <mpfr.h>

#include <QString>
#include <QtTest>
#include <cstdint>
#include <cstdlib>

#include "shared/text/detail/extended_bits.h"
#include "shared/text/extended.h"
#include "shared/text/soft_extended.h"

namespace extended_values {

// MPFR's exponent range set to the extended format's while it lives: values below 2^16384, the
// least subnormal 2^-16445 = 0.5 * 2^-16444. Rounding and subnormals then match the format.
class ExtendedExponentRange {
 public:
  ExtendedExponentRange() : savedMin_(mpfr_get_emin()), savedMax_(mpfr_get_emax()) {
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
  }
  ~ExtendedExponentRange() {
    mpfr_set_emin(savedMin_);
    mpfr_set_emax(savedMax_);
  }
  ExtendedExponentRange(const ExtendedExponentRange&) = delete;
  ExtendedExponentRange& operator=(const ExtendedExponentRange&) = delete;

 private:
  mpfr_exp_t savedMin_;
  mpfr_exp_t savedMax_;
};

// significand * 2^unitExponent with its sign; the value must be exactly representable.
inline text::Extended Exact(std::uint64_t significand, int unitExponent, bool negative = false) {
  return text::detail::MakeExtended(negative, significand, unitExponent);
}

// The special values and the edges of the range, from their fields. Where the hardware has the
// format, the software value converts to it bit for bit.
inline text::Extended Infinity(bool negative = false) {
  return text::Extended(text::SoftExtended::FromFields(
      negative, text::SoftExtended::kSpecialExponent, std::uint64_t{1} << 63));
}
inline text::Extended QuietNaN() {
  return text::Extended(text::SoftExtended::FromFields(false, text::SoftExtended::kSpecialExponent,
                                                       std::uint64_t{3} << 62));
}
inline text::Extended Largest() {
  return Exact(~std::uint64_t{0}, 16383 - 63);
}
inline text::Extended LeastNormal() {
  return Exact(std::uint64_t{1} << 63, -16382 - 63);
}
inline text::Extended LeastSubnormal() {
  return Exact(1, -16445);
}

// An MPFR value of precision 64, rounded while an ExtendedExponentRange was active, as the
// extended value it is.
inline text::Extended FromMpfr(const mpfr_t x) {
  const bool negative = mpfr_signbit(x) != 0;
  if (mpfr_inf_p(x)) return Infinity(negative);
  if (mpfr_nan_p(x)) return QuietNaN();
  if (mpfr_zero_p(x)) return Exact(0, 0, negative);
  mpz_t significand;
  mpz_init(significand);
  const mpfr_exp_t unitExponent = mpfr_get_z_2exp(significand, x);
  const std::uint64_t magnitude = mpz_getlimbn(significand, 0);  // below 2^64 at precision 64
  mpz_clear(significand);
  return Exact(magnitude, static_cast<int>(unitExponent), negative);
}

// Sets x (precision 64 or more) to a finite extended value exactly.
inline void SetMpfr(mpfr_t x, text::Extended value) {
  const text::detail::ExtendedBits bits = text::detail::SplitExtended(value);
  mpfr_set_ui_2exp(x, bits.significand, bits.exponent - 63, MPFR_RNDN);
  if (bits.negative) mpfr_neg(x, x, MPFR_RNDN);
}

// The extended value nearest to a decimal text ("0.1", "-2.5e300", "-0"), ties to even, with
// subnormals and an overflow to infinity as the format has them.
inline text::Extended Nearest(const char* decimal) {
  const ExtendedExponentRange range;
  mpfr_t x;
  mpfr_init2(x, 64);
  char* end = nullptr;
  int inexact = mpfr_strtofr(x, decimal, &end, 10, MPFR_RNDN);
  if (end == decimal || *end != '\0') std::abort();  // a typing error in the test itself
  inexact = mpfr_check_range(x, inexact, MPFR_RNDN);
  mpfr_subnormalize(x, inexact, MPFR_RNDN);
  const text::Extended value = FromMpfr(x);
  mpfr_clear(x);
  return value;
}

// The neighbours of a normal nonzero value, one step away from zero (the largest steps to
// infinity) and one toward it (normal values only).
inline text::Extended StepAwayFromZero(text::Extended value) {
  const text::detail::ExtendedBits bits = text::detail::SplitExtended(value);
  if (bits.significand != ~std::uint64_t{0}) {
    return Exact(bits.significand + 1, bits.exponent - 63, bits.negative);
  }
  if (bits.exponent == 16383) return Infinity(bits.negative);
  return Exact(std::uint64_t{1} << 63, bits.exponent - 62, bits.negative);
}
inline text::Extended StepTowardZero(text::Extended value) {
  const text::detail::ExtendedBits bits = text::detail::SplitExtended(value);
  if (bits.significand != std::uint64_t{1} << 63) {
    return Exact(bits.significand - 1, bits.exponent - 63, bits.negative);
  }
  return Exact(~std::uint64_t{0}, bits.exponent - 64, bits.negative);
}

// 21 significant digits, enough to tell any two extended values apart.
inline QString Show(text::Extended value) {
  if (!text::IsFinite(value)) {
    if (!(value == value)) return "nan";
    return text::IsNegative(value) ? "-inf" : "inf";
  }
  mpfr_t x;
  mpfr_init2(x, 64);
  SetMpfr(x, value);
  char* raw = nullptr;
  mpfr_asprintf(&raw, "%.21Rg", x);
  const QString shown = QString::fromLatin1(raw);
  mpfr_free_str(raw);
  mpfr_clear(x);
  return shown;
}

}  // namespace extended_values

// QCOMPARE's message for the software type (the hardware's long double has one of its own).
namespace text {
inline char* toString(const SoftExtended& value) {
  return qstrdup(extended_values::Show(value).toLatin1().constData());
}
}  // namespace text
