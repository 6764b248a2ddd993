// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "shared/shell/startup.h"
#include "tests/monkey/field_patterns.h"
#include "tests/monkey/typed_text_check.h"

namespace monkey {

// How an event may end a window. A window that closes on any other event is a failure.
enum class EndKind {
  Enter,          // Enter or Return, clicking the default button
  SpaceOnButton,  // Space on a focused push button
  ClickOnButton,  // a mouse click on a push button
  CtrlX,          // the exit command's shortcut
  ClickOnMenu,    // a click on a command of the menu bar
  KeyInMenu,      // Enter or Space on a command the keyboard highlighted in the menu bar
};

QString NameOf(EndKind kind);

// What one program's window must hold after every event. Controls are found by their kind, their
// place and their state, not by name, so that renaming the window's members changes nothing here.
class WindowChecks {
 public:
  virtual ~WindowChecks() = default;
  // Called before each event, to note what the event may change.
  virtual void before() {}
  // Called after each event; returns what broke, or an empty text.
  virtual QString after() = 0;
  // The fields that filter typed keys, with the characters each admits at this moment.
  virtual std::vector<TypedField> typedFields() const = 0;
  // Whether a disabled or read-only field holds a text the user put there, which the program has
  // not written over yet; every other such field holds what the program wrote.
  virtual bool holdsUserText(const QLineEdit& /*field*/) const { return false; }
};

struct ProgramUnderTest {
  // The program's name, title, about dialog and main window, as its main() starts them.
  shell::ProgramInfo info;
  std::set<EndKind> designedEnds;
  std::function<std::unique_ptr<WindowChecks>(QWidget& window, Marks marks)> checks;
};

// The whole run: parses the options, supervises child runs and reports. Returns the exit code.
int MonkeyMain(int argc, char** argv, const ProgramUnderTest& program);

}  // namespace monkey
