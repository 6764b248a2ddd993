// SPDX-License-Identifier: MIT
#include "tests/monkey/child_run.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "shared/controls/masked_time_edit.h"
#include "shared/shell/application.h"
#include "shared/shell/main_window.h"
#include "tests/monkey/drawn_text_check.h"
#include "tests/monkey/event_log.h"
#include "tests/monkey/field_patterns.h"
#include "tests/monkey/random_content.h"

namespace monkey {

namespace {

bool IsDialogOrPopup(const QWidget& widget) {
  return widget.isWindow() && (widget.isModal() || widget.windowType() == Qt::Popup);
}

}  // namespace

ChildRun::ChildRun(const ProgramUnderTest& program, const MonkeyOptions& options,
                   const QString& locale)
    : program_(program),
      options_(options),
      marks_(MarksOfLocale(locale)),
      random_(options.seed),
      input_(random_, marks_) {
  qApp->installEventFilter(this);
}

// Notes the order in which dialogs and pop-ups show.
bool ChildRun::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    if (IsDialogOrPopup(*widget)) {
      shown_.erase(std::remove_if(shown_.begin(), shown_.end(),
                                  [widget](const QPointer<QWidget>& window) {
                                    return window.isNull() || window == widget ||
                                           !window->isVisible();
                                  }),
                   shown_.end());
      shown_.push_back(widget);
    }
  }
  return QObject::eventFilter(watched, event);
}

// One more timer than the levels in use, so that a loop opened by the running event gets steps.
void ChildRun::ensureTimers() {
  while (timers_.size() < busyLoopLevels_.size() + 2) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(0);
    connect(timer.get(), &QTimer::timeout, this, &ChildRun::step);
    timer->start();
    timers_.push_back(std::move(timer));
  }
}

void ChildRun::setTimersRunning(bool running) {
  for (const auto& timer : timers_) {
    if (running) {
      timer->start();
    } else {
      timer->stop();
    }
  }
}

int ChildRun::run() {
  while (!finished_) {
    window_ = program_.info.createWindow(shell::Application::instance()->textSettings());
    checks_ = program_.checks(*window_, marks_);
    typedText_ = TypedTextCheck();
    windowEnded_ = false;
    ++windows_;
    ensureTimers();
    setTimersRunning(true);
    shell::RunMainWindow(*window_, program_.info);
    setTimersRunning(false);
    if (!finished_ && !windowEnded_) Fail(QStringLiteral("the event loop ended, the window open"));
    checks_.reset();
    window_.reset();
  }
  QStringList ends;
  for (const auto& [kind, count] : ends_)
    ends << QStringLiteral("%1 %2").arg(NameOf(kind)).arg(count);
  WriteLine(QStringLiteral("summary: events %1, windows %2, designed ends: %3; error boxes %4, "
                           "about dialogs %5, pop-ups %6, pastes %7, drops %8 (%9 taken)")
                .arg(done_)
                .arg(windows_)
                .arg(ends.isEmpty() ? QStringLiteral("none") : ends.join(QStringLiteral(", ")))
                .arg(errorBoxes_)
                .arg(aboutBoxes_)
                .arg(popups_)
                .arg(input_.pastes())
                .arg(input_.drops())
                .arg(input_.acceptedDrops()));
  return 0;
}

// The window that real input would reach: an open pop-up, else a modal dialog, else the window.
QWidget* ChildRun::topWindow() const {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return window_ != nullptr && window_->isVisible() ? window_.get() : nullptr;
}

void ChildRun::step() {
  if (finished_ || windowEnded_) return;
  // The input helpers process events between key presses; only a nested loop that an event
  // opened (a dialog, a context menu) may take the next event.
  const int level = QThread::currentThread()->loopLevel();
  if (!busyLoopLevels_.empty() && level <= busyLoopLevels_.back()) return;
  if (!loopStillRuns(level)) return;
  if (done_ >= options_.events) {
    finish();
    return;
  }
  QWidget* top = topWindow();
  if (top == nullptr) return;
  busyLoopLevels_.push_back(level);
  ensureTimers();
  runOneEvent(top, ++done_);
  busyLoopLevels_.pop_back();
}

// Each nested event loop runs for a dialog or pop-up: the newest one shown that no outer loop
// runs for. A loop whose window has closed ends at its next turn and handles nothing more, so
// real input waits for the loop below it. A loop may also be left waiting under one opened
// later (a context menu under the error box that a refused leave brought up): input then goes
// to the newer window, as it would for a user.
bool ChildRun::loopStillRuns(int level) {
  loopWindows_.erase(loopWindows_.lower_bound(level), loopWindows_.end());
  if (level <= 1) return true;
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it) {
    const QPointer<QWidget>& window = *it;
    if (window.isNull() || !window->isVisible()) continue;
    const bool outer = std::any_of(loopWindows_.begin(), loopWindows_.end(),
                                   [&window](const auto& loop) { return loop.second == window; });
    if (outer) continue;
    loopWindows_[level] = window;
    return true;
  }
  return false;
}

void ChildRun::noteDialog(QWidget* dialog, int number) {
  for (auto it = dialogs_.begin(); it != dialogs_.end();) {
    it = it->dialog.isNull() || !it->dialog->isVisible() ? dialogs_.erase(it) : it + 1;
  }
  for (const DialogVisit& visit : dialogs_) {
    if (visit.dialog == dialog) return;
  }
  const bool popup = dialog->windowType() == Qt::Popup;
  if (popup) {
    ++popups_;
  } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    ++errorBoxes_;
    // The only error a user meets is the time field's refusal to be left half filled.
    const bool hasTimeField = window_->findChild<controls::MaskedTimeEdit*>() != nullptr;
    if (!hasTimeField || !box->text().startsWith(QLatin1String(controls::kInvalidInputMessage))) {
      Fail(QStringLiteral("after event %1 an error box says %2").arg(number - 1).arg(box->text()));
    }
  } else {
    ++aboutBoxes_;
  }
  dialogs_.push_back({dialog, 0, popup ? random_.between(1, 8) : random_.between(1, 6)});
}

void ChildRun::runOneEvent(QWidget* top, int number) {
  const bool popup = top->windowType() == Qt::Popup;
  if (top != window_.get()) noteDialog(top, number);
  // An event that runs inside a loop that an outer event opened: what the outer one did so far
  // is checked as its doing.
  if (running_.empty()) {
    noteState();
  } else {
    checkAfter(running_.back(), number);
  }
  // Where no window manager hands the focus back after a dialog, the user's click would; what
  // the window does on that activation belongs to this event.
  if (!popup && QGuiApplication::focusWindow() != top->windowHandle()) {
    top->activateWindow();
    QCoreApplication::processEvents();
  }
  running_.push_back({number, top == window_.get(), {}});
  const auto announce = [this, number](const InputEvents::Planned& planned) {
    running_.back().planned = planned;
    WriteLine(QStringLiteral("event %1: %2").arg(number).arg(planned.description));
  };

  bool closeIt = false;
  for (DialogVisit& visit : dialogs_) {
    if (visit.dialog != top) continue;
    closeIt = ++visit.events > visit.limit;
    if (visit.events > visit.limit + 40) {
      Fail(QStringLiteral("%1 stays open after 40 attempts to close it").arg(Describe(top)));
    }
  }
  InputEvents::Planned planned;
  if (closeIt && popup) {
    planned.description = QStringLiteral("key Escape in the pop-up ") + Describe(top);
    announce(planned);
    input_.runKey(top, Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier);
  } else if (closeIt) {
    planned = input_.runDialogClose(top, announce);
  } else {
    planned = input_.runRandomEvent(top, announce);
  }

  const RunningEvent event = running_.back();
  running_.pop_back();
  if (finished_ || windowEnded_ || window_ == nullptr) return;
  if (!window_->isVisible()) {
    checkWindowEnd(number, planned);
    return;
  }
  checkAfter(event);
}

void ChildRun::checkWindowEnd(int number, const InputEvents::Planned& event) {
  windowEnded_ = true;
  if (!event.endKind || program_.designedEnds.count(*event.endKind) == 0) {
    Fail(QStringLiteral("the window closed on event %1 (%2)").arg(number).arg(event.description));
  }
  ++ends_[*event.endKind];
  WriteLine(QStringLiteral("end %1: %2").arg(number).arg(NameOf(*event.endKind)));
  if (done_ >= options_.events) finished_ = true;
  QCoreApplication::exit(0);
}

// The state every check compares the next one with.
void ChildRun::noteState() {
  checks_->before();
  typedText_.before(checks_->typedFields());
}

// Checks what `event` did: all of it, or (when `inner` names an event that starts inside a loop
// the event opened) what it did until then.
void ChildRun::checkAfter(const RunningEvent& event, int inner) {
  const QString when =
      inner == 0
          ? QStringLiteral("after event %1").arg(event.number)
          : QStringLiteral("in event %1, before event %2 inside it").arg(event.number).arg(inner);
  const auto failIf = [&when](const QString& broken) {
    if (!broken.isEmpty()) Fail(when + QStringLiteral(": ") + broken);
  };
  failIf(checks_->after());
  // Keys given to a dialog or a pop-up reach no field of the window.
  failIf(typedText_.after(event.onWindow ? event.planned.keyEffect : KeyEffect::None));
  for (const QLineEdit* field : window_->findChildren<QLineEdit*>()) {
    const bool programWrites = field->isReadOnly() || !field->isEnabled();
    if (programWrites && !checks_->holdsUserText(*field) && ShowsInfinityOrNan(field->text())) {
      failIf(Describe(field) + QStringLiteral(" shows an infinite or undefined value"));
    }
  }
  for (const auto* time : window_->findChildren<controls::MaskedTimeEdit*>()) {
    if (!KeepsTimeMask(time->displayText(), marks_.time)) {
      failIf(QStringLiteral("the time field lost its mask: ") + Quoted(time->displayText()));
    }
  }
  failIf(CheckDrawnTexts(*window_));
  noteState();
}

void ChildRun::finish() {
  finished_ = true;
  if (window_ != nullptr && window_->isVisible()) checkAfter({done_, false, {}});
  QCoreApplication::exit(0);
}

}  // namespace monkey
