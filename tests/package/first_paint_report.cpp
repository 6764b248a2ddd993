// SPDX-License-Identifier: MIT
// Preloaded into an installed program by the package test: when the first window has painted, it
// prints that window's caption on standard output and ends the event loop, so the test knows that
// the program started from its package and drew its window.
#include <QCoreApplication>
#include <QEvent>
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
        std::printf("painted: %s\n", widget->windowTitle().toUtf8().constData());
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
