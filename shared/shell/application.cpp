#include "shared/shell/application.h"

#include <QDropEvent>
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

bool Application::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) text::LoadTextSettings();
  return QApplication::event(event);
}

}  // namespace shell
