// SPDX-License-Identifier: MIT
#include "shared/shell/startup.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "shared/shell/command_line.h"
#include "shared/shell/display_check.h"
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

// The icon from its pictures, which need no reading nor rendering.
QIcon IconOf(const std::vector<IconPicture>& pictures) {
  QIcon icon;
  for (const IconPicture& picture : pictures) {
    const auto* bits = reinterpret_cast<const uchar*>(picture.pixels);
    icon.addPixmap(QPixmap::fromImage(QImage(bits, picture.size, picture.size,
                                             picture.size * int(sizeof(std::uint32_t)),
                                             QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
  std::fflush(stream);
}

}  // namespace

std::optional<int> AnswerBeforeStart(int argc, char** argv, const ProgramInfo& info) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const std::optional<CommandLineAnswer> answer = AnswerCommandLine(arguments, info.summary)) {
    Print(stdout, answer->standardOutput);
    Print(stderr, answer->standardError);
    return answer->exitCode;
  }
  if (const std::optional<QString> missing = MissingDisplay(arguments)) {
    const QString program = arguments.value(0).section(u'/', -1);
    Print(stderr, program + QStringLiteral(": ") + *missing + u'\n');
    return 1;
  }
  return std::nullopt;
}

int RunMainWindow(QWidget& mainWindow, const ProgramInfo& info) {
  // Desktops match the window to its desktop entry by this id (Wayland's app id, X11's hints).
  QGuiApplication::setDesktopFileName(info.desktopId);
  // Before the window shows, so that the desktop never shows it with a generic icon first.
  if (!info.icon.empty()) QApplication::setWindowIcon(IconOf(info.icon));
  const AboutDialogLifetime aboutDialog(mainWindow, info.aboutTitleWord);
  mainWindow.show();
  return QApplication::exec();
}

int Run(int& argc, char** argv, const ProgramInfo& info) {
  if (const std::optional<int> exitCode = AnswerBeforeStart(argc, argv, info)) return *exitCode;
  Application application(argc, argv, info.title);
  LoadQtTranslations(QLocale::system());
  const std::unique_ptr<MainWindow> mainWindow = info.createWindow(application.textSettings());
  return RunMainWindow(*mainWindow, info);
}

}  // namespace shell
