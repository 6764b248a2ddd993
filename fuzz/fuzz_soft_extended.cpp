// SPDX-License-Identifier: MIT
// The software extended type against the x87 hardware, operands chosen by coverage: add,
// subtract, multiply, divide, the conversions from and to double and from integers and decimal
// constants, comparison, the decimal reader and writer, and the logarithm. Results must have
// the same bits (a NaN is any NaN: no result shows its payload), and the checked functions of
// the build's extended type must raise the same errors the hardware's raw result stands for.
// Built only where long double is the x87 format; run on both paths, the checked functions,
// the reader, the writer and the logarithm are those of the hardware type on one and of the
// software type on the other.
//
// Input, raw bytes (missing ones read as zero): two operands of 11 bytes each, a shape byte,
// the 16-bit sign and exponent, the 64-bit significand (little-endian); then a double's 8 bytes,
// an integer's 8 bytes, a byte for the decimal scale, 2 bytes of decimal exponent, and the
// rest as decimal digits (each byte modulo 10).
// SOFT_EXTENDED_GROUP=add|multiply|convert|text limits a run to one group of operations.

#include <gmp.h>
#include <mpfr.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "shared/text/detail/decimal_to_extended.h"
#include "shared/text/detail/extended_to_decimal.h"
#include "shared/text/detail/natural_log.h"
#include "shared/text/extended.h"
#include "shared/text/soft_extended.h"
#include "shared/text/text_errors.h"
#include "tests/support/extended_operations.h"
#include "tests/support/mpfr_reference.h"

static_assert(LDBL_MANT_DIG == 64, "the hardware side of this target is the x87 format");

namespace {

using text::SoftExtended;

constexpr int kBias = SoftExtended::kExponentBias;
constexpr int kSpecial = SoftExtended::kSpecialExponent;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // The next `count` bytes (at most 8) as a little-endian number.
  std::uint64_t Take(int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
      const std::uint64_t byte = pos_ < size_ ? data_[pos_] : 0;
      ++pos_;
      value |= byte << (8 * i);
    }
    return value;
  }
  void Skip(std::size_t count) { pos_ += count; }
  bool AtEnd() const { return pos_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

SoftExtended Canonical(bool negative, int biased, std::uint64_t significand) {
  if (biased == 0) return SoftExtended::FromFields(negative, 0, significand & ~kIntegerBit);
  return SoftExtended::FromFields(negative, biased, significand | kIntegerBit);
}

int Clamp(int biased) {
  return biased < 0 ? 0 : biased > kSpecial - 1 ? kSpecial - 1 : biased;
}

// The values no arithmetic reaches by chance: the specials, every encoding the x87 unit does
// not make itself, and the ends of the range.
SoftExtended Special(bool negative, unsigned pick) {
  static constexpr struct {
    int biased;
    std::uint64_t significand;
  } kSpecials[] = {
      {0, 0},                              // zero
      {kSpecial, kIntegerBit},             // infinity
      {kSpecial, std::uint64_t{3} << 62},  // quiet NaN
      {kSpecial, kIntegerBit | 1},         // signalling NaN
      {kSpecial, 0},                       // pseudo-infinity
      {kSpecial, 1},                       // pseudo-NaN
      {kBias, std::uint64_t{1} << 62},     // unnormal
      {kBias, 0},                          // pseudo-zero
      {1, 0},                              // pseudo-zero at the least exponent
      {0, kIntegerBit},                    // pseudo-denormal
      {0, ~std::uint64_t{0}},              // pseudo-denormal, all ones
      {kSpecial - 1, ~std::uint64_t{0}},   // largest
      {1, kIntegerBit},                    // least normal
      {0, 1},                              // least subnormal
      {0, kIntegerBit - 1},                // largest subnormal
      {kBias, kIntegerBit},                // one
  };
  const auto& special = kSpecials[pick % (sizeof kSpecials / sizeof kSpecials[0])];
  return SoftExtended::FromFields(negative, special.biased, special.significand);
}

// One operand; `first` is the other operand when this is the second one, so that the shapes
// can aim at ties, cancellation and the borders of a product's or quotient's range.
SoftExtended Operand(Bytes& bytes, const SoftExtended* first) {
  const unsigned shape = static_cast<unsigned>(bytes.Take(1));
  const unsigned field = static_cast<unsigned>(bytes.Take(2));
  const std::uint64_t significand = bytes.Take(8);
  const bool negative = (field & 0x8000) != 0;
  const int exponent = static_cast<int>(field & 0x7fff);
  const int other = first != nullptr ? first->biasedExponent() : kBias;
  const int offset = static_cast<int>(field % 140) - 70;
  switch (shape % 10) {
    case 0:  // any encoding at all
      return SoftExtended::FromFields(negative, exponent, significand);
    case 1:
      return Canonical(negative, exponent, significand);
    case 2:  // subnormals and the least normal values
      return Canonical(negative, static_cast<int>(field % 4), significand);
    case 3:  // the largest values
      return Canonical(negative, kSpecial - 1 - static_cast<int>(field % 4), significand);
    case 4: {  // few significant bits, near one or the other operand: exact results and ties
      const int kept = 1 + static_cast<int>((field >> 8) % 64);
      return Canonical(negative, Clamp((first != nullptr ? other : kBias) + offset),
                       significand & (~std::uint64_t{0} << (64 - kept)));
    }
    case 5:
      return Special(negative, field);
    case 6:  // near the other operand: cancellation, sticky bits
      return Canonical(negative, Clamp(other + offset), significand);
    case 7:  // a product at the top or the bottom of the range
      return Canonical(negative,
                       Clamp(((field & 0x100) != 0 ? kSpecial - 1 : 1) + kBias - other +
                             static_cast<int>(field % 8) - 4),
                       significand);
    case 8:  // a quotient at the top or the bottom of the range
      return Canonical(negative,
                       Clamp(other - ((field & 0x100) != 0 ? kSpecial - 1 : 1) + kBias +
                             static_cast<int>(field % 8) - 4),
                       significand);
    default:  // the same magnitude or the same value
      return first != nullptr ? SoftExtended::FromFields(
                                    (field & 1) != 0 ? !first->negative() : first->negative(),
                                    first->biasedExponent(), first->significand())
                              : Canonical(negative, exponent, significand);
  }
}

long double Hardware(SoftExtended value) {
  return static_cast<long double>(value);
}

bool SameBits(long double hardware, SoftExtended soft) {
  const SoftExtended bits(hardware);
  if (bits.biasedExponent() == kSpecial && soft.biasedExponent() == kSpecial &&
      (bits.IsNaN() || soft.IsNaN())) {
    return bits.IsNaN() == soft.IsNaN();
  }
  return bits.significand() == soft.significand() &&
         bits.biasedExponent() == soft.biasedExponent() && bits.negative() == soft.negative();
}

std::string Describe(SoftExtended value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%c%04x:%016llx", value.negative() ? '-' : '+',
                value.biasedExponent(), static_cast<unsigned long long>(value.significand()));
  return buffer;
}

std::string DescribeDouble(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(bits));
  return buffer;
}

using extended_operations::CheckedOutcome;
using extended_operations::Outcome;
const char* const kOutcomeNames[] = {"a value", "division by zero", "overflow",
                                     "invalid operation"};

// --- add, subtract, multiply, divide ---

using extended_operations::CheckedOperation;
using extended_operations::HardwareOperation;
using extended_operations::Operation;
using extended_operations::SoftOperation;

const char* const kOperationNames[] = {"+", "-", "*", "/"};

using extended_operations::ExpectedOutcome;

void CheckOperation(Operation operation, SoftExtended a, SoftExtended b) {
  const std::string shown =
      Describe(a) + " " + kOperationNames[static_cast<int>(operation)] + " " + Describe(b);
  const long double hardware = HardwareOperation(operation, Hardware(a), Hardware(b));
  const SoftExtended soft = SoftOperation(operation, a, b);
  fuzz::Require(SameBits(hardware, soft), shown + ": hardware " + Describe(SoftExtended(hardware)) +
                                              ", software " + Describe(soft));
  text::Extended result{};
  const Outcome outcome = CheckedOutcome(
      [&] { return CheckedOperation(operation, text::Extended(a), text::Extended(b)); }, result);
  const Outcome expected = ExpectedOutcome(operation, Hardware(a), Hardware(b), hardware);
  fuzz::Require(outcome == expected, "checked " + shown + " gives " +
                                         kOutcomeNames[static_cast<int>(outcome)] + ", not " +
                                         kOutcomeNames[static_cast<int>(expected)]);
  if (outcome == Outcome::Value) {
    fuzz::Require(SameBits(hardware, SoftExtended(result)),
                  "checked " + shown + " = " + Describe(SoftExtended(result)));
  }
}

// --- conversions and comparison ---

__attribute__((noinline)) double HardwareToDouble(long double value) {
  return static_cast<double>(value);
}

void CheckToDouble(SoftExtended x) {
  const double hardware = HardwareToDouble(Hardware(x));
  const double soft = text::SoftToDouble(x);
  fuzz::Require(std::memcmp(&hardware, &soft, sizeof soft) == 0,
                "double of " + Describe(x) + ": hardware " + DescribeDouble(hardware) +
                    ", software " + DescribeDouble(soft));
  double stored = 0;
  Outcome outcome = Outcome::Value;
  try {
    stored = text::StoreDouble(text::Extended(x));
  } catch (const text::ArithmeticError& error) {
    outcome = error.kind() == text::ArithmeticError::Kind::Overflow ? Outcome::Overflow
                                                                    : Outcome::InvalidOperation;
    fuzz::Require(error.kind() != text::ArithmeticError::Kind::DivisionByZero,
                  "StoreDouble divides by zero");
  }
  const Outcome expected = !std::isfinite(Hardware(x)) ? Outcome::InvalidOperation
                           : std::isinf(hardware)      ? Outcome::Overflow
                                                       : Outcome::Value;
  fuzz::Require(outcome == expected, "StoreDouble(" + Describe(x) + ") gives " +
                                         kOutcomeNames[static_cast<int>(outcome)] + ", not " +
                                         kOutcomeNames[static_cast<int>(expected)]);
  if (outcome == Outcome::Value) {
    fuzz::Require(std::memcmp(&stored, &hardware, sizeof stored) == 0,
                  "StoreDouble(" + Describe(x) + ") = " + DescribeDouble(stored));
  }
}

__attribute__((noinline)) int HardwareOrder(long double a, long double b) {
  if (a < b) return -1;
  if (a > b) return 1;
  if (a == b) return 0;
  return 2;
}

void CheckComparison(SoftExtended a, SoftExtended b) {
  const int expected = HardwareOrder(Hardware(a), Hardware(b));
  const std::string shown = Describe(a) + " against " + Describe(b);
  fuzz::Require(text::SoftCompare(a, b) == expected, "SoftCompare " + shown + " = " +
                                                         std::to_string(text::SoftCompare(a, b)) +
                                                         ", hardware " + std::to_string(expected));
  fuzz::Require((a < b) == (expected == -1) && (a > b) == (expected == 1) &&
                    (a == b) == (expected == 0) && (a != b) == (expected != 0) &&
                    (a <= b) == (expected == -1 || expected == 0) &&
                    (a >= b) == (expected == 1 || expected == 0),
                "comparison operators disagree with the hardware: " + shown);
}

void CheckFromNumbers(Bytes& bytes) {
  const std::uint64_t doubleBits = bytes.Take(8);
  double value = 0;
  std::memcpy(&value, &doubleBits, sizeof value);
  fuzz::Require(SameBits(static_cast<long double>(value), SoftExtended(value)),
                "from the double " + DescribeDouble(value) + ": " + Describe(SoftExtended(value)));
  const std::uint64_t integer = bytes.Take(8);
  const auto wide = static_cast<std::int64_t>(integer);
  const auto narrow = static_cast<std::int32_t>(integer);
  fuzz::Require(SameBits(static_cast<long double>(integer), SoftExtended(integer)) &&
                    SameBits(static_cast<long double>(wide), SoftExtended(wide)) &&
                    SameBits(static_cast<long double>(narrow), SoftExtended(narrow)),
                "from the integer " + std::to_string(integer));
  // A decimal constant: digits below 2^63, 0 to 18 decimals.
  const std::uint64_t digits = integer >> 1;
  const int scale = static_cast<int>(bytes.Take(1) % 19);
  long double power = 1;
  for (int i = 0; i < scale; ++i) power *= 10;
  fuzz::Require(
      SameBits(static_cast<long double>(digits) / power, SoftExtended::FromDecimal(digits, scale)),
      "FromDecimal(" + std::to_string(digits) + ", " + std::to_string(scale) + ")");
}

// --- the decimal reader and writer, the logarithm ---

std::string DecimalDigits(long double magnitude, int count, int& exponent) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*Le", count - 1, magnitude);
  std::string digits;
  const char* p = buffer;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  exponent = std::atoi(p + 1) - (count - 1);  // value ~ digits * 10^exponent
  return digits;
}

// Whether significand * 2^binaryExponent is exactly digits * 10^decimalExponent.
bool ExactlyEqual(std::uint64_t significand, int binaryExponent, const std::string& digits,
                  int decimalExponent) {
  mpz_t left, right, power;
  mpz_init_set_ui(left, 0);
  mpz_import(left, 1, 1, sizeof significand, 0, 0, &significand);
  mpz_init_set_str(right, digits.c_str(), 10);
  mpz_init(power);
  if (binaryExponent >= 0) {
    mpz_mul_2exp(left, left, static_cast<mp_bitcnt_t>(binaryExponent));
  } else {
    mpz_mul_2exp(right, right, static_cast<mp_bitcnt_t>(-binaryExponent));
  }
  mpz_ui_pow_ui(
      power, 10,
      static_cast<unsigned long>(decimalExponent >= 0 ? decimalExponent : -decimalExponent));
  mpz_mul(decimalExponent >= 0 ? right : left, decimalExponent >= 0 ? right : left, power);
  const bool equal = mpz_cmp(left, right) == 0;
  mpz_clears(left, right, power, nullptr);
  return equal;
}

std::string Increment(std::string digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) return '1' + digits;
  ++digits[i - 1];
  return digits;
}

void CheckWriter(SoftExtended x, int halfAwayDigits) {
  // Beyond 2^±400 the writer expands the exact value digit by digit, a thousand times slower;
  // the number reference test covers that range.
  if (!x.IsFinite() || x.IsZero() || std::abs(x.biasedExponent() - kBias) > 400) return;
  const SoftExtended magnitude = x.negative() ? -x : x;
  // The C library writes the exact value rounded to nearest, ties to even. It misreads a
  // pseudo-denormal, so it is given the value as the hardware's arithmetic reads it.
  const long double hardware = HardwareOperation(Operation::Add, Hardware(magnitude), 0);
  int exponent = 0;
  const std::string expected18 = DecimalDigits(hardware, 18, exponent);
  const text::detail::RoundedDecimal rounded18 =
      text::detail::RoundTo18Digits(text::Extended(magnitude));
  fuzz::Require(
      std::to_string(rounded18.significand) == expected18 && rounded18.exponent == exponent,
      "RoundTo18Digits(" + Describe(magnitude) + ") = " + std::to_string(rounded18.significand) +
          "e" + std::to_string(rounded18.exponent) + ", not " + expected18 + "e" +
          std::to_string(exponent));
  // Half away from zero: as to nearest, except for an exact tie, which goes up.
  std::string expected = DecimalDigits(hardware, halfAwayDigits, exponent);
  int tieExponent = 0;
  const std::string oneMore = DecimalDigits(hardware, halfAwayDigits + 1, tieExponent);
  const int unitExponent =
      (magnitude.biasedExponent() == 0 ? 1 : magnitude.biasedExponent()) - kBias - 63;
  if (oneMore.back() == '5' &&
      ExactlyEqual(magnitude.significand(), unitExponent, oneMore, tieExponent)) {
    expected = Increment(oneMore.substr(0, oneMore.size() - 1));
    exponent = tieExponent + 1;
    if (expected.size() > static_cast<std::size_t>(halfAwayDigits)) {
      expected.pop_back();
      ++exponent;
    }
  }
  const text::detail::RoundedDecimal rounded =
      text::detail::RoundHalfAwayToDigits(text::Extended(magnitude), halfAwayDigits);
  fuzz::Require(std::to_string(rounded.significand) == expected && rounded.exponent == exponent,
                "RoundHalfAwayToDigits(" + Describe(magnitude) + ", " +
                    std::to_string(halfAwayDigits) + ") = " + std::to_string(rounded.significand) +
                    "e" + std::to_string(rounded.exponent) + ", not " + expected + "e" +
                    std::to_string(exponent));
}

void CheckReader(Bytes& bytes, bool negative) {
  const auto exponent = static_cast<std::int16_t>(bytes.Take(2));
  std::string digits;
  while (!bytes.AtEnd() && digits.size() < 400) {
    const char digit = static_cast<char>('0' + bytes.Take(1) % 10);
    if (digit != '0' || !digits.empty()) digits += digit;
  }
  const std::string shown =
      (negative ? "-" : "") + (digits.empty() ? "0" : digits) + "e" + std::to_string(exponent);
  const long double hardware = std::strtold(shown.c_str(), nullptr);
  const std::optional<text::Extended> read =
      text::detail::DecimalToExtended(digits, exponent, negative);
  if (std::isinf(hardware)) {
    fuzz::Require(!read.has_value(), "DecimalToExtended reads " + shown + " beyond the range");
    return;
  }
  fuzz::Require(read.has_value(), "DecimalToExtended refuses " + shown);
  fuzz::Require(SameBits(hardware, SoftExtended(*read)),
                "DecimalToExtended(" + shown + ") = " + Describe(SoftExtended(*read)) +
                    ", strtold " + Describe(SoftExtended(hardware)));
}

void CheckLogarithm(SoftExtended x) {
  const long double hardware = Hardware(x);
  text::Extended result{};
  const Outcome outcome =
      CheckedOutcome([&] { return text::NaturalLog(text::Extended(x)); }, result);
  const Outcome expected = !std::isfinite(hardware) ? Outcome::InvalidOperation
                           : hardware == 0          ? Outcome::DivisionByZero
                           : hardware < 0           ? Outcome::InvalidOperation
                                                    : Outcome::Value;
  fuzz::Require(outcome == expected, "NaturalLog(" + Describe(x) + ") gives " +
                                         kOutcomeNames[static_cast<int>(outcome)] + ", not " +
                                         kOutcomeNames[static_cast<int>(expected)]);
  if (outcome != Outcome::Value) return;
  const int exponent = (x.biasedExponent() == 0 ? 1 : x.biasedExponent()) - kBias;
  const SoftExtended exact = mpfr_reference::LogBits(x.significand(), exponent);
  fuzz::Require(SameBits(Hardware(exact), SoftExtended(result)),
                "NaturalLog(" + Describe(x) + ") = " + Describe(SoftExtended(result)) + ", MPFR " +
                    Describe(exact));
}

enum Group { kAdd = 1, kMultiply = 2, kConvert = 4, kText = 8, kAll = 15 };

int Groups() {
  const char* name = std::getenv("SOFT_EXTENDED_GROUP");
  if (name == nullptr || *name == '\0') return kAll;
  const std::string group = name;
  if (group == "add") return kAdd;
  if (group == "multiply") return kMultiply;
  if (group == "convert") return kConvert;
  if (group == "text") return kText;
  std::fprintf(stderr, "SOFT_EXTENDED_GROUP is add, multiply, convert or text, not %s\n", name);
  std::exit(2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int groups = Groups();
  Bytes bytes(data, size);
  const SoftExtended a = Operand(bytes, nullptr);
  const SoftExtended b = Operand(bytes, &a);
  if ((groups & kAdd) != 0) {
    CheckOperation(Operation::Add, a, b);
    CheckOperation(Operation::Subtract, a, b);
  }
  if ((groups & kMultiply) != 0) {
    CheckOperation(Operation::Multiply, a, b);
    CheckOperation(Operation::Divide, a, b);
  }
  if ((groups & kConvert) != 0) {
    CheckToDouble(a);
    CheckComparison(a, b);
  }
  Bytes rest = bytes;
  if ((groups & kConvert) != 0) CheckFromNumbers(rest);
  if ((groups & kText) != 0) {
    CheckWriter(a, 1 + static_cast<int>(b.significand() % 18));
    CheckLogarithm(a);
    rest.Skip(17);  // the numbers' bytes
    CheckReader(rest, b.negative());
  }
  return 0;
}
