// SPDX-License-Identifier: MIT
#include "shared/shell/about_command.h"

#include <QPointer>

#include "shared/about/about_dialog.h"
#include "shared/shell/application.h"

namespace shell {

void AttachAboutDialog(QWidget& mainWindow, const QString& titleWord) {
  Application* application = Application::instance();
  if (application == nullptr) return;
  application->setAboutDialogMaker(
      [window = QPointer<QWidget>(&mainWindow), titleWord]() -> QDialog* {
        return window != nullptr ? new about::AboutDialog(titleWord, window) : nullptr;
      });
}

void ShowAboutDialog() {
  const Application* application = Application::instance();
  if (application != nullptr && application->aboutDialog() != nullptr) {
    application->aboutDialog()->exec();
  }
}

}  // namespace shell
