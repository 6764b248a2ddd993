// SPDX-License-Identifier: MIT
#include "calculator/calculator_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "calculator/solver.h"
#include "calculator/target_box.h"
#include "calculator/units.h"
#include "shared/controls/announcer.h"
#include "shared/controls/bevel.h"
#include "shared/controls/computed_text.h"
#include "shared/controls/elided_field.h"
#include "shared/controls/etched_group_box.h"
#include "shared/controls/followed_palette.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/controls/placed_edit.h"
#include "shared/controls/placed_label.h"
#include "shared/controls/readable_colour.h"
#include "shared/controls/typed_key_filter.h"
#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "shared/text/key_filter.h"
#include "shared/text/text_settings.h"

namespace calculator {

namespace {

constexpr QSize kClientSize(350, 269);
constexpr QSize kEditSize(57, 21);
constexpr QSize kCheckBoxSize(25, 17);
constexpr QSize kComboBoxSize(89, 21);
constexpr int kPaceItem = 0;
constexpr int kKmPerHourItem = 1;

QLabel* PlaceHeading(const QString& caption, int left, int top, QWidget* parent) {
  return controls::PlaceLabel(caption, left, top, parent, QFont::Bold);
}

QCheckBox* PlaceTargetBox(int left, int top, bool ticked, QWidget* parent) {
  auto* box = new TargetBox(parent);
  box->setGeometry(QRect(QPoint(left, top), kCheckBoxSize));
  box->setChecked(ticked);
  return box;
}

QComboBox* PlaceUnitList(int left, int top, const std::vector<std::u32string>& names,
                         QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setGeometry(QRect(QPoint(left, top), kComboBoxSize));
  for (const std::u32string& name : names) list->addItem(QString::fromStdU32String(name));
  return list;
}

// The choice is one tab stop, at its selected item; arrow keys move between the items.
void KeepTabStopOnSelectedItem(QButtonGroup* items) {
  const auto placeTabStop = [items] {
    for (QAbstractButton* item : items->buttons()) {
      item->setFocusPolicy(item->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
  };
  placeTabStop();
  QObject::connect(items, &QButtonGroup::buttonToggled, items, placeTabStop);
}

std::u32string TextOf(const QLineEdit* field) {
  return field->text().toStdU32String();
}

}  // namespace

CalculatorWindow::CalculatorWindow(const text::TextSettings& settings, QWidget* parent)
    : shell::MainWindow(kClientSize, parent), settings_(settings) {
  setObjectName(QStringLiteral("calculatorWindow"));
  setWindowTitle(QStringLiteral("\"Lommeregneren\""));

  createSolverControls();
  createConverterControls();
  announcer_ = new controls::Announcer(client());
  createMenu();
  describeControls();
  orderTabStops();
  distanceField_->setFocus();
  connectHandlers();
}

void CalculatorWindow::createSolverControls() {
  QWidget* area = client();
  solverFrame_ = new controls::Bevel(QRect(8, 8, 329, 137), area);
  solverFrame_->setObjectName(QStringLiteral("solverFrame"));
  solverHeading_ =
      PlaceHeading(QStringLiteral("Omregn mellem distance, hastighed og tid:"), 24, 16, area);
  solverHeading_->setObjectName(QStringLiteral("solverHeading"));
  controls::SetReadableColour(*solverHeading_, QPalette::WindowText, Qt::black, QPalette::Window);

  distanceLabel_ = controls::PlaceLabel(QStringLiteral("Distance (km):"), 24, 48, area);
  distanceLabel_->setObjectName(QStringLiteral("distanceLabel"));
  distanceField_ = controls::PlaceEdit("distanceField", QRect(QPoint(104, 40), kEditSize), area,
                                       QStringLiteral("0"));
  distanceTarget_ = PlaceTargetBox(176, 45, false, area);
  distanceTarget_->setObjectName(QStringLiteral("distanceTarget"));

  speedLabel_ = controls::PlaceLabel(QStringLiteral("Hastighed:"), 24, 80, area);
  speedLabel_->setObjectName(QStringLiteral("speedLabel"));
  speedField_ = controls::PlaceEdit("speedField", QRect(QPoint(104, 72), kEditSize), area,
                                    QStringLiteral("0"));
  speedTarget_ = PlaceTargetBox(176, 77, false, area);
  speedTarget_->setObjectName(QStringLiteral("speedTarget"));

  timeLabel_ = controls::PlaceLabel(QStringLiteral("Tid:"), 24, 112, area);
  timeLabel_->setObjectName(QStringLiteral("timeLabel"));
  timeField_ = new controls::MaskedTimeEdit(settings_, area);
  timeField_->setObjectName(QStringLiteral("timeField"));
  timeField_->setGeometry(QRect(QPoint(104, 104), kEditSize));
  timeField_->setTimeText(QStringLiteral("00:00:00"));
  // The time is the target at start, and the target's field takes no input.
  timeField_->setEnabled(false);
  timeTarget_ = PlaceTargetBox(176, 109, true, area);
  timeTarget_->setObjectName(QStringLiteral("timeTarget"));

  speedModeBox_ = new controls::EtchedGroupBox(area);
  speedModeBox_->setObjectName(QStringLiteral("speedModeBox"));
  speedModeBox_->setGeometry(208, 56, 113, 57);
  paceMode_ = new QRadioButton(QStringLiteral("Min/km (mm:ss)"), speedModeBox_);
  paceMode_->setObjectName(QStringLiteral("paceMode"));
  paceMode_->setGeometry(8, 9, 101, 17);
  kmPerHourMode_ = new QRadioButton(QStringLiteral("Km/t"), speedModeBox_);
  kmPerHourMode_->setObjectName(QStringLiteral("kmPerHourMode"));
  kmPerHourMode_->setGeometry(8, 31, 101, 17);
  speedModes_ = new QButtonGroup(speedModeBox_);
  speedModes_->addButton(paceMode_, kPaceItem);
  speedModes_->addButton(kmPerHourMode_, kKmPerHourItem);
  kmPerHourMode_->setChecked(true);
  KeepTabStopOnSelectedItem(speedModes_);
}

void CalculatorWindow::createConverterControls() {
  QWidget* area = client();
  converterFrame_ = new controls::Bevel(QRect(8, 152, 329, 105), area);
  converterFrame_->setObjectName(QStringLiteral("converterFrame"));
  converterHeading_ = PlaceHeading(QStringLiteral("Omregn mellem enheder:"), 24, 160, area);
  converterHeading_->setObjectName(QStringLiteral("converterHeading"));

  convertLabel_ = controls::PlaceLabel(QStringLiteral("Omregn"), 24, 192, area);
  convertLabel_->setObjectName(QStringLiteral("convertLabel"));
  valueField_ = controls::PlaceEdit("valueField", QRect(QPoint(88, 184), kEditSize), area,
                                    QStringLiteral("0"));
  sourceUnit_ = PlaceUnitList(152, 184, SourceUnitNames(), area);
  sourceUnit_->setObjectName(QStringLiteral("sourceUnit"));

  toLabel_ = controls::PlaceLabel(QStringLiteral("til"), 24, 224, area);
  toLabel_->setObjectName(QStringLiteral("toLabel"));
  resultField_ = controls::PlaceEdit("resultField", QRect(QPoint(88, 216), kEditSize), area,
                                     QStringLiteral("0"));
  resultField_->setReadOnly(true);
  resultField_->setFocusPolicy(Qt::ClickFocus);
  // Silver shows that the program fills the field; on a dark desktop, where the text is light,
  // a darker grey, so that the answer still reads.
  controls::FollowPalette(*resultField_, [](QPalette& silver) {
    for (const QPalette::ColorGroup group : controls::kColourGroups) {
      silver.setColor(
          group, QPalette::Base,
          controls::ReadableAgainst(QColor(0xc0, 0xc0, 0xc0), silver.color(group, QPalette::Text)));
    }
  });
  targetUnit_ = PlaceUnitList(152, 216, StartupTargetUnitNames(), area);
  targetUnit_->setObjectName(QStringLiteral("targetUnit"));
}

void CalculatorWindow::createMenu() {
  closeCommand_ = menuBar()->addAction(QStringLiteral("Afslut"));
  closeCommand_->setObjectName(QStringLiteral("closeCommand"));
  closeCommand_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  aboutCommand_ = menuBar()->addAction(QStringLiteral("Om Zelmora..."));
  aboutCommand_->setObjectName(QStringLiteral("aboutCommand"));
}

// What a screen reader says for each control. The labels are tied to the fields they name; none
// has a mnemonic, so tying them changes nothing that is shown.
void CalculatorWindow::describeControls() {
  distanceLabel_->setBuddy(distanceField_);
  speedLabel_->setBuddy(speedField_);
  timeLabel_->setBuddy(timeField_);
  convertLabel_->setBuddy(valueField_);
  toLabel_->setBuddy(targetUnit_);

  distanceField_->setAccessibleName(QStringLiteral("Distance i kilometer"));
  speedField_->setAccessibleName(QStringLiteral("Hastighed"));
  timeField_->setAccessibleName(QStringLiteral("Tid"));
  timeField_->setAccessibleDescription(
      QString::fromUtf8("Timer, minutter og sekunder; Escape fortryder ændringen"));
  const QString targetHint = QString::fromUtf8("Afkrydset: feltet beregnes ud fra de to andre");
  distanceTarget_->setAccessibleName(QStringLiteral("Beregn distancen"));
  speedTarget_->setAccessibleName(QStringLiteral("Beregn hastigheden"));
  timeTarget_->setAccessibleName(QStringLiteral("Beregn tiden"));
  for (QCheckBox* box : {distanceTarget_, speedTarget_, timeTarget_}) {
    box->setAccessibleDescription(targetHint);
  }
  speedModeBox_->setAccessibleName(QStringLiteral("Hastighed angives som"));
  paceMode_->setAccessibleName(QStringLiteral("Minutter og sekunder pr. kilometer"));
  kmPerHourMode_->setAccessibleName(QStringLiteral("Kilometer i timen"));

  valueField_->setAccessibleName(QString::fromUtf8("Værdi der skal omregnes"));
  // On Linux a drop-down list's accessible name is its current entry and its label comes from
  // a tied label, so the lists say what they are in their descriptions.
  sourceUnit_->setAccessibleDescription(QStringLiteral("Enhed der omregnes fra"));
  targetUnit_->setAccessibleDescription(QStringLiteral("Enhed der omregnes til"));
  resultField_->setAccessibleName(QString::fromUtf8("Omregnet værdi"));
  describeUnits();
}

// The units of the speed, the value and the converted value follow the speed mode and the unit
// lists; a screen reader says a field's description with its name, on focus.
void CalculatorWindow::describeUnits() {
  speedField_->setAccessibleDescription(speedUnit());
  valueField_->setAccessibleDescription(QStringLiteral("I ") + sourceUnit_->currentText());
  resultField_->setAccessibleDescription(QStringLiteral("I ") + targetUnit_->currentText() +
                                         QString::fromUtf8("; kan ikke redigeres"));
}

// The speed mode's spoken name, as it follows a speed.
QString CalculatorWindow::speedUnit() const {
  return (speedMode() == SpeedMode::Pace ? paceMode_ : kmPerHourMode_)->accessibleName();
}

void CalculatorWindow::orderTabStops() {
  setTabOrder(distanceField_, speedField_);
  setTabOrder(speedField_, timeField_);
  setTabOrder(timeField_, valueField_);
  setTabOrder(valueField_, sourceUnit_);
  setTabOrder(sourceUnit_, targetUnit_);
  setTabOrder(targetUnit_, paceMode_);
  setTabOrder(paceMode_, kmPerHourMode_);
}

void CalculatorWindow::connectHandlers() {
  // Only the first activation: a later one (back from the about dialog) would put the source
  // list back on "km" beside a target list of another kind, and the result would read as a
  // conversion between the two units shown.
  connect(this, &shell::MainWindow::activated, this, &CalculatorWindow::selectFirstUnits,
          Qt::SingleShotConnection);

  for (QLineEdit* input : {distanceField_, speedField_, static_cast<QLineEdit*>(timeField_)}) {
    connect(input, &QLineEdit::textChanged, this, &CalculatorWindow::solveTickedQuantity);
  }
  // Only a change of the item picks a mode; a click on the selected item changes nothing.
  connect(speedModes_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (!checked) return;
    describeUnits();
    solveTickedQuantity();
  });
  connect(timeField_, &controls::MaskedTimeEdit::leaveRefused, this,
          &shell::Application::ShowError);

  // toggled comes for the user's click and for every change from code; the changes that
  // pickTarget makes itself are passed over.
  for (QCheckBox* box : {distanceTarget_, speedTarget_, timeTarget_}) {
    connect(box, &QCheckBox::toggled, this, [this, box] {
      if (!pickingTarget_) pickTarget(box);
    });
  }

  // A number too wide for its field is drawn cut with a mark, never as another number.
  for (QLineEdit* field : {distanceField_, speedField_, valueField_, resultField_}) {
    controls::ElideWhenCut(field);
  }

  // The result field takes no typing, but keys reach it: they are filtered as the distance's.
  auto* numberKeys =
      new controls::TypedKeyFilter([this](char32_t key) { return filterNumberKey(key); }, this);
  numberKeys->attachTo(distanceField_);
  numberKeys->attachTo(resultField_);
  auto* speedKeys =
      new controls::TypedKeyFilter([this](char32_t key) { return filterSpeedKey(key); }, this);
  speedKeys->attachTo(speedField_);
  auto* valueKeys =
      new controls::TypedKeyFilter([this](char32_t key) { return filterValueKey(key); }, this);
  valueKeys->attachTo(valueField_);

  // activated comes only from the user's pick, never from the lists' changes made in code.
  connect(sourceUnit_, &QComboBox::activated, this, &CalculatorWindow::rebuildTargetUnits);
  connect(targetUnit_, &QComboBox::activated, this, [this] {
    describeUnits();
    convert();
  });
  connect(valueField_, &QLineEdit::textChanged, this, &CalculatorWindow::convert);

  connect(closeCommand_, &QAction::triggered, this, &QWidget::close);
  shell::ConnectAboutCommand(*aboutCommand_);
}

SpeedMode CalculatorWindow::speedMode() const {
  return speedModes_->checkedId() == kPaceItem ? SpeedMode::Pace : SpeedMode::KmPerHour;
}

// Runs when the window is first shown. The target list is not rebuilt and nothing is
// converted, so the result field keeps its text until the next change.
void CalculatorWindow::selectFirstUnits() {
  sourceUnit_->setCurrentIndex(0);
  targetUnit_->setCurrentIndex(0);
  describeUnits();
}

// Writing the solved field raises its change, which solves once more from the same inputs and
// writes the same text; an unchanged text raises nothing, so the chain ends there.
void CalculatorWindow::solveTickedQuantity() {
  const TargetFlags targets{distanceTarget_->isChecked(), speedTarget_->isChecked(),
                            timeTarget_->isChecked()};
  const SolverTexts texts{TextOf(distanceField_), TextOf(speedField_),
                          timeField_->timeText().toStdU32String()};
  const std::optional<Solution> solution = SolveTarget(speedMode(), targets, texts, settings_);
  if (!solution) return;
  const QString written = QString::fromStdU32String(solution->text);
  QString spoken;
  switch (solution->quantity) {
    case Quantity::Distance:
      controls::WriteComputedText(*distanceField_, written);
      spoken = distanceLabel_->text() + u' ' + written;
      break;
    case Quantity::Speed:
      controls::WriteComputedText(*speedField_, written);
      spoken = speedLabel_->text() + u' ' + written + u' ' + speedUnit().toLower();
      break;
    case Quantity::Time:
      timeField_->setTimeText(written);
      timeField_->setCursorPosition(0);
      spoken = timeLabel_->text() + u' ' + timeField_->text();
      break;
  }
  // A failure text is no answer to read out ("0", an empty field): it is left unsaid.
  if (solution->solved) {
    announcer_->announceChange(spoken);
  } else {
    announcer_->withdraw();
  }
}

// Ticks the sender alone, also when the user's click has just unticked it, and disables the field
// beside it. Computes nothing: the fields keep their texts until an input changes.
void CalculatorWindow::pickTarget(QCheckBox* sender) {
  pickingTarget_ = true;
  distanceTarget_->setChecked(sender == distanceTarget_);
  speedTarget_->setChecked(sender == speedTarget_);
  timeTarget_->setChecked(sender == timeTarget_);
  distanceField_->setEnabled(sender != distanceTarget_);
  speedField_->setEnabled(sender != speedTarget_);
  timeField_->setEnabled(sender != timeTarget_);
  pickingTarget_ = false;
  // A screen reader follows the focus, which the box never takes: it is told what changed.
  announcer_->announce(sender->accessibleName() + QString::fromUtf8(" er afkrydset"));
}

std::optional<char32_t> CalculatorWindow::filterNumberKey(char32_t key) const {
  return text::FilterKey(key, settings_.DecimalMark);
}

// The admitted mark follows the speed mode at the moment of the key.
std::optional<char32_t> CalculatorWindow::filterSpeedKey(char32_t key) const {
  const char32_t mark = speedMode() == SpeedMode::Pace ? settings_.TimeMark : settings_.DecimalMark;
  return text::FilterKey(key, mark);
}

// A value to convert may be negative (temperatures) and take the locale's decimal mark.
std::optional<char32_t> CalculatorWindow::filterValueKey(char32_t key) const {
  if (key == U'-') return key;
  return text::FilterKey(key, settings_.DecimalMark);
}

void CalculatorWindow::rebuildTargetUnits() {
  if (const auto names = TargetUnitsFor(sourceUnit_->currentIndex())) {
    targetUnit_->clear();
    for (const std::u32string& name : *names) targetUnit_->addItem(QString::fromStdU32String(name));
  }
  targetUnit_->setCurrentIndex(0);
  describeUnits();
  convert();
}

// Without a result (a value that is no number, for instance) the last result stays.
void CalculatorWindow::convert() {
  const std::optional<std::u32string> result = ConvertUnits(
      sourceUnit_->currentIndex(), targetUnit_->currentIndex(), TextOf(valueField_), settings_);
  if (!result) {
    announcer_->withdraw();
    return;
  }
  controls::WriteComputedText(*resultField_, QString::fromStdU32String(*result));
  announcer_->announceChange(toLabel_->text() + u' ' + resultField_->text() + u' ' +
                             targetUnit_->currentText());
}

}  // namespace calculator
