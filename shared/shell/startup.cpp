// SPDX-License-Identifier: MIT
#include "shared/shell/startup.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "shared/shell/command_line.h"
#include "shared/shell/main_window.h"
#include "shared/shell/qt_translations.h"

namespace shell {

namespace {

// The about dialog lives from just after the main window's creation until the event loop ends,
// however the run ends.
struct AboutDialogLifetime {
  AboutDialogLifetime(QWidget& mainWindow, const QString& titleWord) {
    AttachAboutDialog(mainWindow, titleWord);
  }
  ~AboutDialogLifetime() {
    if (Application* application = Application::instance()) delete application->aboutDialog();
  }
  AboutDialogLifetime(const AboutDialogLifetime&) = delete;
  AboutDialogLifetime& operator=(const AboutDialogLifetime&) = delete;
};

// Loading the icon pulls in image plugins; the window is on screen sooner when the icon is
// set right after its first paint instead of before it.
class IconAfterFirstPaint : public QObject {
 public:
  IconAfterFirstPaint(QString path, QWidget* window) : QObject(window), path_(std::move(path)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      const QString path = path_;
      QTimer::singleShot(0, qApp, [path] { QApplication::setWindowIcon(QIcon(path)); });
      deleteLater();
    }
    return false;
  }

 private:
  QString path_;
};

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

BeforeStart AnswerBeforeStart(int argc, char** argv, const ProgramInfo& info) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments, info.summary)) {
    Print(stdout, answer->standardOutput);
    Print(stderr, answer->standardError);
    return {answer->exitCode, nullptr};
  }
  DisplayCheck display = CheckDisplay(arguments);
  if (display.missing) {
    const QString program = arguments.value(0).section(u'/', -1);
    Print(stderr, program + QStringLiteral(": ") + *display.missing + u'\n');
    return {1, nullptr};
  }
  return {std::nullopt, std::move(display.connection)};
}

int RunMainWindow(QWidget& mainWindow, const ProgramInfo& info) {
  // Desktops match the window to its desktop entry by this id (Wayland's app id, X11's hints).
  QGuiApplication::setDesktopFileName(info.desktopId);
  if (!info.iconPath.isEmpty()) new IconAfterFirstPaint(info.iconPath, &mainWindow);
  const AboutDialogLifetime aboutDialog(mainWindow, info.aboutTitleWord);
  mainWindow.show();
  return QApplication::exec();
}

int Run(int& argc, char** argv, const ProgramInfo& info) {
  BeforeStart beforeStart = AnswerBeforeStart(argc, argv, info);
  if (beforeStart.exitCode) return *beforeStart.exitCode;
  Application application(argc, argv, info.title);
  beforeStart.display.reset();
  LoadQtTranslations(QLocale::system());
  const std::unique_ptr<MainWindow> mainWindow = info.createWindow(application.textSettings());
  return RunMainWindow(*mainWindow, info);
}

}  // namespace shell
