// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QWidget>
#include <memory>

#include "calculator/calculator_window.h"
#include "fatpercent/fat_percent_window.h"
#include "predictor/predictor_window.h"

// The three programs' main windows, for tests that go through all of them.
enum class Program { Kronvala, Tallimo, Gorvane };

Q_DECLARE_METATYPE(Program)

inline std::unique_ptr<QWidget> NewWindow(Program program) {
  switch (program) {
    case Program::Kronvala:
      return std::make_unique<predictor::PredictorWindow>();
    case Program::Tallimo:
      return std::make_unique<calculator::CalculatorWindow>();
    case Program::Gorvane:
      return std::make_unique<fatpercent::FatPercentWindow>();
  }
  return nullptr;
}
