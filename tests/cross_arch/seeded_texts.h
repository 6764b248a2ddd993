// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>
#include <string>

// Field texts drawn from a seeded generator. Only the engine's raw output is used: the standard
// distributions may differ between libraries, the engine's sequence may not.
class SeededTexts {
 public:
  explicit SeededTexts(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Below(std::uint64_t bound) { return engine_() % bound; }
  bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }

  // A number text with the given decimal mark: mostly well formed, over the whole extended range,
  // sometimes with blanks, a stray character or a missing part.
  std::u32string NumberText(char32_t decimalMark);
  // A time text with the given time mark: hours, minutes and seconds in and out of range, with
  // or without designators, sometimes malformed.
  std::u32string TimeText(char32_t timeMark);
  // One of the above or a short run of any characters a user could type.
  std::u32string AnyFieldText(char32_t decimalMark, char32_t timeMark);

 private:
  std::u32string Digits(int count);
  std::u32string Blanks();
  void Spoil(std::u32string& text);

  std::mt19937_64 engine_;
};
