// SPDX-License-Identifier: MIT
// Preloaded into the programs whose start-up is measured: ends the event loop right after the first
// window has painted, so a run times "program start to window on screen".
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class QuitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !quitting_) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow()) {
        quitting_ = true;
        // The event loop ends as soon as this paint and its flush to the screen are done,
        // before any work queued behind the first showing.
        QCoreApplication::exit(0);
      }
    }
    return false;
  }

 private:
  bool quitting_ = false;
};

void InstallQuitAfterFirstPaint() {
  qApp->installEventFilter(new QuitAfterFirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)
