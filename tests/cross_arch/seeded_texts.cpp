// SPDX-License-Identifier: MIT
#include "tests/cross_arch/seeded_texts.h"

namespace {

// Characters a user may type into a field, the marks of both settings among them.
constexpr char32_t kTypable[] = U"0123456789.,:;-+eE aApPmM\u00f8x";

// Puts each digit in front of the earlier ones: 120 grows as "0", "20", "120". The loop body runs
// before the test, so 0 gives "0" and not an empty text.
std::u32string Number(std::uint64_t n) {
  std::u32string text;
  do {
    text.insert(text.begin(), static_cast<char32_t>(U'0' + n % 10));
    n /= 10;
  } while (n != 0);
  return text;
}

}  // namespace

// Leading zeros may occur; a count of 0 gives an empty text and draws nothing.
std::u32string SeededTexts::Digits(int count) {
  std::u32string digits;
  for (int i = 0; i < count; ++i) {
    digits += static_cast<char32_t>(U'0' + Below(10));
  }
  return digits;
}

std::u32string SeededTexts::Blanks() {
  // One to three blanks in a tenth of the calls.
  return Chance(10) ? std::u32string(Below(3) + 1, U' ') : U"";
}

void SeededTexts::Spoil(std::u32string& text) {
  // Less one for the null that ends the literal.
  const std::size_t length = sizeof kTypable / sizeof kTypable[0] - 1;
  const char32_t stray = kTypable[Below(length)];
  // An empty text has nothing to erase, and Below(0) would divide by zero.
  if (text.empty() || Chance(50)) {
    text.insert(text.begin() + static_cast<std::ptrdiff_t>(Below(text.size() + 1)), stray);
  } else {
    text.erase(Below(text.size()), 1);
  }
}

std::u32string SeededTexts::NumberText(char32_t decimalMark) {
  std::u32string text = Blanks();
  if (Chance(30)) {
    text += Chance(80) ? U'-' : U'+';
  }
  // Short values like the ones typed, and long ones whose last digits decide a rounding.
  const int integerDigits = static_cast<int>(Chance(70) ? Below(6) : Below(25));
  const int fractionDigits = static_cast<int>(Chance(70) ? Below(4) : Below(30));
  text += Digits(integerDigits);
  // A mark may also stand last, as in "12,".
  if (fractionDigits > 0 || Chance(10)) {
    text += decimalMark;
    text += Digits(fractionDigits);
  }
  // Ensures at least one digit, as in ",7".
  if (integerDigits + fractionDigits == 0) {
    text += Digits(1);
  }
  if (Chance(20)) {
    text += Chance(50) ? U'E' : U'e';
    if (Chance(50)) {
      text += Chance(70) ? U'-' : U'+';
    }
    // Up to past the extended range, where reading overflows or underflows.
    text += Number(Chance(80) ? Below(40) : Below(5200));
  }
  text += Blanks();
  // Spoiled last, so the outer blanks can be hit too.
  if (Chance(8)) {
    Spoil(text);
  }
  return text;
}

std::u32string SeededTexts::TimeText(char32_t timeMark) {
  static const std::u32string kDesignators[] = {U"am", U"pm", U"AM", U"P", U"a"};
  std::u32string text = Blanks();
  const bool designatorFirst = Chance(5);
  if (designatorFirst) {
    text += kDesignators[Below(5)] + U" ";
  }
  text += Number(Chance(85) ? Below(24) : Below(100000));
  // Two parts in 80 of 100 cases, else none or one.
  const std::uint64_t parts = Below(10) < 8 ? 2 : Below(2);
  for (std::uint64_t i = 0; i < parts; ++i) {
    text += timeMark;
    const std::uint64_t value = Chance(90) ? Below(60) : Below(100);
    // Gives both "7:05" and "7:5".
    text += (value < 10 && Chance(80) ? U"0" : U"") + Number(value);
  }
  if (!designatorFirst && Chance(5)) {
    text += U" " + kDesignators[Below(5)];
  }
  text += Blanks();
  if (Chance(8)) {
    Spoil(text);
  }
  return text;
}

std::u32string SeededTexts::AnyFieldText(char32_t decimalMark, char32_t timeMark) {
  // One in ten is a time, one a run of up to four typable characters, the rest numbers.
  switch (Below(10)) {
    case 0:
      return TimeText(timeMark);
    case 1: {
      std::u32string text;
      const std::size_t length = sizeof kTypable / sizeof kTypable[0] - 1;
      for (std::uint64_t i = Below(5); i > 0; --i) {
        text += kTypable[Below(length)];
      }
      return text;
    }
    default:
      return NumberText(decimalMark);
  }
}
