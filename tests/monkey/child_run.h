// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>

#include "tests/monkey/input_events.h"
#include "tests/monkey/monkey_options.h"
#include "tests/monkey/program_under_test.h"
#include "tests/monkey/random_stream.h"
#include "tests/monkey/typed_text_check.h"

namespace monkey {

// One seeded run in one regional setting, inside the process that shows the windows. Each event
// runs from a zero timer, so that events go on inside the nested event loops of the error box,
// the about dialog and context menus, the way a user goes on clicking there. A window that ends
// as designed is recreated, with a fresh about dialog, as the program's start-up would.
class ChildRun : public QObject {
 public:
  ChildRun(const ProgramUnderTest& program, const MonkeyOptions& options, const QString& locale);

  // Runs every event; returns the exit code. An invariant break exits at once (event_log.h).
  int run();

 private:
  // An event that has started and not yet ended; events run inside the loops it opens.
  struct RunningEvent {
    int number = 0;
    bool onWindow = false;  // given to the main window, not to a dialog or pop-up
    InputEvents::Planned planned;
  };

  bool eventFilter(QObject* watched, QEvent* event) override;
  void step();
  bool loopStillRuns(int level);
  void ensureTimers();
  void setTimersRunning(bool running);
  QWidget* topWindow() const;
  void runOneEvent(QWidget* top, int number);
  void noteDialog(QWidget* dialog, int number);
  void noteState();
  void checkAfter(const RunningEvent& event, int inner = 0);
  void checkWindowEnd(int number, const InputEvents::Planned& event);
  void finish();

  const ProgramUnderTest& program_;
  MonkeyOptions options_;
  Marks marks_;
  RandomStream random_;
  InputEvents input_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<WindowChecks> checks_;
  TypedTextCheck typedText_;
  // A timer does not fire again inside a nested loop that its own event opened, so each level
  // of nesting steps on another one.
  std::vector<std::unique_ptr<QTimer>> timers_;

  int done_ = 0;  // events run so far
  std::vector<int> busyLoopLevels_;
  std::vector<RunningEvent> running_;
  // Dialogs and pop-ups in the order they were shown, and the one each nested event loop (by
  // its level) was found running for.
  std::vector<QPointer<QWidget>> shown_;
  std::map<int, QPointer<QWidget>> loopWindows_;
  bool windowEnded_ = false;
  bool finished_ = false;
  int windows_ = 0;
  std::map<EndKind, int> ends_;
  int errorBoxes_ = 0;
  int aboutBoxes_ = 0;
  int popups_ = 0;
  struct DialogVisit {
    QPointer<QWidget> dialog;
    int events = 0;
    int limit = 0;
  };
  std::vector<DialogVisit> dialogs_;
};

}  // namespace monkey
