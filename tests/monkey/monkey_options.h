// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace monkey {

// The command line of a monkey program:
//   --seed N          the random stream (default: a fixed seed; "random" picks one from the clock)
//   --events N        events per regional setting (default 2500)
//   --locale da|en|both   the regional settings to run in, one after the other (default both)
//   --trace           print every event as it runs
//   --child           internal: run the events in this process (the supervisor starts it)
struct MonkeyOptions {
  std::uint64_t seed = 20260101;
  int events = 2500;
  QStringList locales{QStringLiteral("da"), QStringLiteral("en")};
  bool trace = false;
  bool child = false;
};

// The options, or the reason the command line is wrong.
std::optional<MonkeyOptions> ParseOptions(const QStringList& arguments, QString* error);

// The arguments that start a child run of one locale with the given options.
QStringList ChildArguments(const MonkeyOptions& options, const QString& locale);

}  // namespace monkey
