#include "calculator/lommeregnerform.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>

#include "calculator/solver.h"
#include "calculator/units.h"
#include "shared/controls/bevel.h"
#include "shared/controls/computed_text.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/controls/placed_label.h"
#include "shared/controls/typed_key_filter.h"
#include "shared/shell/about_command.h"
#include "shared/text/key_filter.h"
#include "shared/text/text_settings.h"

namespace calculator {

Tlommeregnerform* lommeregnerform = nullptr;

namespace {

constexpr QSize kClientSize(350, 269);
constexpr QSize kEditSize(57, 21);
constexpr QSize kCheckBoxSize(25, 17);
constexpr QSize kComboBoxSize(89, 21);
constexpr int kPaceItem = 0;
constexpr int kKmPerHourItem = 1;

QLabel* PlaceHeading(const QString& caption, int left, int top, QWidget* parent) {
  QLabel* label = controls::PlaceLabel(caption, left, top, parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  label->adjustSize();
  return label;
}

QLineEdit* PlaceEdit(int left, int top, QWidget* parent) {
  auto* edit = new QLineEdit(QStringLiteral("0"), parent);
  edit->setGeometry(QRect(QPoint(left, top), kEditSize));
  return edit;
}

// A target box: no caption and no tab stop; a click still ticks it.
QCheckBox* PlaceTargetBox(int left, int top, bool ticked, QWidget* parent) {
  auto* box = new QCheckBox(parent);
  box->setGeometry(QRect(QPoint(left, top), kCheckBoxSize));
  box->setFocusPolicy(Qt::NoFocus);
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

Tlommeregnerform::Tlommeregnerform(QWidget* parent) : shell::MainWindow(kClientSize, parent) {
  setObjectName(QStringLiteral("lommeregnerform"));
  setWindowTitle(QStringLiteral("\"Lommeregneren\""));

  CreateSolverControls();
  CreateConverterControls();
  CreateMenu();
  SetTabOrder();
  Edit1->setFocus();
  ConnectHandlers();

  lommeregnerform = this;
}

Tlommeregnerform::~Tlommeregnerform() {
  if (lommeregnerform == this) lommeregnerform = nullptr;
}

void Tlommeregnerform::CreateSolverControls() {
  QWidget* area = client();
  Bevel1 = new controls::Bevel(QRect(8, 8, 329, 137), area);
  Label10 = PlaceHeading(QStringLiteral("Omregn mellem distance, hastighed og tid:"), 24, 16, area);
  QPalette black = Label10->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  Label10->setPalette(black);

  Label1 = controls::PlaceLabel(QStringLiteral("Distance (km):"), 24, 48, area);
  Edit1 = PlaceEdit(104, 40, area);
  CheckBox1 = PlaceTargetBox(176, 45, false, area);

  Label2 = controls::PlaceLabel(QStringLiteral("Hastighed:"), 24, 80, area);
  Edit2 = PlaceEdit(104, 72, area);
  CheckBox2 = PlaceTargetBox(176, 77, false, area);

  Label3 = controls::PlaceLabel(QStringLiteral("Tid:"), 24, 112, area);
  MaskEdit1 = new controls::MaskedTimeEdit(area);
  MaskEdit1->setGeometry(QRect(QPoint(104, 104), kEditSize));
  MaskEdit1->setTimeText(QStringLiteral("00:00:00"));
  // The time is the target at start, and the target's field takes no input.
  MaskEdit1->setEnabled(false);
  CheckBox3 = PlaceTargetBox(176, 109, true, area);

  RadioGroup1 = new QGroupBox(area);
  RadioGroup1->setGeometry(208, 56, 113, 57);
  RadioGroup1Pace = new QRadioButton(QStringLiteral("Min/km (mm:ss)"), RadioGroup1);
  RadioGroup1Pace->setGeometry(8, 9, 101, 17);
  RadioGroup1KmPerHour = new QRadioButton(QStringLiteral("Km/t"), RadioGroup1);
  RadioGroup1KmPerHour->setGeometry(8, 31, 101, 17);
  radioGroup1Items_ = new QButtonGroup(RadioGroup1);
  radioGroup1Items_->addButton(RadioGroup1Pace, kPaceItem);
  radioGroup1Items_->addButton(RadioGroup1KmPerHour, kKmPerHourItem);
  RadioGroup1KmPerHour->setChecked(true);
  KeepTabStopOnSelectedItem(radioGroup1Items_);
}

void Tlommeregnerform::CreateConverterControls() {
  QWidget* area = client();
  Bevel3 = new controls::Bevel(QRect(8, 152, 329, 105), area);
  Label13 = PlaceHeading(QStringLiteral("Omregn mellem enheder:"), 24, 160, area);

  Label11 = controls::PlaceLabel(QStringLiteral("Omregn"), 24, 192, area);
  Edit3 = PlaceEdit(88, 184, area);
  ComboBox1 = PlaceUnitList(152, 184, SourceUnitNames(), area);

  Label12 = controls::PlaceLabel(QStringLiteral("til"), 24, 224, area);
  Edit4 = PlaceEdit(88, 216, area);
  Edit4->setReadOnly(true);
  Edit4->setFocusPolicy(Qt::ClickFocus);
  QPalette silver = Edit4->palette();
  silver.setColor(QPalette::Base, QColor(0xc0, 0xc0, 0xc0));
  Edit4->setPalette(silver);
  ComboBox2 = PlaceUnitList(152, 216, StartupTargetUnitNames(), area);
}

void Tlommeregnerform::CreateMenu() {
  Afslut1 = menuBar()->addAction(QStringLiteral("Afslut"));
  Afslut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  OmZelmora1 = menuBar()->addAction(QStringLiteral("Om Zelmora..."));
}

void Tlommeregnerform::SetTabOrder() {
  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, MaskEdit1);
  setTabOrder(MaskEdit1, Edit3);
  setTabOrder(Edit3, ComboBox1);
  setTabOrder(ComboBox1, ComboBox2);
  setTabOrder(ComboBox2, RadioGroup1Pace);
  setTabOrder(RadioGroup1Pace, RadioGroup1KmPerHour);
}

void Tlommeregnerform::ConnectHandlers() {
  connect(this, &shell::MainWindow::activated, this, &Tlommeregnerform::FormActivate);

  connect(Edit1, &QLineEdit::textChanged, this, &Tlommeregnerform::Edit1Change);
  connect(Edit2, &QLineEdit::textChanged, this, &Tlommeregnerform::Edit2Change);
  connect(MaskEdit1, &QLineEdit::textChanged, this, &Tlommeregnerform::Edit2Change);
  // Only a change of the item picks a mode; a click on the selected item changes nothing.
  connect(radioGroup1Items_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked) Edit1Change();
  });

  // toggled comes for the user's click and for every change from code, as SelectTarget needs.
  connect(CheckBox1, &QCheckBox::toggled, this, &Tlommeregnerform::CheckBox1Click);
  connect(CheckBox2, &QCheckBox::toggled, this, &Tlommeregnerform::CheckBox2Click);
  connect(CheckBox3, &QCheckBox::toggled, this, &Tlommeregnerform::CheckBox3Click);

  auto* edit1Keys =
      new controls::TypedKeyFilter([this](char32_t key) { return Edit1KeyPress(key); }, this);
  edit1Keys->attachTo(Edit1);
  edit1Keys->attachTo(Edit4);
  auto* edit2Keys =
      new controls::TypedKeyFilter([this](char32_t key) { return Edit2KeyPress(key); }, this);
  edit2Keys->attachTo(Edit2);
  auto* edit3Keys =
      new controls::TypedKeyFilter([this](char32_t key) { return Edit3KeyPress(key); }, this);
  edit3Keys->attachTo(Edit3);

  // activated comes only from the user's pick, never from the lists' changes made in code.
  connect(ComboBox1, &QComboBox::activated, this, &Tlommeregnerform::ComboBox1Change);
  connect(ComboBox2, &QComboBox::activated, this, &Tlommeregnerform::ComboBox2Change);
  connect(Edit3, &QLineEdit::textChanged, this, &Tlommeregnerform::ComboBox2Change);

  connect(Afslut1, &QAction::triggered, this, &Tlommeregnerform::Afslut1Click);
  connect(OmZelmora1, &QAction::triggered, this, &Tlommeregnerform::OmZelmora1Click);
}

int Tlommeregnerform::RadioGroup1ItemIndex() const {
  return radioGroup1Items_->checkedId();
}

// Runs at every activation from within the program: the first showing and each return from the
// about dialog. The lists go back to their first entries; the target list is not rebuilt and
// nothing is converted, so the result field keeps its text until the next change.
void Tlommeregnerform::FormActivate() {
  ComboBox1->setCurrentIndex(0);
  ComboBox2->setCurrentIndex(0);
}

void Tlommeregnerform::Edit1Change() {
  SolveIntoTarget();
}

void Tlommeregnerform::Edit2Change() {
  SolveIntoTarget();
}

// Writing the solved field raises its change, which solves once more from the same inputs and
// writes the same text; an unchanged text raises nothing, so the chain ends there.
void Tlommeregnerform::SolveIntoTarget() {
  const TargetFlags targets{CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
  const SolverTexts texts{TextOf(Edit1), TextOf(Edit2), MaskEdit1->timeText().toStdU32String()};
  const std::optional<Solution> solution = SolveTarget(
      static_cast<SpeedMode>(RadioGroup1ItemIndex()), targets, texts, text::CurrentTextSettings());
  if (!solution) return;
  const QString written = QString::fromStdU32String(solution->text);
  switch (solution->quantity) {
    case Quantity::Distance:
      controls::WriteComputedText(*Edit1, written);
      break;
    case Quantity::Speed:
      controls::WriteComputedText(*Edit2, written);
      break;
    case Quantity::Time:
      MaskEdit1->setTimeText(written);
      MaskEdit1->setCursorPosition(0);
      break;
  }
}

void Tlommeregnerform::CheckBox1Click() {
  if (!SelectingTarget) SelectTarget(CheckBox1);
}

void Tlommeregnerform::CheckBox2Click() {
  if (!SelectingTarget) SelectTarget(CheckBox2);
}

void Tlommeregnerform::CheckBox3Click() {
  if (!SelectingTarget) SelectTarget(CheckBox3);
}

// Ticks the sender alone, also when the user's click has just unticked it, and disables the field
// beside it. Computes nothing: the fields keep their texts until an input changes.
void Tlommeregnerform::SelectTarget(QCheckBox* sender) {
  SelectingTarget = true;
  CheckBox1->setChecked(sender == CheckBox1);
  CheckBox2->setChecked(sender == CheckBox2);
  CheckBox3->setChecked(sender == CheckBox3);
  Edit1->setEnabled(sender != CheckBox1);
  Edit2->setEnabled(sender != CheckBox2);
  MaskEdit1->setEnabled(sender != CheckBox3);
  SelectingTarget = false;
}

std::optional<char32_t> Tlommeregnerform::Edit1KeyPress(char32_t key) const {
  return text::FilterKey(key, text::CurrentTextSettings().DecimalMark);
}

// The admitted mark follows the speed mode at the moment of the key.
std::optional<char32_t> Tlommeregnerform::Edit2KeyPress(char32_t key) const {
  const text::TextSettings& settings = text::CurrentTextSettings();
  const char32_t mark =
      RadioGroup1ItemIndex() == kPaceItem ? settings.TimeMark : settings.DecimalMark;
  return text::FilterKey(key, mark);
}

// A value to convert may be negative (temperatures) and take the locale's decimal mark.
std::optional<char32_t> Tlommeregnerform::Edit3KeyPress(char32_t key) const {
  if (key == U'-') return key;
  return text::FilterKey(key, text::CurrentTextSettings().DecimalMark);
}

void Tlommeregnerform::ComboBox1Change() {
  if (const auto names = TargetUnitsFor(ComboBox1->currentIndex())) {
    ComboBox2->clear();
    for (const std::u32string& name : *names) ComboBox2->addItem(QString::fromStdU32String(name));
  }
  ComboBox2->setCurrentIndex(0);
  ComboBox2Change();
}

// Without a result (a value that is no number, for instance) the last result stays.
void Tlommeregnerform::ComboBox2Change() {
  const std::optional<std::u32string> result =
      ConvertUnits(ComboBox1->currentIndex(), ComboBox2->currentIndex(), TextOf(Edit3),
                   text::CurrentTextSettings());
  if (result) controls::WriteComputedText(*Edit4, QString::fromStdU32String(*result));
}

void Tlommeregnerform::Afslut1Click() {
  close();
}

void Tlommeregnerform::OmZelmora1Click() {
  shell::ShowAboutBox();
}

}  // namespace calculator
