// SPDX-License-Identifier: MIT
// Preloaded into a program by the tests that start it: when the first window has painted, it
// prints the Qt platform it runs on and that window's caption on standard output ("painted on
// wayland: <caption>") and ends the event loop, so the test knows that the program started where
// it was meant to, drew its window and ends as a program ends.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>

namespace {

class FirstPaintReport : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_) {
      const auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->isWindow()) {
        reported_ = true;
        std::printf("painted on %s: %s\n", QGuiApplication::platformName().toUtf8().constData(),
                    widget->windowTitle().toUtf8().constData());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      }
    }
    return false;
  }

 private:
  bool reported_ = false;
};

void InstallFirstPaintReport() {
  qApp->installEventFilter(new FirstPaintReport);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintReport)
