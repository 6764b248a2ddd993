// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text::detail {

// A small arbitrary-precision unsigned integer, just enough for exact conversions between
// decimal text and binary floating point and for the logarithm's exact fixed-point sums: add,
// subtract, multiply (also by small factors and powers of five), shift, divide, and read bits and
// decimal digits. Little-endian 32-bit limbs, never a leading zero limb.
class BigUnsigned {
 public:
  BigUnsigned() = default;
  explicit BigUnsigned(std::uint64_t value);

  // ASCII digits '0'-'9' only.
  static BigUnsigned FromDecimalDigits(std::string_view digits);

  bool IsZero() const { return limbs_.empty(); }
  std::size_t BitLength() const;
  bool Bit(std::size_t index) const;
  // Whether any bit below position index is set.
  bool AnyBitBelow(std::size_t index) const;
  // Bits [lowest, lowest + 64) as one word; bits beyond the top read as zero.
  std::uint64_t Bits64(std::size_t lowest) const;

  void MultiplySmall(std::uint32_t factor);
  void AddSmall(std::uint32_t addend);
  void Add(const BigUnsigned& addend);
  // The subtrahend must not exceed this value.
  void Subtract(const BigUnsigned& subtrahend);
  static BigUnsigned Multiply(const BigUnsigned& a, const BigUnsigned& b);
  void MultiplyByPowerOfFive(std::size_t exponent);
  void ShiftLeft(std::size_t bits);
  // Drops the given number of low bits.
  void ShiftRight(std::size_t bits);
  // Divides in place and returns the remainder; divisor must not be zero.
  std::uint32_t DivideSmall(std::uint32_t divisor);

  // quotient = dividend / divisor, remainder = dividend % divisor; divisor must not be zero.
  static void Divide(const BigUnsigned& dividend, const BigUnsigned& divisor, BigUnsigned& quotient,
                     BigUnsigned& remainder);

  // Decimal digits without leading zeros; "0" for zero.
  std::string ToDecimalDigits() const;

  friend int Compare(const BigUnsigned& a, const BigUnsigned& b);

 private:
  void Trim();

  std::vector<std::uint32_t> limbs_;
};

}  // namespace text::detail
