// SPDX-License-Identifier: MIT
#include "shared/text/soft_extended.h"

#include <cstring>
#include <utility>

#include "shared/text/detail/wide_integer.h"

namespace text {

namespace {

using detail::Uint128;

constexpr int kBias = SoftExtended::kExponentBias;
constexpr int kLeastNormalExponent = 1 - kBias;  // -16382
constexpr int kGreatestExponent = kBias;         // 16383
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

// A finite nonzero value as significand * 2^(exponent - 63), the significand normalised (top bit
// set); subnormals get exponents below the least normal one.
struct Unpacked {
  bool negative;
  int exponent;
  std::uint64_t significand;
};

// A finite nonzero value only: its significand has a bit to normalise on.
Unpacked Unpack(SoftExtended value) {
  const int zeros = detail::LeadingZeros(Uint128{0, value.significand()}) - 64;
  const int exponent = (value.biasedExponent() == 0 ? 1 : value.biasedExponent()) - kBias;
  return {value.negative(), exponent - zeros, value.significand() << zeros};
}

// A pseudo-denormal as the hardware writes its value: with the least normal exponent.
SoftExtended Canonical(SoftExtended value) {
  if (value.biasedExponent() == 0 && (value.significand() & kIntegerBit) != 0) {
    return SoftExtended::FromFields(value.negative(), 1, value.significand());
  }
  return value;
}

SoftExtended Infinity(bool negative) {
  return SoftExtended::FromFields(negative, SoftExtended::kSpecialExponent, kIntegerBit);
}

SoftExtended NaN() {
  // The x87's default NaN: negative, quiet.
  return SoftExtended::FromFields(true, SoftExtended::kSpecialExponent, 0xc000000000000000u);
}

SoftExtended Zero(bool negative) {
  return SoftExtended::FromFields(negative, 0, 0);
}

// Shifts right, folding every bit shifted out into the lowest bit (the sticky bit).
Uint128 ShiftRightSticky(Uint128 value, int bits) {
  if (bits <= 0) return value;
  if (bits >= 128) return {0, (value.high | value.low) != 0 ? 1u : 0u};
  const Uint128 kept = detail::ShiftRight(value, bits);
  const bool lost = !(detail::ShiftLeft(kept, bits) == value);
  return {kept.high, kept.low | (lost ? 1u : 0u)};
}

// Rounds magnitude * 2^(exponent - 127), magnitude normalised (bit 127 set), to the format,
// with gradual underflow and an infinity on overflow.
SoftExtended RoundAndPack(bool negative, int exponent, Uint128 magnitude) {
  const int subnormalShift = exponent < kLeastNormalExponent ? kLeastNormalExponent - exponent : 0;
  const Uint128 shifted = ShiftRightSticky(magnitude, subnormalShift);
  std::uint64_t significand = shifted.high;
  const bool roundBit = (shifted.low >> 63) != 0;
  const bool sticky = (shifted.low << 1) != 0;
  if (roundBit && (sticky || (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {  // carried out of the top bit
      significand = kIntegerBit;
      ++exponent;
    }
  }
  if (subnormalShift > 0) {
    // The least normal exponent; a carry into the integer bit makes it the least normal value.
    return SoftExtended::FromFields(negative, (significand & kIntegerBit) != 0 ? 1 : 0,
                                    significand);
  }
  if (exponent > kGreatestExponent) return Infinity(negative);
  return SoftExtended::FromFields(negative, exponent + kBias, significand);
}

SoftExtended Normalise(bool negative, int exponent, Uint128 magnitude) {
  if (magnitude == Uint128{}) return Zero(negative);
  const int zeros = detail::LeadingZeros(magnitude);
  return RoundAndPack(negative, exponent - zeros, detail::ShiftLeft(magnitude, zeros));
}

bool MagnitudeBelow(const Unpacked& a, const Unpacked& b) {
  return a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand);
}

SoftExtended AddSigned(SoftExtended a, SoftExtended b) {
  if (!a.IsFinite() || !b.IsFinite()) {
    if (a.IsNaN() || b.IsNaN()) return NaN();
    if (!a.IsFinite() && !b.IsFinite() && a.negative() != b.negative()) return NaN();
    return a.IsFinite() ? b : a;
  }
  if (a.IsZero() && b.IsZero()) return Zero(a.negative() && b.negative());
  if (b.IsZero()) return Canonical(a);
  if (a.IsZero()) return Canonical(b);
  Unpacked large = Unpack(a);
  Unpacked small = Unpack(b);
  if (MagnitudeBelow(large, small)) std::swap(large, small);
  // The larger operand with its top bit at 126, so that a sum cannot leave 128 bits; the
  // smaller one aligned below it, every bit shifted out kept as a sticky bit far below the
  // rounding position.
  const Uint128 larger = detail::ShiftLeft(Uint128{0, large.significand}, 63);
  const Uint128 smaller = ShiftRightSticky(detail::ShiftLeft(Uint128{0, small.significand}, 63),
                                           large.exponent - small.exponent);
  if (large.negative == small.negative) {
    return Normalise(large.negative, large.exponent + 1, detail::Add(larger, smaller));
  }
  const Uint128 difference = detail::Subtract(larger, smaller);
  if (difference.high == 0 && difference.low == 0) return Zero(false);
  return Normalise(large.negative, large.exponent + 1, difference);
}

}  // namespace

SoftExtended::SoftExtended(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  negative_ = (bits >> 63) != 0;
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0x7ff) {
    biasedExponent_ = kSpecialExponent;
    significand_ = kIntegerBit | (fraction << 11);
    return;
  }
  if (biased == 0) {
    if (fraction == 0) return;
    // A double subnormal is a normal extended value.
    int exponent = -1022;
    std::uint64_t significand = fraction << 11;
    while ((significand & kIntegerBit) == 0) {
      significand <<= 1;
      --exponent;
    }
    significand_ = significand;
    biasedExponent_ = static_cast<std::uint16_t>(exponent + kBias);
    return;
  }
  significand_ = kIntegerBit | (fraction << 11);
  biasedExponent_ = static_cast<std::uint16_t>(biased - 1023 + kBias);
}

#if LDBL_MANT_DIG == 64
SoftExtended::SoftExtended(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  std::memcpy(&significand_, bytes, sizeof significand_);
  const unsigned signAndExponent = bytes[8] | (unsigned{bytes[9]} << 8);
  biasedExponent_ = static_cast<std::uint16_t>(signAndExponent & 0x7fff);
  negative_ = (signAndExponent & 0x8000) != 0;
}

SoftExtended::operator long double() const {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand_, sizeof significand_);
  const unsigned signAndExponent = biasedExponent_ | (negative_ ? 0x8000u : 0u);
  bytes[8] = static_cast<unsigned char>(signAndExponent & 0xff);
  bytes[9] = static_cast<unsigned char>(signAndExponent >> 8);
  long double value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}
#endif

SoftExtended SoftAdd(SoftExtended a, SoftExtended b) {
  return AddSigned(a, b);
}

SoftExtended SoftSubtract(SoftExtended a, SoftExtended b) {
  return AddSigned(a, -b);
}

SoftExtended SoftMultiply(SoftExtended a, SoftExtended b) {
  const bool negative = a.negative() != b.negative();
  if (a.IsNaN() || b.IsNaN()) return NaN();
  if (!a.IsFinite() || !b.IsFinite()) {
    if (a.IsZero() || b.IsZero()) return NaN();
    return Infinity(negative);
  }
  if (a.IsZero() || b.IsZero()) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // The product of two normalised significands has its top bit at 126 or 127.
  return Normalise(negative, x.exponent + y.exponent + 1,
                   detail::MultiplyWide(x.significand, y.significand));
}

SoftExtended SoftDivide(SoftExtended a, SoftExtended b) {
  const bool negative = a.negative() != b.negative();
  if (a.IsNaN() || b.IsNaN()) return NaN();
  if (!a.IsFinite()) return b.IsFinite() ? Infinity(negative) : NaN();
  if (!b.IsFinite()) return Zero(negative);
  if (b.IsZero()) return a.IsZero() ? NaN() : Infinity(negative);
  if (a.IsZero()) return Zero(negative);
  const Unpacked x = Unpack(a);
  const Unpacked y = Unpack(b);
  // 128 quotient bits in two steps, each with a dividend whose upper half is below the
  // divisor; the last remainder is the sticky bit.
  Uint128 dividend{x.significand, 0};
  int exponent = x.exponent - y.exponent - 1;
  if (x.significand >= y.significand) {
    dividend = {x.significand >> 1, x.significand << 63};
    exponent = x.exponent - y.exponent;
  }
  std::uint64_t remainder = 0;
  const std::uint64_t high = detail::DivideWide(dividend, y.significand, remainder);
  const std::uint64_t low = detail::DivideWide({remainder, 0}, y.significand, remainder);
  return RoundAndPack(negative, exponent, {high, low | (remainder != 0 ? 1u : 0u)});
}

double SoftToDouble(SoftExtended value) {
  std::uint64_t bits = value.negative() ? kIntegerBit : 0;
  if (!value.IsFinite()) {
    bits |= std::uint64_t{0x7ff} << 52;
    if (value.biasedExponent() != SoftExtended::kSpecialExponent ||
        (value.significand() & kIntegerBit) == 0) {
      bits = 0xfff8000000000000u;  // an invalid operand: the default NaN
    } else if (value.IsNaN()) {
      bits |= (std::uint64_t{1} << 51) | ((value.significand() << 1) >> 12);  // quiet, payload
    }
  } else if (!value.IsZero()) {
    const Unpacked x = Unpack(value);
    int exponent = x.exponent;
    // 53 bits kept; fewer below the least normal double exponent.
    const int shift = 11 + (exponent < -1022 ? -1022 - exponent : 0);
    std::uint64_t kept = 0;
    bool roundBit = false;
    bool sticky = false;
    if (shift < 64) {
      kept = x.significand >> shift;
      roundBit = ((x.significand >> (shift - 1)) & 1) != 0;
      sticky = (x.significand & ((std::uint64_t{1} << (shift - 1)) - 1)) != 0;
    } else if (shift == 64) {
      roundBit = true;  // the integer bit
      sticky = (x.significand << 1) != 0;
    } else {
      sticky = true;
    }
    if (roundBit && (sticky || (kept & 1) != 0)) ++kept;
    const std::uint64_t hiddenBit = std::uint64_t{1} << 52;
    if (exponent < -1022) {
      // A carry into the hidden bit makes the least normal double: biased exponent 1.
      bits |= kept;
    } else {
      if (kept == (hiddenBit << 1)) {
        kept = hiddenBit;
        ++exponent;
      }
      if (exponent > 1023) {
        bits |= std::uint64_t{0x7ff} << 52;
      } else {
        bits |= (static_cast<std::uint64_t>(exponent + 1023) << 52) | (kept & (hiddenBit - 1));
      }
    }
  }
  double result = 0;
  std::memcpy(&result, &bits, sizeof result);
  return result;
}

int SoftCompare(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return 2;
  if (a.IsZero() && b.IsZero()) return 0;
  a = Canonical(a);
  b = Canonical(b);
  if (a.negative() != b.negative()) return a.negative() ? -1 : 1;
  // Same sign: the fields order the magnitudes (subnormals have exponent 0 and no integer bit).
  int order = 0;
  if (a.biasedExponent() != b.biasedExponent()) {
    order = a.biasedExponent() < b.biasedExponent() ? -1 : 1;
  } else if (a.significand() != b.significand()) {
    order = a.significand() < b.significand() ? -1 : 1;
  }
  return a.negative() ? -order : order;
}

}  // namespace text
