// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "shared/text/extended.h"

namespace text::detail {

// The natural logarithm of a finite positive value, correctly rounded to nearest in extended
// precision, so that every platform gives the same bits.
Extended CorrectlyRoundedLog(Extended x);

// The same for significand * 2^(exponent - 63).
SoftExtended CorrectlyRoundedLogBits(std::uint64_t significand, int exponent);

// The fractional bits the exact path starts with: enough for the logarithms nearest zero (about
// 2^-64) and the error bound, so that only values very near a rounding boundary need more.
constexpr std::size_t kFirstExactPrecision = 192;

// The exact path alone, starting with the given fractional bits and doubling them until the
// rounding is settled; for the tests.
SoftExtended ExactLogBits(std::uint64_t significand, int exponent,
                          std::size_t firstPrecision = kFirstExactPrecision);

// The fast path's value v' = high + low of ln x, and the bound it is rounded with: ln x lies
// within half of it from v' (the proof is in natural_log.cpp), and when v' -+ bound round to one
// extended value, that is the result. For the tests, which check the bound; x != 1.
struct FastLogValue {
  double high;
  double low;
  double bound;
};
FastLogValue FastLogBeforeRounding(std::uint64_t significand, int exponent);

}  // namespace text::detail
