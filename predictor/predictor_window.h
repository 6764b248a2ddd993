#pragma once

#include <QFont>

#include "shared/shell/main_window.h"

class QLabel;
class QTabWidget;
class QWidget;
class QBrush;

namespace controls {
class Bevel;
class IntegerSpinBox;
class MaskedTimeEdit;
class PictureButton;
class StringGrid;
class TextBox;
enum class GridDrawState;
}  // namespace controls

namespace predictor {

// The predictor's main window: a personal record in, 64 predicted finish times out.
class TPredictFinishTimeForm : public shell::MainWindow {
  Q_OBJECT

 public:
  explicit TPredictFinishTimeForm(QWidget* parent = nullptr);
  ~TPredictFinishTimeForm() override;

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  controls::Bevel* Bevel1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  controls::IntegerSpinBox* SpinEdit1;
  controls::MaskedTimeEdit* MaskEdit1;
  controls::PictureButton* BitBtn1;
  controls::PictureButton* BitBtn3;
  controls::StringGrid* ColorStringGrid1;
  controls::TextBox* Memo1;
  QAction* Omprogrammet1;

 private:
  void CreatePredictionPage();
  void CreateHelpPage();

  void FormActivate();
  void BitBtn1Click();
  void BitBtn3Click();
  void Omprogrammet1Click();
  void ColorStringGrid1GetCellColor(int row, int col, controls::GridDrawState state, QBrush* brush,
                                    QFont* font);
};

// The program-wide reference to the one main window.
extern TPredictFinishTimeForm* PredictFinishTimeForm;

}  // namespace predictor
