// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A window's control by the object name the window gives it; a missing one ends the test run, as
// it means the window and the test disagree about what the window holds.
template <class Control>
Control* NamedPart(const QObject& window, const char* name) {
  Control* control = window.findChild<Control*>(QString::fromLatin1(name));
  if (control == nullptr) qFatal("no control named %s", name);
  return control;
}
