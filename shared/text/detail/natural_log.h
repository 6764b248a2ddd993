// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "shared/text/extended.h"

namespace text::detail {

// The natural logarithm of a finite positive value, correctly rounded to nearest in extended
// precision, so that every platform gives the same bits.
Extended CorrectlyRoundedLog(Extended x);

// The same for significand * 2^(exponent - 63), and MPFR's result alone, for the tests.
SoftExtended CorrectlyRoundedLogBits(std::uint64_t significand, int exponent);
SoftExtended MpfrLogBits(std::uint64_t significand, int exponent);

}  // namespace text::detail
