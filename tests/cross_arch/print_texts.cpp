// SPDX-License-Identifier: MIT
// Writes every text the suite's computations give for a large seeded set of inputs, one line
// each: numbers read and written in both patterns, times, arithmetic, prediction tables, solver,
// unit converter and fat percentages, failures by their kind. Run on two architectures, the
// files must be equal byte for byte.
//   print_texts OUTPUT
#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "calculator/solver.h"
#include "calculator/units.h"
#include "fatpercent/fat_energy.h"
#include "predictor/pace_model.h"
#include "shared/text/extended.h"
#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_errors.h"
#include "shared/text/time_text.h"
#include "tests/cross_arch/seeded_texts.h"

namespace {

// Draws every input from one generator with this seed and runs it through each computation under
// two regional settings. The Print functions write the input first and then the result, so a
// differing line shows what led to it. They share the generator by reference, so one draw more or
// less anywhere changes all later inputs. A failure is output too: Outcome or a local catch turns
// it into a word through FailureKind, and the run goes on. The file's state is checked once, at
// the end of main.
constexpr std::uint64_t kSeed = 20261214;

// Inputs per regional setting; together a few seconds under an emulator.
constexpr int kNumbers = 6000;
constexpr int kTimes = 4000;
// Each record that yields a factor prints a whole table, so a few give many lines.
constexpr int kRecords = 60;
constexpr int kSolves = 3000;
constexpr int kConversions = 3000;
constexpr int kFatTexts = 3000;

// Encodes each code point in one to four bytes by its size. U+00F8 takes two: 0xC0 | 3 = 0xC3,
// then 0x80 | 0x38 = 0xB8.
std::string Utf8(std::u32string_view text) {
  std::string bytes;
  for (char32_t c : text) {
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else if (c < 0x800) {
      bytes += static_cast<char>(0xC0 | (c >> 6));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      // Three bytes: U+2026 gives 0xE2, 0x80, 0xA6, the top four bits first and then six at a
      // time.
      bytes += static_cast<char>(0xE0 | (c >> 12));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      bytes += static_cast<char>(0xF0 | (c >> 18));
      bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      bytes += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

// The text between brackets, so blanks at either end stay visible.
std::string Quoted(std::u32string_view text) {
  return "[" + Utf8(text) + "]";
}

// A double's exact value, the same text on every platform.
std::string Exact(double value) {
  char buffer[64];
  // Hexadecimal digits show the bits without rounding. The buffer has ample room:
  // -0x1.fffffffffffffp+1023 is 24 characters.
  std::snprintf(buffer, sizeof buffer, "%a", value);
  return buffer;
}

// Rethrows the exception being handled to sort it by type, so it may be called only from inside a
// catch block; elsewhere the bare throw ends the program. The first matching handler wins, so the
// suite's own types stand before std::exception.
std::string FailureKind() {
  try {
    throw;
  } catch (const text::ConversionError&) {
    return "!conversion";
  } catch (const text::ArithmeticError& error) {
    switch (error.kind()) {
      case text::ArithmeticError::Kind::DivisionByZero:
        return "!division-by-zero";
      case text::ArithmeticError::Kind::Overflow:
        return "!overflow";
      case text::ArithmeticError::Kind::InvalidOperation:
        return "!invalid-operation";
    }
    // Reached only by a kind that the switch does not list.
    return "!arithmetic";
  } catch (const std::exception& error) {
    return std::string("!other ") + error.what();
  }
}

// The written result of a computation, or the kind of its failure.
template <typename Compute>
std::string Outcome(Compute compute) {
  // The callable runs inside the try, so a failure while writing the number is caught as well as
  // one while computing it.
  try {
    return Quoted(compute());
  } catch (...) {
    return FailureKind();
  }
}

std::u32string Written(text::Extended value, const text::TextSettings& settings) {
  return text::FormatNumber(text::NumberPattern::TwoDecimals, value, settings);
}

void PrintNumbers(std::ostream& out, SeededTexts& random, const text::TextSettings& settings) {
  using text::NumberPattern;
  // The first input needs a left operand too; later ones use the last number that could be read.
  text::Extended previous = text::ParseNumber(U"1", settings);
  for (int i = 0; i < kNumbers; ++i) {
    // The comma in the tenth case is a foreign mark under the first setting only; under the second
    // it is the decimal mark itself.
    const std::u32string input = random.NumberText(random.Chance(90) ? settings.DecimalMark : U',');
    out << "number " << Quoted(input);
    text::Extended value{};
    try {
      value = text::ParseNumber(input, settings);
    } catch (...) {
      out << ' ' << FailureKind() << '\n';
      // An unreadable input ends its line here and leaves the previous operand unchanged.
      continue;
    }
    // Each column has its own Outcome, so a failing division or logarithm does not hide the other
    // results of the line.
    out << ' '
        << Outcome([&] { return text::FormatNumber(NumberPattern::OneDecimal, value, settings); })
        << ' '
        << Outcome([&] { return text::FormatNumber(NumberPattern::TwoDecimals, value, settings); })
        << " +" << Outcome([&] { return Written(text::Add(previous, value), settings); }) << " -"
        << Outcome([&] { return Written(text::Subtract(previous, value), settings); }) << " *"
        << Outcome([&] { return Written(text::Multiply(previous, value), settings); }) << " /"
        << Outcome([&] { return Written(text::Divide(previous, value), settings); }) << " ln"
        << Outcome([&] { return Written(text::NaturalLog(value), settings); });
    try {
      out << " double " << Exact(text::StoreDouble(value));
    } catch (...) {
      out << " double " << FailureKind();
    }
    out << '\n';
    previous = value;
  }
}

void PrintTimes(std::ostream& out, SeededTexts& random, const text::TextSettings& settings) {
  for (int i = 0; i < kTimes; ++i) {
    const std::u32string input = random.TimeText(random.Chance(90) ? settings.TimeMark : U':');
    out << "time " << Quoted(input);
    try {
      // Only the reading can throw to the catch below; a failure in writing the time is handled by
      // Outcome.
      const double day = text::ParseTime(input, settings);
      out << ' ' << Exact(day) << ' ' << Outcome([&] { return text::FormatTime(day, settings); });
    } catch (...) {
      out << ' ' << FailureKind();
    }
    // Durations in whole milliseconds, and ones between them, up to beyond the writable range.
    const double milliseconds = static_cast<double>(random.Below(std::uint64_t{1} << 52)) /
                                static_cast<double>(std::uint64_t{1} << random.Below(40));
    // Scaled from milliseconds to days: 43200000 / 86400000 = 0.5. A tenth of the durations are
    // negative.
    const double duration = (random.Chance(10) ? -milliseconds : milliseconds) / 86400000.0;
    out << " duration " << Exact(duration) << ' '
        << Outcome([&] { return text::FormatTime(duration, settings); }) << '\n';
  }
}

void PrintPredictions(std::ostream& out, SeededTexts& random, const text::TextSettings& settings) {
  for (int i = 0; i < kRecords; ++i) {
    const std::u32string time = random.TimeText(settings.TimeMark);
    // Mostly the distances runners race, sometimes none or a few metres.
    const auto distance =
        static_cast<std::int32_t>(random.Chance(10) ? random.Below(10) : 100 + random.Below(42100));
    // The distance is 0 to 9 in a tenth of the records and 100 to 42199 in the others.
    out << "record " << Quoted(time) << ' ' << distance;
    try {
      // A distance of 0 becomes 1 for this call alone; the factor below is still computed from the
      // 0.
      out << " pace "
          << Quoted(Written(predictor::ModelPace(distance > 0 ? distance : 1), settings));
    } catch (...) {
      out << " pace " << FailureKind();
    }
    const std::optional<double> factor = predictor::ComputePaceFactor(time, distance, settings);
    // Without a factor there is nothing to build a table from, so the record ends on this line.
    if (!factor) {
      out << " no factor\n";
      continue;
    }
    out << " factor " << Exact(*factor) << '\n';
    try {
      // PredictionRows is called once, before any cell is written. Each row then becomes a line of
      // its own.
      for (const predictor::PredictionRow& row : predictor::PredictionRows(*factor, settings)) {
        for (const std::u32string& cell : row) {
          out << ' ' << Quoted(cell);
        }
        out << '\n';
      }
    } catch (...) {
      out << " table " << FailureKind() << '\n';
    }
  }
}

void PrintSolutions(std::ostream& out, SeededTexts& random, const text::TextSettings& settings) {
  for (int i = 0; i < kSolves; ++i) {
    const auto mode =
        random.Chance(50) ? calculator::SpeedMode::Pace : calculator::SpeedMode::KmPerHour;
    // The three low bits give all eight combinations, none and several targets included: 5 is
    // binary 101, so the first and third flags are set.
    const std::uint64_t flags = random.Below(8);
    const calculator::TargetFlags targets{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0};
    calculator::SolverTexts texts;
    texts.distance = random.AnyFieldText(settings.DecimalMark, settings.TimeMark);
    // Pace mode gets a time text in at least 70 of 100 cases, so that most speeds suit the mode,
    // while the rest may be of the wrong form.
    texts.speed = mode == calculator::SpeedMode::Pace && random.Chance(70)
                      ? random.TimeText(settings.TimeMark)
                      : random.AnyFieldText(settings.DecimalMark, settings.TimeMark);
    texts.time = random.Chance(80) ? random.TimeText(settings.TimeMark)
                                   : random.AnyFieldText(settings.DecimalMark, settings.TimeMark);
    // The mode is written as its enum number, so reordering that enum changes the output.
    out << "solve " << static_cast<int>(mode) << ' ' << flags << ' ' << Quoted(texts.distance)
        << ' ' << Quoted(texts.speed) << ' ' << Quoted(texts.time);
    try {
      // Solved before the arrow is written, so a failure leaves one arrow on the line, followed by
      // its kind.
      const auto solution = calculator::SolveTarget(mode, targets, texts, settings);
      if (solution) {
        out << " -> " << static_cast<int>(solution->quantity) << ' ' << Quoted(solution->text);
      } else {
        out << " -> none";
      }
    } catch (...) {
      out << " -> " << FailureKind();
    }
    out << '\n';
  }
}

void PrintConversions(std::ostream& out, SeededTexts& random, const text::TextSettings& settings) {
  const int sourceCount = static_cast<int>(calculator::SourceUnitNames().size());
  for (int i = 0; i < kConversions; ++i) {
    // Runs from -1 to sourceCount, one step outside the list at either end.
    const int source = static_cast<int>(random.Below(sourceCount + 2)) - 1;
    // Runs from -1 to 5.
    const int target = static_cast<int>(random.Below(7)) - 1;
    const std::u32string value = random.NumberText(settings.DecimalMark);
    out << "convert " << source << ' ' << target << ' ' << Quoted(value);
    try {
      const auto result = calculator::ConvertUnits(source, target, value, settings);
      out << " -> " << (result ? Quoted(*result) : "none");
    } catch (...) {
      out << " -> " << FailureKind();
    }
    out << '\n';
  }
}

void PrintFatPercentages(std::ostream& out, SeededTexts& random,
                         const text::TextSettings& settings) {
  for (int i = 0; i < kFatTexts; ++i) {
    // Two statements fix which text is drawn first; as arguments of one call the compiler could
    // choose the order. Either text may be empty.
    const std::u32string energy = random.AnyFieldText(settings.DecimalMark, settings.TimeMark);
    const std::u32string fat = random.AnyFieldText(settings.DecimalMark, settings.TimeMark);
    out << "fat " << Quoted(energy) << ' ' << Quoted(fat) << " -> "
        << Outcome([&] { return fatpercent::FatEnergyPercentText(energy, fat, settings); }) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: print_texts OUTPUT\n";
    return 2;
  }
  // Binary mode keeps each line end a single byte on every platform. A failed open is not reported
  // here but stays in the stream's state until the check after closing.
  std::ofstream out(argv[1], std::ios::binary);
  // Created once, outside the loop, so the second setting goes on in the sequence and gets inputs
  // of its own.
  SeededTexts random(kSeed);
  const text::TextSettings settingsInUse[] = {
      {U'.', U':', U"AM", U"PM"},
      {U',', U'.', U"am", U"pm"},
  };
  for (const text::TextSettings& settings : settingsInUse) {
    out << "settings " << Utf8(std::u32string(1, settings.DecimalMark)) << ' '
        << Utf8(std::u32string(1, settings.TimeMark)) << '\n';
    PrintNumbers(out, random, settings);
    PrintTimes(out, random, settings);
    PrintPredictions(out, random, settings);
    PrintSolutions(out, random, settings);
    PrintConversions(out, random, settings);
    PrintFatPercentages(out, random, settings);
  }
  // Closing writes out what is still buffered, so a full disk may show only now; the state is
  // therefore tested afterwards.
  out.close();
  if (!out) {
    std::cerr << "print_texts: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
