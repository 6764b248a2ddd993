#pragma once

#include <optional>

#include "shared/shell/main_window.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;

namespace controls {
class Bevel;
class PictureButton;
class TextBox;
}  // namespace controls

namespace fatpercent {

// The fat percentage window: a food's energy and fat content in, the share of its energy that
// comes from fat out, recomputed at every change of either input.
class TForm1 : public shell::MainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  controls::Bevel* Bevel1;
  controls::Bevel* Bevel2;
  controls::Bevel* Bevel3;
  QLineEdit* Edit1;
  QLineEdit* Edit2;
  QLineEdit* Edit3;
  controls::PictureButton* BitBtn1;
  controls::TextBox* Memo1;
  QMenuBar* MainMenu1;
  QAction* OmZelmora1;

 private:
  void CreateInputRows();
  void CreateResultRow();
  void CreateAdvice();

  void Edit1Change();
  std::optional<char32_t> Edit1KeyPress(char32_t key) const;
  void BitBtn1Click();
  void OmZelmora1Click();
};

// The program-wide reference to the one main window.
extern TForm1* Form1;

}  // namespace fatpercent
