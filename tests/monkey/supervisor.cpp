// SPDX-License-Identifier: MIT
#include "tests/monkey/supervisor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <cstdio>

#include "tests/monkey/event_log.h"

namespace monkey {

namespace {

// No event for this long means the child hangs, sanitized build included.
constexpr int kHangMilliseconds = 120000;
// Counts lines of ChildResult::events, where "end" lines stand among the "event" lines, so fewer
// than 30 events may be shown.
constexpr int kEventsShown = 30;

// Flushing each line lets progress appear at once and keeps its place relative to what the child
// writes to the shared error channel.
void Print(const QString& text) {
  std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
  std::fflush(stdout);
}

// What the child has announced so far, filled by ReadLine. Events are held in memory and written
// to a file only after a failure; lastEvent stays 0 if the child stops before its first event.
struct ChildResult {
  QStringList events;  // "event N: ..." and "end N: ..." lines, in order
  int lastEvent = 0;
  QString failure;
  QString summary;
  bool hung = false;
};

// Sorts one line of the child's output by its prefix. Lines with no known prefix are passed on to
// the user, and empty ones are dropped.
void ReadLine(const QByteArray& raw, bool trace, ChildResult& result) {
  const QString line = QString::fromUtf8(raw).trimmed();
  if (line.startsWith(QLatin1String("event "))) {
    result.events << line;
    // In "event 12: ..." the colon is at index 8, so two characters from index 6 are read, giving
    // 12.
    result.lastEvent = line.mid(6, line.indexOf(QLatin1Char(':')) - 6).toInt();
    if (trace) Print(line);
  } else if (line.startsWith(QLatin1String("end "))) {
    result.events << line;
    if (trace) Print(line);
  } else if (line.startsWith(QLatin1String("fail: "))) {
    result.failure = line.mid(6);
  } else if (line.startsWith(QLatin1String("summary: "))) {
    result.summary = line.mid(9);
  } else if (!line.isEmpty()) {
    Print(line);
  }
}

QString ExitText(const QProcess& child) {
  if (child.exitStatus() == QProcess::CrashExit) {
    return QStringLiteral("the program crashed (abnormal exit; a sanitizer report aborts)");
  }
  return QStringLiteral("the program exited with code %1 (a sanitizer report?)")
      .arg(child.exitCode());
}

// Returns the path, or an empty text when the file cannot be opened. A second failure with the
// same program, locale and seed replaces the earlier file.
QString SaveEvents(const QString& programName, const QString& locale, const MonkeyOptions& options,
                   const ChildResult& result) {
  const QString path = QDir::current().absoluteFilePath(
      QStringLiteral("monkey-%1-%2-seed-%3.events").arg(programName, locale).arg(options.seed));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return QString();
  QTextStream out(&file);
  for (const QString& line : result.events) out << line << '\n';
  return path;
}

bool RunChild(const QString& programName, const QString& self, const MonkeyOptions& options,
              const QString& locale) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // LC_ALL overrides LANG and the other LC_ variables, so the user's own locale does not decide
  // the child's. The rest of the environment is inherited.
  environment.insert(QStringLiteral("LC_ALL"), locale == QLatin1String("da")
                                                   ? QStringLiteral("da_DK.UTF-8")
                                                   : QStringLiteral("en_US.UTF-8"));
  child.setProcessEnvironment(environment);
  // The child's error output, sanitizer reports included, goes straight to the user, while its
  // standard output stays piped for ReadLine.
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  clock.start();
  child.start(self, ChildArguments(options, locale));
  if (!child.waitForStarted()) {
    Print(QStringLiteral("cannot start %1").arg(self));
    return false;
  }
  ChildResult result;
  for (;;) {
    while (child.canReadLine()) ReadLine(child.readLine(), options.trace, result);
    if (child.state() == QProcess::NotRunning) break;
    // The wait also returns false when the child exits, so the state tells a hang from an end. The
    // limit starts anew with each wait: it bounds silence, not the length of the run.
    if (!child.waitForReadyRead(kHangMilliseconds) && child.state() == QProcess::Running) {
      result.hung = true;
      child.kill();
      child.waitForFinished();
      break;
    }
  }
  child.waitForFinished();
  // Picks up what arrived after the last pass of the loop, including a final line without a line
  // break.
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    ReadLine(line, options.trace, result);
  }
  const double seconds = clock.elapsed() / 1000.0;

  // Exit code 0 is not enough: a child that ends early without its summary line counts as failed.
  const bool passed = !result.hung && child.exitStatus() == QProcess::NormalExit &&
                      child.exitCode() == 0 && !result.summary.isEmpty();
  if (passed) {
    Print(QStringLiteral("%1, locale %2, seed %3: %4; %5 s")
              .arg(programName, locale)
              .arg(options.seed)
              .arg(result.summary)
              .arg(seconds, 0, 'f', 1));
    return true;
  }
  // The hang is tested first because a killed child also has CrashExit, and ExitText would call it
  // a crash. A failure the child named itself comes before its exit code.
  QString why =
      result.hung
          ? QStringLiteral("no event for %1 s: the program hangs").arg(kHangMilliseconds / 1000)
      : !result.failure.isEmpty() ? result.failure
                                  : ExitText(child);
  Print(QStringLiteral("MONKEY FAILURE: %1, locale %2, seed %3, at event %4 of %5: %6")
            .arg(programName, locale)
            .arg(options.seed)
            .arg(result.lastEvent)
            .arg(options.events)
            .arg(why));
  Print(QStringLiteral("The last events:"));
  // With 45 lines the loop starts at 15; with 12 the difference is negative and the start is held
  // at 0.
  for (qsizetype i = std::max<qsizetype>(0, result.events.size() - kEventsShown);
       i < result.events.size(); ++i) {
    Print(QStringLiteral("  ") + result.events[i]);
  }
  const QString saved = SaveEvents(programName, locale, options, result);
  if (!saved.isEmpty()) Print(QStringLiteral("Every event: %1").arg(saved));
  // The replay asks for only as many events as were reached, so it stops at the one that failed.
  Print(QStringLiteral("Replay: %1 --seed %2 --events %3 --locale %4 --trace")
            .arg(self)
            .arg(options.seed)
            .arg(result.lastEvent)
            .arg(locale));
  return false;
}

}  // namespace

int Supervise(const QString& programName, const QString& self, const MonkeyOptions& options) {
  Print(QStringLiteral("%1 monkey: seed %2, %3 events in each of %4")
            .arg(programName)
            .arg(options.seed)
            .arg(options.events)
            .arg(options.locales.join(QStringLiteral(" and "))));
  bool allPassed = true;
  for (const QString& locale : options.locales) {
    // RunChild stands on the left of && so that it runs even after an earlier locale failed;
    // swapped, the remaining locales would be skipped.
    allPassed = RunChild(programName, self, options, locale) && allPassed;
  }
  return allPassed ? 0 : 1;
}

}  // namespace monkey
