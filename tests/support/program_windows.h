// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QWidget>
#include <memory>

#include "calculator/tallimo_info.h"
#include "fatpercent/gorvane_info.h"
#include "predictor/kronvala_info.h"
#include "shared/shell/main_window.h"

// The three programs, for tests that go through all of them.
enum class Program { Kronvala, Tallimo, Gorvane };

Q_DECLARE_METATYPE(Program)

inline shell::ProgramInfo InfoOf(Program program) {
  switch (program) {
    case Program::Kronvala:
      return predictor::KronvalaInfo();
    case Program::Tallimo:
      return calculator::TallimoInfo();
    case Program::Gorvane:
      return fatpercent::GorvaneInfo();
  }
  return {};
}

// The program's main window, as its start-up makes it; with no settings given, it reads and
// writes with a decimal point and a colon.
inline std::unique_ptr<QWidget> NewWindow(Program program,
                                          const text::TextSettings& settings = {}) {
  return InfoOf(program).createWindow(settings);
}
