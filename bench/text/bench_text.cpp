// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "shared/text/extended.h"
#include "shared/text/number_format.h"
#include "shared/text/number_parse.h"
#include "shared/text/time_text.h"

namespace {

const text::TextSettings kComma{U',', U'.', U"AM", U"PM"};

void ParseNumberBenchmark(benchmark::State& state, std::u32string input) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::ParseNumber(input, kComma));
  }
}
BENCHMARK_CAPTURE(ParseNumberBenchmark, Integer, U"10000");
BENCHMARK_CAPTURE(ParseNumberBenchmark, Fraction, U"-1234,5678");
BENCHMARK_CAPTURE(ParseNumberBenchmark, ThirtyDigits, U"123456789012345,678901234567890");
BENCHMARK_CAPTURE(ParseNumberBenchmark, Exponent, U"1,5E-2");

void FormatNumberBenchmark(benchmark::State& state, text::NumberPattern pattern,
                           text::Extended value) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::FormatNumber(pattern, value, kComma));
  }
}
BENCHMARK_CAPTURE(FormatNumberBenchmark, Whole, text::NumberPattern::OneDecimal,
                  text::Extended(2387));
BENCHMARK_CAPTURE(FormatNumberBenchmark, Table, text::NumberPattern::OneDecimal,
                  text::ExtendedDecimal(111207342187, 7));
BENCHMARK_CAPTURE(FormatNumberBenchmark, BelowOne, text::NumberPattern::TwoDecimals,
                  text::ExtendedDecimal(125, 3));
BENCHMARK_CAPTURE(FormatNumberBenchmark, GeneralForm, text::NumberPattern::OneDecimal,
                  text::Extended(2.5e20));

void FormatTimeBenchmark(benchmark::State& state, double dayFraction) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::FormatTime(dayFraction, kComma));
  }
}
BENCHMARK_CAPTURE(FormatTimeBenchmark, Minutes, (39 * 60 + 47) / 86400.0);
BENCHMARK_CAPTURE(FormatTimeBenchmark, Hours, (58 * 3600 + 12 * 60 + 46.9) / 86400.0);

void ParseTimeBenchmark(benchmark::State& state, std::u32string input) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::ParseTime(input, kComma));
  }
}
BENCHMARK_CAPTURE(ParseTimeBenchmark, Full, U"00.39.47");
BENCHMARK_CAPTURE(ParseTimeBenchmark, Designator, U"12.30 PM");

// The logarithm over seeded arguments as a user types them: within 2^-9 of one (both sides, to
// twelve decimals), where the result is near zero, beside arguments elsewhere (0.001 to 100000).
std::vector<text::Extended> NearOne() {
  std::mt19937_64 random(9);
  std::vector<text::Extended> arguments;
  constexpr std::int64_t kReach = 1953125000;  // 2^-9 in units of 10^-12
  for (int i = 0; i < 1024; ++i) {
    const auto offset = static_cast<std::int64_t>(random() % (2 * kReach + 1)) - kReach;
    const text::Extended distance =
        text::ExtendedDecimal(static_cast<std::uint64_t>(offset < 0 ? -offset : offset), 12);
    arguments.push_back(offset < 0 ? text::Subtract(1, distance) : text::Add(1, distance));
  }
  return arguments;
}

std::vector<text::Extended> Elsewhere() {
  std::mt19937_64 random(9);
  std::vector<text::Extended> arguments;
  for (int i = 0; i < 1024; ++i) {
    arguments.push_back(text::ExtendedDecimal(1 + random() % 100000000, 3));
  }
  return arguments;
}

void NaturalLogBenchmark(benchmark::State& state, std::vector<text::Extended> (*make)()) {
  const std::vector<text::Extended> arguments = make();
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(text::NaturalLog(arguments[next]));
    next = (next + 1) % arguments.size();
  }
}
BENCHMARK_CAPTURE(NaturalLogBenchmark, NearOne, NearOne);
BENCHMARK_CAPTURE(NaturalLogBenchmark, Elsewhere, Elsewhere);

// The text work of a 64-row prediction table with a logarithmic model around it: per row one
// integer, two numbers and two times.
void TableTextBenchmark(benchmark::State& state) {
  for (auto _ : state) {
    for (int row = 0; row < 64; ++row) {
      const int metres = 100 + row * 660;
      const text::Extended pace =
          text::Multiply(text::Add(1, text::Multiply(text::ExtendedDecimal(6, 2),
                                                     text::NaturalLog(text::Divide(metres, 100)))),
                         text::ExtendedDecimal(178, 6));
      const text::Extended days = text::Multiply(pace, text::Divide(metres, 1000));
      benchmark::DoNotOptimize(text::FormatInteger(metres));
      benchmark::DoNotOptimize(text::FormatTime(text::StoreDouble(days), kComma));
      benchmark::DoNotOptimize(
          text::FormatNumber(text::NumberPattern::OneDecimal, text::Multiply(days, 86400), kComma));
      benchmark::DoNotOptimize(text::FormatTime(text::StoreDouble(pace), kComma));
      benchmark::DoNotOptimize(text::FormatNumber(text::NumberPattern::OneDecimal,
                                                  text::Divide(1000, text::Multiply(pace, 86400)),
                                                  kComma));
    }
  }
}
BENCHMARK(TableTextBenchmark)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
