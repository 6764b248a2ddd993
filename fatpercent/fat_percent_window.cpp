// SPDX-License-Identifier: MIT
#include "fatpercent/fat_percent_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "fatpercent/advice_text.h"
#include "fatpercent/fat_energy.h"
#include "shared/controls/announcer.h"
#include "shared/controls/bevel.h"
#include "shared/controls/computed_text.h"
#include "shared/controls/elided_field.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/placed_edit.h"
#include "shared/controls/placed_label.h"
#include "shared/controls/select_after_focus.h"
#include "shared/controls/text_box.h"
#include "shared/controls/typed_key_filter.h"
#include "shared/shell/about_command.h"
#include "shared/text/key_filter.h"
#include "shared/text/text_settings.h"

namespace fatpercent {

namespace {

constexpr QSize kClientSize(324, 337);
constexpr QSize kEditSize(60, 21);

QLabel* PlaceNamedLabel(const char* name, const QString& caption, int left, int top,
                        QWidget* parent) {
  QLabel* label = controls::PlaceLabel(caption, left, top, parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

FatPercentWindow::FatPercentWindow(const text::TextSettings& settings, QWidget* parent)
    : shell::MainWindow(kClientSize, parent), settings_(settings) {
  setObjectName("fatPercentWindow");
  setWindowTitle("Beregning af fedtprocent");

  inputFrame_ = new controls::Bevel(QRect(16, 24, 289, 81), client());
  resultFrame_ = new controls::Bevel(QRect(16, 124, 289, 45), client());
  adviceFrame_ = new controls::Bevel(QRect(16, 184, 289, 105), client());
  inputFrame_->setObjectName("inputFrame");
  resultFrame_->setObjectName("resultFrame");
  adviceFrame_->setObjectName("adviceFrame");
  createInputRows();
  createResultRow();
  createAdvice();
  announcer_ = new controls::Announcer(client());

  okButton_ = new controls::PictureButton("OK", controls::OkPicture(), client());
  okButton_->setObjectName("okButton");
  okButton_->setGeometry(120, 304, 75, 25);
  setDefaultButton(okButton_);

  aboutCommand_ = menuBar()->addAction("&Om Zelmora....");
  aboutCommand_->setObjectName("aboutCommand");

  describeControls();

  setTabOrder(energyField_, fatField_);
  setTabOrder(fatField_, resultField_);
  setTabOrder(resultField_, okButton_);
  setTabOrder(okButton_, adviceText_);
  energyField_->setFocus();

  // A number too wide for its field is drawn cut with a mark, never as another number.
  for (QLineEdit* field : {energyField_, fatField_, resultField_}) {
    controls::ElideWhenCut(field);
    controls::SelectAfterFocus(*field);
  }

  auto* keyFilter =
      new controls::TypedKeyFilter([this](char32_t key) { return filterNumberKey(key); }, this);
  keyFilter->attachTo(energyField_);
  keyFilter->attachTo(fatField_);
  connect(energyField_, &QLineEdit::textChanged, this, &FatPercentWindow::showFatPercentage);
  connect(fatField_, &QLineEdit::textChanged, this, &FatPercentWindow::showFatPercentage);
  connect(okButton_, &QPushButton::clicked, this, &QWidget::close);
  shell::ConnectAboutCommand(*aboutCommand_);
}

void FatPercentWindow::createInputRows() {
  energyLabel_ = PlaceNamedLabel("energyLabel", "Indtast energiindhold", 24, 40, client());
  fatLabel_ = PlaceNamedLabel("fatLabel", "Indtast fedtindhold", 24, 80, client());
  energyUnitLabel_ = PlaceNamedLabel("energyUnitLabel", "kJ", 216, 40, client());
  fatUnitLabel_ = PlaceNamedLabel("fatUnitLabel", "gram/100 gram", 216, 80, client());
  energyField_ = controls::PlaceEdit("energyField", QRect(QPoint(136, 32), kEditSize), client());
  fatField_ = controls::PlaceEdit("fatField", QRect(QPoint(136, 72), kEditSize), client());
}

void FatPercentWindow::createResultRow() {
  resultLabel_ = PlaceNamedLabel("resultLabel", "Varen indeholder", 24, 144, client());
  resultUnitLabel_ = PlaceNamedLabel("resultUnitLabel", "energi-% fedt", 216, 144, client());
  resultField_ = controls::PlaceEdit("resultField", QRect(QPoint(136, 136), kEditSize), client());
  // Read-only, yet drawn in the normal field colour rather than greyed.
  resultField_->setReadOnly(true);
}

void FatPercentWindow::createAdvice() {
  adviceText_ = new controls::TextBox(client());
  adviceText_->setObjectName("adviceText");
  adviceText_->setGeometry(24, 200, 265, 73);
  adviceText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  adviceText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  adviceText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control, as in every other field of the window.
  adviceText_->setTabChangesFocus(true);
  adviceText_->setFlowingLines(AdviceLines());
}

// What a screen reader says for each control. Each field's label and unit label are tied to it;
// none has a mnemonic, so tying them changes nothing that is shown.
void FatPercentWindow::describeControls() {
  energyLabel_->setBuddy(energyField_);
  energyUnitLabel_->setBuddy(energyField_);
  fatLabel_->setBuddy(fatField_);
  fatUnitLabel_->setBuddy(fatField_);
  resultLabel_->setBuddy(resultField_);
  resultUnitLabel_->setBuddy(resultField_);

  energyField_->setAccessibleName(QString::fromUtf8("Energiindhold i kJ pr. 100 gram"));
  fatField_->setAccessibleName(QString::fromUtf8("Fedtindhold i gram pr. 100 gram"));
  resultField_->setAccessibleName(QString::fromUtf8("Energiprocent fra fedt"));
  // Screen readers speak a field's first tied label and its description, not a second label:
  // the unit label's text leads the description.
  energyField_->setAccessibleDescription(energyUnitLabel_->text());
  fatField_->setAccessibleDescription(fatUnitLabel_->text());
  resultField_->setAccessibleDescription(
      resultUnitLabel_->text() +
      QString::fromUtf8(
          "; den del af varens energi, der kommer fra fedt; tre punktummer når den ikke kan "
          "beregnes"));
  okButton_->setAccessibleDescription(QString::fromUtf8("Lukker programmet"));
  adviceText_->setAccessibleName(QString::fromUtf8("Råd om fedt i kosten"));
}

void FatPercentWindow::showFatPercentage() {
  const std::u32string percent = FatEnergyPercentText(
      energyField_->text().toStdU32String(), fatField_->text().toStdU32String(), settings_);
  controls::WriteComputedText(*resultField_, QString::fromStdU32String(percent));
  // Said with the labels around it; no percentage is left unsaid rather than read as dots.
  if (percent == kNoFatPercent) {
    announcer_->withdraw();
  } else {
    announcer_->announceChange(resultLabel_->text() + u' ' + resultField_->text() + u' ' +
                               resultUnitLabel_->text());
  }
}

std::optional<char32_t> FatPercentWindow::filterNumberKey(char32_t key) const {
  return text::FilterKey(key, settings_.DecimalMark);
}

}  // namespace fatpercent
