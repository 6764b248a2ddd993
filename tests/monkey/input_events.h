// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "tests/monkey/field_patterns.h"
#include "tests/monkey/program_under_test.h"
#include "tests/monkey/random_stream.h"

namespace monkey {

// One random input event on a top-level window (the main window, a modal dialog or a pop-up),
// given through the window system's entry points as real input is: keys and clicks to the
// window, which routes them; drags and drops as enter, move and drop events to the window.
class InputEvents {
 public:
  InputEvents(RandomStream& random, Marks marks) : random_(random), marks_(marks) {}

  struct Planned {
    QString description;
    std::optional<EndKind> endKind;  // how this event would end the window as designed
    KeyEffect keyEffect = KeyEffect::None;
  };

  // Chooses an event for the window, writes its description through `announce` and runs it.
  Planned runRandomEvent(QWidget* top, const std::function<void(const Planned&)>& announce);

  // Events that close a modal dialog: for a message box a key or a click on its button, for
  // any other dialog its title-bar close.
  Planned runDialogClose(QWidget* dialog, const std::function<void(const Planned&)>& announce);

  // A key alone, as Escape to leave a pop-up.
  void runKey(QWidget* top, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);

  int pastes() const { return pastes_; }
  int drops() const { return drops_; }
  int acceptedDrops() const { return acceptedDrops_; }

 private:
  struct Key {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    QString name;
  };

  Key randomKey(int kind);
  QPoint randomPointIn(QWidget* top, QWidget** control);
  QPoint randomPointAnywhere(QWidget* top);
  void setRandomClipboard(QString* description);
  Planned planKey(QWidget* top, const Key& key);
  void drop(QWidget* top, Planned* planned, const std::function<void(const Planned&)>& announce);

  RandomStream& random_;
  Marks marks_;
  int pastes_ = 0;
  int drops_ = 0;
  int acceptedDrops_ = 0;
};

// A widget as the event list names it: class, object name and visible text where it has one.
QString Describe(const QWidget* widget);

}  // namespace monkey
