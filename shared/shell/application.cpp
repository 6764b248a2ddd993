// SPDX-License-Identifier: MIT
#include "shared/shell/application.h"

#include <QDropEvent>
#include <QEvent>
#include <QMessageBox>
#include <exception>

#include "shared/controls/suite_style.h"
#include "shared/controls/window_look.h"
#include "shared/shell/desktop_colours.h"
#include "shared/shell/error_text.h"
#include "shared/shell/menu_shortcut_filter.h"
#include "shared/shell/program_title.h"
#include "shared/shell/text_settings_from_locale.h"

namespace shell {

namespace {

// No platform sends a drag without data, but a synthetic one reaches Qt's line edits, which read
// the data without looking.
bool IsDragWithoutData(const QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return static_cast<const QDropEvent*>(event)->mimeData() == nullptr;
    default:
      return false;
  }
}
}  // namespace

Application::Application(int& argc, char** argv, std::optional<QString> title)
    : QApplication(argc, argv),
      title_(title ? *title : DefaultProgramTitle(applicationFilePath())),
      textSettings_(TextSettingsFromLocale(QLocale::system())) {
  setStyle(new controls::SuiteStyle);
  // Menus, message boxes and every window take the suite font unless they set their own.
  setFont(controls::SuiteFont());
  // Menus and message boxes too: their texts and selections must be as readable as the windows'.
  new DesktopColours(*this);
  installEventFilter(new MenuShortcutFilter(this));
}

Application::~Application() = default;

Application* Application::instance() {
  return qobject_cast<Application*>(QCoreApplication::instance());
}

QString Application::title() {
  const Application* application = instance();
  return application != nullptr ? application->title_ : QString();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  if (IsDragWithoutData(event)) {
    event->ignore();
    return true;
  }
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

}  // namespace shell
