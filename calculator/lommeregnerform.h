#pragma once

#include <optional>

#include "shared/shell/main_window.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace controls {
class Bevel;
class MaskedTimeEdit;
}  // namespace controls

namespace calculator {

// Tallimo's main window. Above, one of distance, speed and time is solved from the other two at
// every change of an input; below, a value is converted between units as it is typed.
class Tlommeregnerform : public shell::MainWindow {
  Q_OBJECT

 public:
  explicit Tlommeregnerform(QWidget* parent = nullptr);
  ~Tlommeregnerform() override;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QGroupBox* RadioGroup1;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  controls::MaskedTimeEdit* MaskEdit1;
  QLabel* Label10;
  controls::Bevel* Bevel1;
  controls::Bevel* Bevel3;
  QLabel* Label11;
  QLabel* Label12;
  QLabel* Label13;
  QLineEdit* Edit3;
  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  QLineEdit* Edit4;
  QAction* Afslut1;
  QAction* OmZelmora1;

  // The items of RadioGroup1, in item order: the speed as a pace, the speed in km/h.
  QRadioButton* RadioGroup1Pace;
  QRadioButton* RadioGroup1KmPerHour;

  // The item index of RadioGroup1.
  int RadioGroup1ItemIndex() const;

 private:
  void CreateSolverControls();
  void CreateConverterControls();
  void CreateMenu();
  void SetTabOrder();
  void ConnectHandlers();

  void FormActivate();
  void Edit1Change();
  void Edit2Change();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void SelectTarget(QCheckBox* sender);
  std::optional<char32_t> Edit1KeyPress(char32_t key) const;
  std::optional<char32_t> Edit2KeyPress(char32_t key) const;
  std::optional<char32_t> Edit3KeyPress(char32_t key) const;
  void ComboBox1Change();
  void ComboBox2Change();
  void Afslut1Click();
  void OmZelmora1Click();

  void SolveIntoTarget();

  QButtonGroup* radioGroup1Items_;
  // Raised while SelectTarget ticks and unticks the boxes, whose own events then do nothing.
  bool SelectingTarget = false;
};

// The program-wide reference to the one main window.
extern Tlommeregnerform* lommeregnerform;

}  // namespace calculator
