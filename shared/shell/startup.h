// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "shared/shell/application.h"
#include "shared/shell/display_check.h"
#include "shared/shell/load_text_settings.h"
#include "shared/shell/qt_translations.h"

class QWidget;

namespace shell {

struct ProgramInfo {
  std::optional<QString> title;  // none: derived from the program file's name
  QString aboutTitleWord;        // shown between double quotation marks in the about dialog
  QString iconPath;              // the application icon, e.g. a resource path; may be empty
  QString summary;               // what the program is, in a few words, for --help
};

// What the start-up learns before the application object exists, which would abort without a
// display.
struct BeforeStart {
  std::optional<int> exitCode;  // set: the program ends here
  HeldDisplay display;          // to close once the application object has connected
};

// Answers on the terminal what needs no window: help, version, a refused command line and a
// display that cannot be opened.
BeforeStart AnswerBeforeStart(int argc, char** argv, const ProgramInfo& info);

// Gives the program its icon, creates the about dialog hidden, shows the main window, runs the
// event loop until the main window closes, and destroys the about dialog.
int RunMainWindow(QWidget& mainWindow, const ProgramInfo& info);

// The start-up of every program: the command line, text settings, application object and
// title, Qt's texts in the user's language, the main window (created first), the about dialog
// (created hidden), then the event loop; both windows are destroyed before the program ends.
template <class Form>
int Run(int& argc, char** argv, const ProgramInfo& info) {
  BeforeStart beforeStart = AnswerBeforeStart(argc, argv, info);
  if (beforeStart.exitCode) return *beforeStart.exitCode;
  LoadTextSettings();
  Application application(argc, argv, info.title);
  beforeStart.display.reset();
  LoadQtTranslations(QLocale::system());
  const auto mainWindow = std::make_unique<Form>();
  return RunMainWindow(*mainWindow, info);
}

}  // namespace shell
