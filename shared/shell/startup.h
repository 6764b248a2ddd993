// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "shared/shell/program_info.h"

class QWidget;

namespace shell {

// Answers on the terminal what needs no window, before the application object exists, which
// would abort without a display: help, version, a refused command line and a terminal without a
// display. Gives the exit code when the program ends there.
std::optional<int> AnswerBeforeStart(int argc, char** argv, const ProgramInfo& info);

// Gives the program its icon and desktop id, creates the about dialog hidden, shows the main
// window, runs the event loop until the main window closes, and destroys the about dialog.
int RunMainWindow(QWidget& mainWindow, const ProgramInfo& info);

// The start-up of every program: the command line, the application object with its title and
// the user's text settings, Qt's texts in the user's language, the main window (created first),
// the about dialog (created hidden), then the event loop; both windows are destroyed before the
// program ends.
int Run(int& argc, char** argv, const ProgramInfo& info);

}  // namespace shell
