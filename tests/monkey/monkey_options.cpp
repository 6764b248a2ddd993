// SPDX-License-Identifier: MIT
#include "tests/monkey/monkey_options.h"

#include <QDateTime>

namespace monkey {

// Turns a command line into MonkeyOptions and back into arguments for a child run. The child
// parses what ChildArguments wrote, so both functions must agree on option names and value forms.
// Parsing starts from the struct's defaults, lets a repeated option replace the earlier value, and
// stops at the first bad argument with the reason in error.
std::optional<MonkeyOptions> ParseOptions(const QStringList& arguments, QString* error) {
  MonkeyOptions options;
  for (int i = 1; i < arguments.size(); ++i) {
    const QString& name = arguments[i];
    if (name == QLatin1String("--trace")) {
      options.trace = true;
      continue;
    }
    if (name == QLatin1String("--child")) {
      options.child = true;
      continue;
    }
    // Every option other than the two flags above needs a value, so a last argument standing alone
    // fails here, known or not.
    if (i + 1 >= arguments.size()) {
      *error = QStringLiteral("unknown option or missing value: ") + name;
      return std::nullopt;
    }
    const QString value = arguments[++i];
    bool ok = true;
    if (name == QLatin1String("--seed")) {
      options.seed =
          value == QLatin1String("random")
              ? static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) % 1000000000
              : value.toULongLong(&ok);
    } else if (name == QLatin1String("--events")) {
      options.events = value.toInt(&ok);
      // A failed toInt gives 0, which would pass the range test by itself, so ok must stay in the
      // condition.
      ok = ok && options.events >= 0;
    } else if (name == QLatin1String("--locale")) {
      if (value == QLatin1String("both")) {
        options.locales = {QStringLiteral("da"), QStringLiteral("en")};
      } else if (value == QLatin1String("da") || value == QLatin1String("en")) {
        options.locales = {value};
      } else {
        ok = false;
      }
    } else {
      *error = QStringLiteral("unknown option: ") + name;
      return std::nullopt;
    }
    if (!ok) {
      *error = QStringLiteral("bad value for %1: %2").arg(name, value);
      return std::nullopt;
    }
  }
  return options;
}

// The seed is passed as a number even when the parent drew it from the clock, so the child repeats
// that stream.
QStringList ChildArguments(const MonkeyOptions& options, const QString& locale) {
  QStringList arguments{QStringLiteral("--child"),
                        QStringLiteral("--seed"),
                        QString::number(options.seed),
                        QStringLiteral("--events"),
                        QString::number(options.events),
                        QStringLiteral("--locale"),
                        locale};
  if (options.trace) arguments << QStringLiteral("--trace");
  return arguments;
}

}  // namespace monkey
