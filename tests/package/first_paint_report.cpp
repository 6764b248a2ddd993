// SPDX-License-Identifier: MIT
// Preloaded into a program by the tests that start it: when the first window has painted, it
// prints the Qt platform it runs on and that window's caption on standard output ("painted on
// wayland: <caption>") and ends the event loop once the window is ready for its next frame, so
// the test knows that the program started where it was meant to, drew its window and ends as a
// program ends.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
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
        // On Wayland the next frame is due once the compositor has shown this one (its frame
        // callback); a program ended while that is still owed can hang in Qt's Wayland client
        // at its exit. Queued, so that the request follows the flush of this paint.
        window_ = widget->windowHandle();
        QMetaObject::invokeMethod(
            this,
            [this] {
              if (window_) window_->requestUpdate();
            },
            Qt::QueuedConnection);
      }
    }
    if (event->type() == QEvent::UpdateRequest && window_ != nullptr && watched == window_) {
      window_ = nullptr;
      QCoreApplication::exit(0);
      return true;  // nothing more is drawn
    }
    return false;
  }

 private:
  bool reported_ = false;
  QPointer<QWindow> window_;
};

void InstallFirstPaintReport() {
  qApp->installEventFilter(new FirstPaintReport);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintReport)
