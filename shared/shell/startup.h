// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "shared/shell/application.h"
#include "shared/shell/load_text_settings.h"

class QWidget;

namespace shell {

struct ProgramInfo {
  std::optional<QString> title;  // none: derived from the program file's name
  QString aboutTitleWord;        // shown between double quotation marks in the about dialog
  QString iconPath;              // the application icon, e.g. a resource path; may be empty
};

// Gives the program its icon, creates the about dialog hidden, shows the main window, runs the
// event loop until the main window closes, and destroys the about dialog.
int RunMainWindow(QWidget& mainWindow, const ProgramInfo& info);

// The start-up of every program: text settings, application object and title, the main window
// (created first), the about dialog (created hidden), then the event loop; both windows are
// destroyed before the program ends.
template <class Form>
int Run(int& argc, char** argv, const ProgramInfo& info) {
  shell::LoadTextSettings();
  Application application(argc, argv, info.title);
  const auto mainWindow = std::make_unique<Form>();
  return RunMainWindow(*mainWindow, info);
}

}  // namespace shell
