// SPDX-License-Identifier: MIT
// Preloaded into the programs whose start-up is measured: ends each run right after the first
// window has painted and its picture has reached the X server, so a run measures "program start
// to window on screen" and nothing of the program's end.
//
// The end happens inside first_paint_reached(), which callgrind is told to leave uncounted
// (--toggle-collect), so an instruction count runs from exec to the first paint. When
// FIRST_PAINT_REPORT names a file, the peak resident memory up to then (VmHWM, in kB) is
// appended to it.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" __attribute__((noinline, visibility("default"))) void first_paint_reached() {
  // Waits until the X server has taken every request sent so far, the first picture included.
  QGuiApplication::sync();
  if (const char* report = std::getenv("FIRST_PAINT_REPORT")) {
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
      char line[256];
      while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) != 0) continue;
        if (std::FILE* out = std::fopen(report, "a")) {
          std::fprintf(out, "%ld\n", std::strtol(line + 6, nullptr, 10));
          std::fclose(out);
        }
      }
      std::fclose(status);
    }
  }
  // Nothing more of the program runs: its end is no part of its start.
  _exit(0);
}

namespace {

class QuitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isWindow()) {
        painted_ = true;
        // Queued: the window's paint and its flush to the screen finish first.
        QMetaObject::invokeMethod(qApp, &first_paint_reached, Qt::QueuedConnection);
      }
    }
    return false;
  }

 private:
  bool painted_ = false;
};

void InstallQuitAfterFirstPaint() {
  qApp->installEventFilter(new QuitAfterFirstPaint);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallQuitAfterFirstPaint)
