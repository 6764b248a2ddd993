// SPDX-License-Identifier: MIT
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <csignal>

// The three programs on a command line, as a person runs them in a terminal or over ssh: help
// and version are answered without a window, with or without a display; a wrong option or an
// argument is refused with exit code 2; a terminal without any display is told so in one line
// with exit code 1; every other start, Qt's own options included, is left to Qt. Needs no X
// server.

namespace {

enum class Display {
  None,         // DISPLAY not set
  Empty,        // DISPLAY set to the empty string, as `DISPLAY= program` leaves it
  Gone,         // DISPLAY names an X display that no server holds
  Offscreen,    // QT_QPA_PLATFORM=offscreen, DISPLAY not set
  XcbNamed,     // QT_QPA_PLATFORM=xcb, DISPLAY not set
  WaylandOnly,  // WAYLAND_DISPLAY names a compositor that is not there, DISPLAY not set
};

// How Qt ends a program whose platform cannot start: abort(), as a fatal error. A process killed
// by a signal is given here as minus the signal's number.
constexpr int kEndedByQt = -SIGABRT;

struct Program {
  QString path;
  QString caption;  // of its main window
};

const Program kPrograms[] = {
    {QStringLiteral(KRONVALA_PROGRAM), QString::fromUtf8("Beregn mulige løbetider...")},
    {QStringLiteral(TALLIMO_PROGRAM), QStringLiteral("\"Lommeregneren\"")},
    {QStringLiteral(GORVANE_PROGRAM), QStringLiteral("Beregning af fedtprocent")},
};

// A display number no X server holds here: neither its lock file nor its socket exists.
QString GoneDisplay() {
  for (int number = 1000;; ++number) {
    if (!QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) &&
        !QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))) {
      return QStringLiteral(":%1").arg(number);
    }
  }
}

struct Outcome {
  int exitCode = -1;
  QString standardOutput;
  QString standardError;
};

Outcome Start(const QString& program, const QStringList& arguments, Display display,
              const QString& preload = QString()) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(name);
  }
  if (display == Display::Gone) environment.insert(QStringLiteral("DISPLAY"), GoneDisplay());
  if (display == Display::Empty) environment.insert(QStringLiteral("DISPLAY"), QString());
  if (display == Display::Offscreen) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  }
  if (display == Display::XcbNamed) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  }
  if (display == Display::WaylandOnly) {
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-gone"));
  }
  if (!preload.isEmpty()) environment.insert(QStringLiteral("LD_PRELOAD"), preload);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  Outcome outcome;
  if (process.waitForFinished(60000)) {
    // QProcess gives a killed process's signal as its exit code.
    outcome.exitCode =
        process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -process.exitCode();
  } else {
    process.kill();
    process.waitForFinished();
  }
  outcome.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
  outcome.standardError = QString::fromLocal8Bit(process.readAllStandardError());
  return outcome;
}

// The whole text must match.
bool Matches(const QString& pattern, const QString& text) {
  const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                      QRegularExpression::DotMatchesEverythingOption);
  return expression.match(text).hasMatch();
}

}  // namespace

Q_DECLARE_METATYPE(Display)

class TestCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void answers_data();
  void answers();
  void qtOptionsReachQt_data();
  void qtOptionsReachQt();
  void everyListedOptionIsTaken_data();
  void everyListedOptionIsTaken();
};

// Patterns use %1 for the program's file name (also its name in --version) and %2 for the
// version.
void TestCommandLine::answers_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<Display>("display");
  QTest::addColumn<int>("exitCode");
  QTest::addColumn<QString>("standardOutput");
  QTest::addColumn<QString>("standardError");

  const QString heading = QStringLiteral(R"(Usage: %1 \[options\]\n%1 - [^\n]+\n\nOptions:\n)");
  // What --help prints, and a refusal after its line: the program's own options and no others,
  // as Qt's are listed by --help-all alone.
  const QString usage =
      heading + QStringLiteral(R"((?: +(?:-h, --help|--help-all|-v, --version) +[^\n]+\n){3})");
  const QString version = QStringLiteral(R"(%1 %2\n)");
  for (const Program& program : kPrograms) {
    const QString name = QFileInfo(program.path).fileName();
    const auto row = [&](const char* what) {
      return &(QTest::newRow(qPrintable(name + u' ' + QString::fromUtf8(what))) << program.path);
    };
    *row("--help, no display") << QStringList{"--help"} << Display::None << 0 << usage << "";
    *row("-h, no display") << QStringList{"-h"} << Display::None << 0 << usage << "";
    *row("--help, display gone") << QStringList{"--help"} << Display::Gone << 0 << usage << "";
    *row("--help-all lists Qt's options")
        << QStringList{"--help-all"} << Display::None << 0
        << heading + R"(.*--platform <name\[:options\]> .*--display <display> .*--style <style> .*)"
        << "";
    *row("--version, no display") << QStringList{"--version"} << Display::None << 0 << version
                                  << "";
    *row("-v, display gone") << QStringList{"-v"} << Display::Gone << 0 << version << "";
    *row("unknown long option") << QStringList{"--frobnicate"} << Display::None << 2 << ""
                                << "%1: Unknown option 'frobnicate'.\n" + usage;
    *row("unknown short option") << QStringList{"-x"} << Display::Offscreen << 2 << ""
                                 << "%1: Unknown option 'x'.\n" + usage;
    *row("an argument") << QStringList{"data.txt"} << Display::None << 2 << ""
                        << "%1: Unexpected argument 'data.txt'.\n" + usage;
    *row("-platform without its value") << QStringList{"-platform"} << Display::None << 2 << ""
                                        << "%1: Missing value after '-platform'.\n" + usage;
    *row("Qt's options before --version")
        << QStringList{"-platform", "xcb",       "-display",      ":0",    "-style", "Fusion",
                       "-reverse",  "-geometry", "300x200+10+10", "-name", "x",      "--version"}
        << Display::None << 0 << version << "";
    *row("no display") << QStringList{} << Display::None << 1 << ""
                       << "%1: cannot open the display: DISPLAY is not set; set DISPLAY[^\n]*\n";
    *row("DISPLAY empty") << QStringList{} << Display::Empty << 1 << ""
                          << "%1: cannot open the display: DISPLAY is not set; set DISPLAY[^\n]*\n";
    // Where a display or a platform is named, Qt tries it and reports its own failure.
    const QString leftToQt = QStringLiteral("(?!%1: cannot open the display).*");
    *row("display gone") << QStringList{} << Display::Gone << kEndedByQt << "" << leftToQt;
    *row("-display gone") << QStringList{"-display", ":999999"} << Display::None << kEndedByQt << ""
                          << leftToQt;
    *row("-platform xcb, no display")
        << QStringList{"-platform", "xcb"} << Display::None << kEndedByQt << "" << leftToQt;
    *row("QT_QPA_PLATFORM=xcb, no display")
        << QStringList{} << Display::XcbNamed << kEndedByQt << "" << leftToQt;
    *row("WAYLAND_DISPLAY only") << QStringList{} << Display::WaylandOnly << kEndedByQt << ""
                                 << leftToQt;
  }
}

void TestCommandLine::answers() {
  QFETCH(QString, program);
  QFETCH(QStringList, arguments);
  QFETCH(Display, display);
  QFETCH(int, exitCode);
  QFETCH(QString, standardOutput);
  QFETCH(QString, standardError);

  const QString name = QRegularExpression::escape(QFileInfo(program).fileName());
  const QString version = QRegularExpression::escape(QStringLiteral(SUITE_VERSION));
  const Outcome outcome = Start(program, arguments, display);
  const QString report = QStringLiteral("exit code %1\nstandard output:\n%2\nstandard error:\n%3")
                             .arg(outcome.exitCode)
                             .arg(outcome.standardOutput, outcome.standardError);
  QVERIFY2(outcome.exitCode == exitCode, qPrintable(report));
  const auto expand = [&](QString pattern) {
    return pattern.replace(QStringLiteral("%1"), name).replace(QStringLiteral("%2"), version);
  };
  QVERIFY2(Matches(expand(standardOutput), outcome.standardOutput), qPrintable(report));
  QVERIFY2(Matches(expand(standardError), outcome.standardError), qPrintable(report));
}

void TestCommandLine::qtOptionsReachQt_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<Display>("display");
  QTest::addColumn<QString>("caption");
  for (const Program& program : kPrograms) {
    const QString name = QFileInfo(program.path).fileName();
    QTest::newRow(qPrintable(name + QStringLiteral(" -platform offscreen, no display")))
        << program.path << QStringList{"-platform", "offscreen", "-style", "Fusion"}
        << Display::None << program.caption;
    // The spelling --help-all prints.
    QTest::newRow(qPrintable(name + QStringLiteral(" --platform offscreen, no display")))
        << program.path << QStringList{"--platform", "offscreen"} << Display::None
        << program.caption;
    QTest::newRow(qPrintable(name + QStringLiteral(" QT_QPA_PLATFORM=offscreen")))
        << program.path << QStringList{} << Display::Offscreen << program.caption;
  }
}

// The program starts to its first painted window on the platform the option names.
void TestCommandLine::qtOptionsReachQt() {
  QFETCH(QString, program);
  QFETCH(QStringList, arguments);
  QFETCH(Display, display);
  QFETCH(QString, caption);
  const QString preload = QStringLiteral(FIRST_PAINT_REPORT);
  if (preload.isEmpty()) QSKIP("the first-paint report is not built in the sanitized build");
  const Outcome outcome = Start(program, arguments, display, preload);
  QCOMPARE(outcome.exitCode, 0);
  QCOMPARE(outcome.standardOutput, QStringLiteral("painted on offscreen: ") + caption + u'\n');
}

// Every option --help-all lists, in the spelling it prints and in Qt's own one-dash spelling,
// each with a value where the listing names one, all on one command line before --version: the
// version is answered, so none of them is refused (a refusal names the option it refuses).
void TestCommandLine::everyListedOptionIsTaken_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QStringList>("arguments");
  // "  --platform <name[:options]>   Platform plugin..." and "  -h, --help   Displays..."
  const QRegularExpression listed(QStringLiteral(R"(^  (?:-\w, )?--([\w-]+)(?: (<[^>]+>))? )"),
                                  QRegularExpression::MultilineOption);
  for (const Program& program : kPrograms) {
    const QString name = QFileInfo(program.path).fileName();
    const Outcome help = Start(program.path, {QStringLiteral("--help-all")}, Display::None);
    QStringList twoDashes;
    QStringList oneDash;
    int count = 0;
    for (auto match = listed.globalMatch(help.standardOutput); match.hasNext();) {
      const QRegularExpressionMatch option = match.next();
      const QString word = option.captured(1);
      ++count;
      // These answer at once, before the options after them are read.
      if (word == u"help" || word == u"help-all" || word == u"version") continue;
      twoDashes << QStringLiteral("--") + word;
      oneDash << u'-' + word;
      if (option.hasCaptured(2)) {
        twoDashes << QStringLiteral("x");
        oneDash << QStringLiteral("x");
      }
    }
    // So that an empty or unreadable listing fails rather than passes.
    if (count < 20) {
      QTest::newRow(qPrintable(name + QStringLiteral(" lists its options")))
          << program.path << QStringList{QStringLiteral("listing: ") + help.standardOutput};
      continue;
    }
    QTest::newRow(qPrintable(name + QStringLiteral(" --option")))
        << program.path << twoDashes + QStringList{"--version"};
    QTest::newRow(qPrintable(name + QStringLiteral(" -option")))
        << program.path << oneDash + QStringList{"--version"};
  }
}

void TestCommandLine::everyListedOptionIsTaken() {
  QFETCH(QString, program);
  QFETCH(QStringList, arguments);
  QVERIFY2(
      !arguments.front().startsWith(QStringLiteral("listing: ")),
      qPrintable(QStringLiteral("--help-all lists fewer than 20 options:\n") + arguments.front()));
  const Outcome outcome = Start(program, arguments, Display::None);
  QVERIFY2(outcome.exitCode == 0 && outcome.standardError.isEmpty(),
           qPrintable(arguments.join(u' ') + QStringLiteral("\nexit code %1, standard error:\n%2")
                                                 .arg(outcome.exitCode)
                                                 .arg(outcome.standardError)));
  QCOMPARE(outcome.standardOutput,
           QFileInfo(program).fileName() + u' ' + QStringLiteral(SUITE_VERSION) + u'\n');
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
