// SPDX-License-Identifier: MIT
#include "shared/text/number_format.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "shared/text/detail/decimal_writing.h"
#include "shared/text/detail/extended_to_decimal.h"
#include "shared/text/detail/powers_of_ten.h"
#include "shared/text/text_errors.h"

namespace text {

namespace {

constexpr Extended kGeneralFormFrom = std::uint64_t{1000000000000000000};
constexpr int kGeneralDigits = 15;
constexpr int kDigits18 = 18;
// Below 2^-10 (< 0.001) the 18-digit form stays below 0.001 as well, so no pattern in use can
// show anything but zero; this spares the exact expansion of tiny values.
constexpr Extended kShowsAsZeroBelow = ExtendedDecimal(9765625, 10);  // 2^-10

int DecimalsOf(NumberPattern pattern) {
  switch (pattern) {
    case NumberPattern::OneDecimal:
      return 1;
    case NumberPattern::TwoDecimals:
      return 2;
  }
  throw std::invalid_argument("FormatNumber: not a NumberPattern");
}

// Rounds significand * 10^-drop half away from zero to a whole number; significand < 10^18.
std::uint64_t RoundHalfAway(std::uint64_t significand, int drop) {
  if (drop <= 0) {
    return significand;
  }
  if (drop > kDigits18) {
    return 0;
  }
  const std::uint64_t divisor = detail::kPowersOfTen[static_cast<std::size_t>(drop)];
  const std::uint64_t kept = significand / divisor;
  return significand % divisor >= divisor / 2 ? kept + 1 : kept;
}

std::u32string ZeroText(int decimals, char32_t mark) {
  std::u32string out = U"0";
  out += mark;
  out.append(static_cast<std::size_t>(decimals), U'0');
  return out;
}

std::u32string FixedForm(Extended magnitude, bool negative, int decimals, char32_t mark) {
  if (magnitude < kShowsAsZeroBelow) {
    return ZeroText(decimals, mark);
  }
  const detail::RoundedDecimal rounded = detail::RoundTo18Digits(magnitude);
  // value = whole * 10^wholeExponent after the second rounding, wholeExponent >= -decimals.
  std::uint64_t whole = rounded.significand;
  int wholeExponent = rounded.exponent;
  if (-wholeExponent > decimals) {
    whole = RoundHalfAway(whole, -wholeExponent - decimals);
    wholeExponent = -decimals;
  }
  if (whole == 0) {
    return ZeroText(decimals, mark);
  }

  const int shownDecimals = wholeExponent < 0 ? -wholeExponent : 0;
  std::u32string out;
  out.reserve(32);
  if (negative) {
    out += U'-';
  }
  detail::AppendDigits(out, whole, shownDecimals + 1);
  if (wholeExponent > 0) {
    out.append(static_cast<std::size_t>(wholeExponent), U'0');
  }
  out.insert(out.end() - shownDecimals, mark);
  out.append(static_cast<std::size_t>(decimals - shownDecimals), U'0');
  return out;
}

std::u32string GeneralForm(Extended magnitude, bool negative, char32_t mark) {
  // Rounded once from the exact value: going through the 18-digit form first would carry a
  // value just below a half-way point up to the half and then away from zero.
  const detail::RoundedDecimal rounded = detail::RoundHalfAwayToDigits(magnitude, kGeneralDigits);
  std::uint64_t significand = rounded.significand;
  const int decimalExponent = rounded.exponent + kGeneralDigits - 1;
  while (significand % 10 == 0) {
    significand /= 10;
  }
  std::u32string digits;
  detail::AppendDigits(digits, significand);

  std::u32string out;
  if (negative) {
    out += U'-';
  }
  out += digits[0];
  if (digits.size() > 1) {
    out += mark;
    out.append(digits, 1, std::u32string::npos);
  }
  out += U'E';
  if (decimalExponent < 0) {
    out += U'-';
  }
  detail::AppendDigits(out, static_cast<std::uint64_t>(std::abs(decimalExponent)));
  return out;
}

}  // namespace

std::u32string FormatNumber(NumberPattern pattern, Extended value, const TextSettings& settings) {
  const int decimals = DecimalsOf(pattern);
  if (!IsFinite(value)) {
    throw ArithmeticError(ArithmeticError::Kind::InvalidOperation);
  }
  const bool negative = IsNegative(value);
  const Extended magnitude = Magnitude(value);
  if (magnitude >= kGeneralFormFrom) {
    return GeneralForm(magnitude, negative, settings.DecimalMark);
  }
  return FixedForm(magnitude, negative, decimals, settings.DecimalMark);
}

std::u32string FormatInteger(std::int32_t n) {
  std::u32string out;
  // Widen first: the magnitude of INT32_MIN does not fit 32 bits.
  std::int64_t wide = n;
  if (wide < 0) {
    out += U'-';
    wide = -wide;
  }
  detail::AppendDigits(out, static_cast<std::uint64_t>(wide));
  return out;
}

}  // namespace text
