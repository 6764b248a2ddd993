#include "shared/shell/startup.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include "shared/about/about_box.h"

namespace shell {

namespace {

// Clears the program-wide reference when the dialog goes, however the run ends.
struct AboutBoxLifetime {
  AboutBoxLifetime(const QString& titleWord, QWidget* owner) {
    about::AboutBox = new about::TAboutBox(titleWord, owner);
  }
  ~AboutBoxLifetime() {
    delete about::AboutBox;
    about::AboutBox = nullptr;
  }
  AboutBoxLifetime(const AboutBoxLifetime&) = delete;
  AboutBoxLifetime& operator=(const AboutBoxLifetime&) = delete;
};

}  // namespace

int RunMainWindow(QWidget& mainWindow, const ProgramInfo& info) {
  if (!info.iconPath.isEmpty()) QApplication::setWindowIcon(QIcon(info.iconPath));
  // Owned by the main window so that it stays above it and the focus returns there.
  const AboutBoxLifetime aboutBox(info.aboutTitleWord, &mainWindow);
  mainWindow.show();
  return QApplication::exec();
}

}  // namespace shell
