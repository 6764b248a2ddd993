// SPDX-License-Identifier: MIT
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "shared/shell/application.h"
#include "tests/monkey/child_run.h"
#include "tests/monkey/program_under_test.h"
#include "tests/monkey/supervisor.h"

namespace monkey {

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform notes each window operation it cannot do (raise, grabbing the keyboard,
// size hints, opening an address): hundreds of lines a run that say nothing of the programs.
void WithoutPlatformNotes(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  qtHandler(type, context, message);
}

}  // namespace

QString NameOf(EndKind kind) {
  switch (kind) {
    case EndKind::Enter:
      return QStringLiteral("Enter");
    case EndKind::SpaceOnButton:
      return QStringLiteral("Space on a button");
    case EndKind::ClickOnButton:
      return QStringLiteral("click on a button");
    case EndKind::CtrlX:
      return QStringLiteral("Ctrl+X");
    case EndKind::ClickOnMenu:
      return QStringLiteral("click on the menu");
    case EndKind::KeyInMenu:
      return QStringLiteral("key on the menu");
  }
  return QString();
}

int MonkeyMain(int argc, char** argv, const ProgramUnderTest& program) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  QString error;
  const std::optional<MonkeyOptions> options = ParseOptions(arguments, &error);
  if (!options) {
    std::fprintf(stderr,
                 "%s\nusage: %s [--seed N|random] [--events N] [--locale da|en|both] [--trace]\n",
                 qPrintable(error), argv[0]);
    return 2;
  }
  if (!options->child) {
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return Supervise(program.info.name, self, *options);
  }
  qtHandler = qInstallMessageHandler(WithoutPlatformNotes);
  // The start-up of the programs themselves: the application object reads the text settings.
  shell::Application application(argc, argv, program.info.title);
  ChildRun run(program, *options, options->locales.front());
  return run.run();
}

}  // namespace monkey
