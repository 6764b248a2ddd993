// SPDX-License-Identifier: MIT
#include "shared/shell/about_command.h"

#include <QAction>

#include "shared/about/about_dialog.h"
#include "shared/shell/application.h"

namespace shell {

void AttachAboutDialog(QWidget& mainWindow, const QString& titleWord) {
  Application* application = Application::instance();
  if (application == nullptr) return;
  application->setAboutDialog(new about::AboutDialog(titleWord, &mainWindow));
}

void ShowAboutDialog() {
  const Application* application = Application::instance();
  if (application != nullptr && application->aboutDialog() != nullptr) {
    application->aboutDialog()->exec();
  }
}

void ConnectAboutCommand(QAction& command) {
  QObject::connect(&command, &QAction::triggered, &command, &ShowAboutDialog, Qt::QueuedConnection);
}

}  // namespace shell
