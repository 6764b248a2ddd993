// SPDX-License-Identifier: MIT
#pragma once

// The natural logarithm by MPFR, correctly rounded to extended precision: the independent
// reference that the suite's own logarithm is checked against. Plain C++, for the tests and the
// fuzz targets alike.
#include <cstdint>
// mpfr.h declares its intmax_t functions only after <cstdint>.
#include <gmp.h>
#include <mpfr.h>

#include "shared/text/detail/extended_bits.h"
#include "shared/text/soft_extended.h"

namespace mpfr_reference {

// An MPFR number, of extended precision unless told otherwise, released on every path out.
class Mpfr {
 public:
  explicit Mpfr(mpfr_prec_t precision = 64) { mpfr_init2(value_, precision); }
  ~Mpfr() { mpfr_clear(value_); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

// ln(significand * 2^(exponent - 63)) for a finite positive value; the significand need not be
// normalised (subnormals).
inline text::SoftExtended LogBits(std::uint64_t significand, int exponent) {
  Mpfr argument;
  Mpfr result;
  // Exact: 64 bits into 64 bits, then a power of two.
  mpfr_set_uj(argument.get(), significand, MPFR_RNDN);
  mpfr_mul_2si(argument.get(), argument.get(), exponent - 63, MPFR_RNDN);
  mpfr_log(result.get(), argument.get(), MPFR_RNDN);
  if (mpfr_zero_p(result.get())) {
    return text::SoftExtended();
  }
  // |ln x| lies between 2^-64 and 2^14 for every finite extended x other than 1, so the result
  // is a normal extended value; scaled to a 64-bit integer it reads out exactly.
  const mpfr_exp_t resultExponent = mpfr_get_exp(result.get());  // result = 0.1xxx * 2^exponent
  const bool negative = mpfr_sgn(result.get()) < 0;
  mpfr_abs(result.get(), result.get(), MPFR_RNDN);
  mpfr_mul_2si(result.get(), result.get(), 64 - resultExponent, MPFR_RNDN);
  const std::uint64_t resultSignificand = mpfr_get_uj(result.get(), MPFR_RNDN);
  return text::detail::MakeSoftExtended(negative, resultSignificand,
                                        static_cast<int>(resultExponent) - 64);
}

}  // namespace mpfr_reference
