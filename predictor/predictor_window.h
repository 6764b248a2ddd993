// SPDX-License-Identifier: MIT
#pragma once

#include "shared/shell/main_window.h"
#include "shared/text/text_settings.h"

class QAction;
class QLabel;
class QTabWidget;
class QWidget;

namespace controls {
class Announcer;
class Bevel;
class IntegerSpinBox;
class MaskedTimeEdit;
class PictureButton;
class StringGrid;
class TextBox;
}  // namespace controls

namespace predictor {

// The predictor's main window. On its first page the runner enters a personal record (a
// distance in metres and the time run over it); "Beregn" fills the table below with the
// predicted times for 64 distances. The second page holds the help text.
//
// Its controls carry object names for tests: "pages", "predictionPage", "helpPage",
// "recordDistance", "recordTime", "calculateButton", "closeButton", "predictionTable",
// "helpText", "aboutCommand", and the labels "distanceLabel", "timeLabel" and "recordLabel".
class PredictorWindow : public shell::MainWindow {
  Q_OBJECT

 public:
  // Reads and writes times and numbers with the given regional settings.
  explicit PredictorWindow(const text::TextSettings& settings, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void createPredictionPage();
  void createHelpPage();
  void createHelpText();
  void describeRecordInputs();

  // Writes the table's header row; the window does so when it is first shown, before it first
  // paints, and each time it becomes active from within the program.
  void writeTableHeader();
  // Computes the pace factor from the record and writes the 64 rows, or empties them when the
  // record gives none.
  void showPredictions();

  const text::TextSettings settings_;
  QTabWidget* pages_;
  QWidget* predictionPage_;
  QWidget* helpPage_;
  controls::Bevel* recordFrame_;
  QLabel* distanceLabel_;
  QLabel* timeLabel_;
  QLabel* recordLabel_;
  controls::IntegerSpinBox* recordDistance_;
  controls::MaskedTimeEdit* recordTime_;
  controls::PictureButton* calculateButton_;
  // "Afslut" is the window's default button: Enter that no control claims ends the program.
  controls::PictureButton* closeButton_;
  controls::StringGrid* predictionTable_;
  controls::TextBox* helpText_ = nullptr;  // made when the help page is first opened
  QAction* aboutCommand_;
  bool shownBefore_ = false;
  controls::Announcer* announcer_;
};

}  // namespace predictor
