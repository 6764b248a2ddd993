/*
 * Builds the fat percentage window in code and keeps its result in step with the two inputs. The
 * constructor creates the controls, fixes the tab order and only then connects the signals. A
 * change in Edit1 or Edit2 leads to Edit1Change, which passes both texts to FatEnergyPercentText
 * and writes the answer to Edit3. Regional settings are not stored but fetched at each key and
 * each change. The global Form1 points to the window from the end of its construction until its
 * destruction.
 */
#include "fatpercent/form1.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStringList>

#include "fatpercent/advice_text.h"
#include "fatpercent/fat_energy.h"
#include "shared/controls/bevel.h"
#include "shared/controls/computed_text.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/placed_label.h"
#include "shared/controls/text_box.h"
#include "shared/controls/typed_key_filter.h"
#include "shared/shell/about_command.h"
#include "shared/text/key_filter.h"
#include "shared/text/text_settings.h"

namespace fatpercent {

// Null before a window has been constructed and again after the one it points to is destroyed, so
// users must check it. It doesn't own the window.
TForm1* Form1 = nullptr;

namespace {

constexpr QSize kClientSize(324, 337);

QLabel* PlaceNamedLabel(const char* name, const QString& caption, int left, int top,
                        QWidget* parent) {
  QLabel* label = controls::PlaceLabel(caption, left, top, parent);
  label->setObjectName(name);
  return label;
}

// Both inputs and the result field get their common size of 60 by 21 here.
QLineEdit* PlaceEdit(const char* name, int left, int top, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(left, top, 60, 21);
  return edit;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : shell::MainWindow(kClientSize, parent) {
  setObjectName("Form1");
  setWindowTitle("Beregning af fedtprocent");

  Bevel1 = new controls::Bevel(QRect(16, 24, 289, 81), client());
  Bevel2 = new controls::Bevel(QRect(16, 124, 289, 45), client());
  Bevel3 = new controls::Bevel(QRect(16, 184, 289, 105), client());
  Bevel1->setObjectName("Bevel1");
  Bevel2->setObjectName("Bevel2");
  Bevel3->setObjectName("Bevel3");
  // These three fill the label, field and memo pointers, which are uninitialised until then. They
  // must run before the tab order and the connections below.
  CreateInputRows();
  CreateResultRow();
  CreateAdvice();

  BitBtn1 = new controls::PictureButton(controls::OkPicture(), "OK", client());
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(120, 304, 75, 25);
  setDefaultButton(BitBtn1);

  MainMenu1 = menuBar();
  OmZelmora1 = MainMenu1->addAction("&Om Zelmora....");
  OmZelmora1->setObjectName("OmZelmora1");

  setTabOrder(Edit1, Edit2);
  setTabOrder(Edit2, Edit3);
  setTabOrder(Edit3, BitBtn1);
  setTabOrder(BitBtn1, Memo1);
  Edit1->setFocus();

  auto* keyFilter =
      new controls::TypedKeyFilter([this](char32_t key) { return Edit1KeyPress(key); }, this);
  keyFilter->attachTo(Edit1);
  keyFilter->attachTo(Edit2);
  // Both inputs share one handler, because the result depends on both texts. Edit3 is not
  // connected, so writing the result doesn't call the handler again.
  connect(Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
  connect(Edit2, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(OmZelmora1, &QAction::triggered, this, &TForm1::OmZelmora1Click);

  // Set last, so that the pointer never leads to a half-built window. A second window would take
  // it over from the first.
  Form1 = this;
}

TForm1::~TForm1() {
  // The check matters when two windows exist: destroying the older one must not clear a pointer
  // that already leads to the newer one.
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateInputRows() {
  Label1 = PlaceNamedLabel("Label1", "Indtast energiindhold", 24, 40, client());
  Label2 = PlaceNamedLabel("Label2", "Indtast fedtindhold", 24, 80, client());
  Label4 = PlaceNamedLabel("Label4", "kJ", 216, 40, client());
  Label5 = PlaceNamedLabel("Label5", "gram/100 gram", 216, 80, client());
  Edit1 = PlaceEdit("Edit1", 136, 32, client());
  Edit2 = PlaceEdit("Edit2", 136, 72, client());
}

void TForm1::CreateResultRow() {
  Label3 = PlaceNamedLabel("Label3", "Varen indeholder", 24, 144, client());
  Label6 = PlaceNamedLabel("Label6", "energi-% fedt", 216, 144, client());
  Edit3 = PlaceEdit("Edit3", 136, 136, client());
  // Read-only, yet drawn in the normal field colour rather than greyed.
  Edit3->setReadOnly(true);
}

void TForm1::CreateAdvice() {
  Memo1 = new controls::TextBox(client());
  Memo1->setObjectName("Memo1");
  Memo1->setGeometry(24, 200, 265, 73);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Tab moves on to the next control, as in every other field of the window.
  Memo1->setTabChangesFocus(true);
  // Each advice line becomes a paragraph of its own, and one wider than the box wraps as well. The
  // join puts line breaks only between lines, so no empty paragraph follows the last.
  QStringList lines;
  for (const char16_t* line : AdviceLines()) lines << QString::fromUtf16(line);
  Memo1->setPlainText(lines.join('\n'));
}

void TForm1::Edit1Change() {
  const std::u32string percent = FatEnergyPercentText(
      Edit1->text().toStdU32String(), Edit2->text().toStdU32String(), text::CurrentTextSettings());
  controls::WriteComputedText(*Edit3, QString::fromStdU32String(percent));
}

// The decimal mark is looked up at each key press, from the same source that Edit1Change uses for
// parsing.
std::optional<char32_t> TForm1::Edit1KeyPress(char32_t key) const {
  return text::FilterKey(key, text::CurrentTextSettings().DecimalMark);
}

void TForm1::BitBtn1Click() {
  close();
}

void TForm1::OmZelmora1Click() {
  shell::ShowAboutBox();
}

}  // namespace fatpercent
