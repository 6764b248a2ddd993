// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// The program's answer to a command line that does not start the window.
struct CommandLineAnswer {
  int exitCode = 0;
  QString standardOutput;
  QString standardError;
};

// Reads the command line (the program file first) before any window system is opened. Help
// (-h, --help, --help-all) and version (-v, --version) are answered with exit code 0; an
// unknown option or an argument is refused with one line naming it, the usage and exit code 2.
// Qt's own options (-platform, -style, -display, ...) are let through for QApplication. None
// when the program is to start its window.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments,
                                                   const QString& summary);

}  // namespace shell
