#include "shared/shell/startup.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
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

}  // namespace

int RunMainWindow(QWidget& mainWindow, const ProgramInfo& info) {
  if (!info.iconPath.isEmpty()) new IconAfterFirstPaint(info.iconPath, &mainWindow);
  // Owned by the main window so that it stays above it and the focus returns there.
  const AboutBoxLifetime aboutBox(info.aboutTitleWord, &mainWindow);
  mainWindow.show();
  return QApplication::exec();
}

}  // namespace shell
