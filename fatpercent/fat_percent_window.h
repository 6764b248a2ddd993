// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "shared/shell/main_window.h"
#include "shared/text/text_settings.h"

class QAction;
class QLabel;
class QLineEdit;

namespace controls {
class Announcer;
class Bevel;
class PictureButton;
class TextBox;
}  // namespace controls

namespace fatpercent {

// The fat percentage window: a food's energy and fat content in, the share of its energy that
// comes from fat out, recomputed at every change of either input; below it, advice on fat in a
// diet.
//
// Its controls carry object names for tests: "energyField", "fatField", "resultField",
// "okButton", "adviceText", "aboutCommand", the labels "energyLabel", "fatLabel", "resultLabel",
// "energyUnitLabel", "fatUnitLabel", "resultUnitLabel", and the frames "inputFrame",
// "resultFrame", "adviceFrame".
class FatPercentWindow : public shell::MainWindow {
  Q_OBJECT

 public:
  // Reads and writes numbers and times with the given regional settings.
  explicit FatPercentWindow(const text::TextSettings& settings, QWidget* parent = nullptr);

 private:
  const text::TextSettings settings_;

  void createInputRows();
  void createResultRow();
  void createAdvice();
  void describeControls();

  // Writes the percentage the two inputs give, or "..." when they give none.
  void showFatPercentage();
  // What a key typed into either input becomes: only digits, the decimal mark and Backspace.
  std::optional<char32_t> filterNumberKey(char32_t key) const;

  QLabel* energyLabel_;
  QLabel* fatLabel_;
  QLabel* resultLabel_;
  QLabel* energyUnitLabel_;
  QLabel* fatUnitLabel_;
  QLabel* resultUnitLabel_;
  controls::Bevel* inputFrame_;
  controls::Bevel* resultFrame_;
  controls::Bevel* adviceFrame_;
  QLineEdit* energyField_;
  QLineEdit* fatField_;
  QLineEdit* resultField_;
  // "OK" is the window's default button: Enter that no control claims ends the program.
  controls::PictureButton* okButton_;
  controls::TextBox* adviceText_;
  QAction* aboutCommand_;
  controls::Announcer* announcer_;
};

}  // namespace fatpercent
