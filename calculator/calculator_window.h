// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "calculator/solver.h"
#include "shared/shell/main_window.h"
#include "shared/text/text_settings.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace controls {
class Announcer;
class Bevel;
class MaskedTimeEdit;
}  // namespace controls

namespace calculator {

// Tallimo's main window. Above, one of distance, speed and time is solved from the other two at
// every change of an input: the ticked target box says which, and its field takes no input.
// Below, a value is converted between units as it is typed.
//
// Its controls carry object names for tests: "distanceField", "speedField", "timeField", their
// target boxes "distanceTarget", "speedTarget", "timeTarget", the speed mode's "speedModeBox",
// "paceMode" and "kmPerHourMode", the converter's "valueField", "sourceUnit", "targetUnit" and
// "resultField", the menu's "closeCommand" and "aboutCommand", the frames "solverFrame" and
// "converterFrame", and the labels "solverHeading", "distanceLabel", "speedLabel", "timeLabel",
// "converterHeading", "convertLabel" and "toLabel".
class CalculatorWindow : public shell::MainWindow {
  Q_OBJECT

 public:
  // Reads and writes numbers and times with the given regional settings.
  explicit CalculatorWindow(const text::TextSettings& settings, QWidget* parent = nullptr);

 private:
  const text::TextSettings settings_;

  void createSolverControls();
  void createConverterControls();
  void createMenu();
  void describeControls();
  void describeUnits();
  QString speedUnit() const;
  void orderTabStops();
  void connectHandlers();

  SpeedMode speedMode() const;

  // Puts both unit lists on their first entries; the window does so when it first becomes
  // active.
  void selectFirstUnits();
  // Solves the ticked quantity from the other two and writes it into its field.
  void solveTickedQuantity();
  // Ticks the given box alone and disables the field beside it.
  void pickTarget(QCheckBox* box);
  // What a typed key becomes in the distance (and result) field, the speed field, and the value
  // field.
  std::optional<char32_t> filterNumberKey(char32_t key) const;
  std::optional<char32_t> filterSpeedKey(char32_t key) const;
  std::optional<char32_t> filterValueKey(char32_t key) const;
  // Fills the target list with the units of the source unit's kind, then converts.
  void rebuildTargetUnits();
  // Writes the value converted from the source to the target unit, when it is a number.
  void convert();

  controls::Bevel* solverFrame_;
  QLabel* solverHeading_;
  QLabel* distanceLabel_;
  QLabel* speedLabel_;
  QLabel* timeLabel_;
  QLineEdit* distanceField_;
  QLineEdit* speedField_;
  controls::MaskedTimeEdit* timeField_;
  QCheckBox* distanceTarget_;
  QCheckBox* speedTarget_;
  QCheckBox* timeTarget_;
  QGroupBox* speedModeBox_;
  QRadioButton* paceMode_;
  QRadioButton* kmPerHourMode_;
  QButtonGroup* speedModes_;

  controls::Bevel* converterFrame_;
  QLabel* converterHeading_;
  QLabel* convertLabel_;
  QLabel* toLabel_;
  QLineEdit* valueField_;
  QComboBox* sourceUnit_;
  QComboBox* targetUnit_;
  QLineEdit* resultField_;

  QAction* closeCommand_;
  QAction* aboutCommand_;
  controls::Announcer* announcer_;

  // Raised while pickTarget ticks and unticks the boxes, whose own events then do nothing.
  bool pickingTarget_ = false;
};

}  // namespace calculator
