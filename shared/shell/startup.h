// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "shared/shell/display_check.h"
#include "shared/shell/program_info.h"

class QWidget;

namespace shell {

// What the start-up learns before the application object exists, which would abort without a
// display.
struct BeforeStart {
  std::optional<int> exitCode;  // set: the program ends here
  HeldDisplay display;          // to close once the application object has connected
};

// Answers on the terminal what needs no window: help, version, a refused command line and a
// display that cannot be opened.
BeforeStart AnswerBeforeStart(int argc, char** argv, const ProgramInfo& info);

// Gives the program its icon and desktop id, creates the about dialog hidden, shows the main
// window, runs the event loop until the main window closes, and destroys the about dialog.
int RunMainWindow(QWidget& mainWindow, const ProgramInfo& info);

// The start-up of every program: the command line, the application object with its title and
// the user's text settings, Qt's texts in the user's language, the main window (created first),
// the about dialog (created hidden), then the event loop; both windows are destroyed before the
// program ends.
int Run(int& argc, char** argv, const ProgramInfo& info);

}  // namespace shell
