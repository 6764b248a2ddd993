#include "shared/shell/application.h"

#include <QEvent>
#include <QMessageBox>
#include <exception>

#include "shared/controls/window_look.h"
#include "shared/shell/error_text.h"
#include "shared/shell/menu_shortcut_filter.h"
#include "shared/shell/program_title.h"
#include "shared/text/load_text_settings.h"

namespace shell {

namespace {
QString applicationTitle;
}  // namespace

Application::Application(int& argc, char** argv, std::optional<QString> title)
    : QApplication(argc, argv) {
  applicationTitle = title ? *title : DefaultProgramTitle(applicationFilePath());
  // Menus, message boxes and every window take the suite font unless they set their own.
  setFont(controls::SuiteFont());
  installEventFilter(new MenuShortcutFilter(this));
}

Application::~Application() {
  applicationTitle.clear();
}

QString Application::title() {
  return applicationTitle;
}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowError(QString::fromUtf8(error.what()));
  } catch (...) {
    ShowError(QStringLiteral("Unknown exception"));
  }
  return false;
}

void Application::ShowError(const QString& message) {
  QMessageBox::critical(activeWindow(), title(), ErrorBoxText(message));
}

bool Application::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) text::LoadTextSettings();
  return QApplication::event(event);
}

}  // namespace shell
