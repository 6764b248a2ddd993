/*
 * Drives one fatpercent::TForm1 through simulated keys, clipboard and drops, and checks what its
 * fields, menu and buttons then show. Each test function, and each row of a data-driven one, gets
 * a fresh form from init() and loses it in cleanup(). The text settings are global to the process,
 * so they are saved once at the start and put back after each test. Tests that depend on focus or
 * key routing first call showForm(), which waits until the window is active. Expected results
 * carry the decimal mark in force, and "..." is what the result field shows when no number can be
 * computed.
 */
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "fatpercent/form1.h"
#include "shared/about/about_box.h"
#include "shared/controls/bevel.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/text_box.h"
#include "shared/shell/application.h"
#include "shared/text/text_settings.h"
#include "tests/support/foreign_input.h"
#include "tests/support/test_marks.h"

using fatpercent::TForm1;

namespace {

// The line number, and the line exactly as the advice text holds it.
void AddLine(int number, const char16_t* line) {
  QTest::addRow("line %d", number) << number << QString::fromUtf16(line);
}

}  // namespace

// Qt Test runs the private slots in declaration order and calls a slot ending in _data first, to
// fill the table for the slot of the same name. initTestCase(), init() and cleanup() are names it
// treats specially. The helpers below stand outside the slots section so that they are not run as
// tests.
class TestForm1 : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void opensEmptyWithTheFocusInTheEnergyField();
  void tabOrder();
  void windowAndMenu();
  void typingComputesTheResult_data();
  void typingComputesTheResult();
  void keyFilter_data();
  void keyFilter();
  void backspaceToEmpty_data();
  void backspaceToEmpty();
  void pastedTextIsNotFiltered_data();
  void pastedTextIsNotFiltered();
  void pastesAndDropsReachOnlyTheInputs();
  void wideResultShowsItsStart();
  void enter_data();
  void enter();
  void altOOpensTheAboutDialog_data();
  void altOOpensTheAboutDialog();
  void adviceText_data();
  void adviceText();
  void adviceField();
  void resultFieldInTheNormalFieldColour();
  void labelsClearOfTheFields();

 private:
  void showForm();
  // Looks a field up by its object name, which lets data rows name it as plain text such as
  // "Edit2". The result is null if no line edit has that name.
  QLineEdit* edit(const QString& name) const { return form_->findChild<QLineEdit*>(name); }

  // The settings as they were before the first test changed them.
  text::TextSettings savedSettings_;
  // Null between tests; init() fills it and cleanup() empties it.
  std::unique_ptr<TForm1> form_;
};

void TestForm1::initTestCase() {
  savedSettings_ = text::CurrentTextSettings();
}

// Runs before each test and each data row. The marks are set before the form is built, so the form
// starts out under the comma marks whatever the previous row used.
void TestForm1::init() {
  text::SetCurrentTextSettings(kCommaMarks);
  form_ = std::make_unique<TForm1>();
}

// Runs after failed tests too. The dialog goes first, while the form it was constructed with still
// exists, and its global pointer is cleared so that the next test does not see a deleted object.
// In tests that never create the dialog the delete acts on null and does nothing.
void TestForm1::cleanup() {
  delete about::AboutBox;
  about::AboutBox = nullptr;
  form_.reset();
  text::SetCurrentTextSettings(savedSettings_);
}

// QApplication::focusWidget() is null while no window of the program is active, so the focus
// checks and the keys sent to the window need this wait.
void TestForm1::showForm() {
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TestForm1::opensEmptyWithTheFocusInTheEnergyField() {
  showForm();
  QCOMPARE(fatpercent::Form1, form_.get());
  // Focus may settle only after some events have been handled, so this check retries instead of
  // comparing once.
  QTRY_COMPARE(QApplication::focusWidget(), form_->Edit1);
  // The result is not computed at start: it stays empty until an input changes.
  QCOMPARE(form_->Edit1->text(), QString());
  QCOMPARE(form_->Edit2->text(), QString());
  QCOMPARE(form_->Edit3->text(), QString());
  QVERIFY(form_->Edit3->isReadOnly());
  QVERIFY(!form_->Edit1->isReadOnly());
  QVERIFY(!form_->Edit2->isReadOnly());
}

void TestForm1::tabOrder() {
  showForm();
  // The list ends with Edit1, where the walk begins, so the test also proves that the order closes
  // into a ring.
  const QList<QWidget*> expected = {form_->Edit2, form_->Edit3, form_->BitBtn1, form_->Memo1,
                                    form_->Edit1};
  QTRY_COMPARE(QApplication::focusWidget(), form_->Edit1);
  for (QWidget* next : expected) {
    // The key goes to the window, not to a named widget, so Qt delivers it to whichever control
    // has the focus, as with a real keyboard.
    QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  // Tab leaves the advice text rather than typing into it.
  QVERIFY(!form_->Memo1->toPlainText().contains('\t'));
}

void TestForm1::windowAndMenu() {
  QCOMPARE(form_->windowTitle(), QStringLiteral("Beregning af fedtprocent"));
  QCOMPARE(form_->client()->size(), QSize(324, 337));
  const QList<QAction*> items = form_->MainMenu1->actions();
  QCOMPARE(items.size(), 1);
  QCOMPARE(items.front(), form_->OmZelmora1);
  QCOMPARE(form_->OmZelmora1->text(), QStringLiteral("&Om Zelmora...."));
  // With no submenu, the item is a command placed directly in the menu bar.
  QCOMPARE(form_->OmZelmora1->menu(), nullptr);
  QCOMPARE(form_->BitBtn1->text(), QStringLiteral("OK"));
  QVERIFY(!form_->BitBtn1->icon().isNull());
  QCOMPARE(form_->defaultButton(), form_->BitBtn1);
}

// The expected numbers follow fat * 3700 / energy, rounded to one decimal: 1 g and 7 kJ give 3700
// / 7 = 528.57, shown as "528,6". An energy of zero, an empty field or text that is not a number
// gives "...", whereas a fat value of zero is a valid input and gives "0,0".
void TestForm1::typingComputesTheResult_data() {
  QTest::addColumn<QString>("marks");
  QTest::addColumn<QString>("energyKeys");
  QTest::addColumn<QString>("fatKeys");
  QTest::addColumn<QString>("result");

  QTest::newRow("1000 kJ, 10 g") << ","
                                 << "1000"
                                 << "10"
                                 << "37,0";
  QTest::newRow("3 kJ, 1 g") << ","
                             << "3"
                             << "1"
                             << "1233,3";
  QTest::newRow("7 kJ, 1 g") << ","
                             << "7"
                             << "1"
                             << "528,6";
  QTest::newRow("500 kJ, 0 g") << ","
                               << "500"
                               << "0"
                               << "0,0";
  QTest::newRow("1 kJ, 100 g: no grouping, no limit") << ","
                                                      << "1"
                                                      << "100"
                                                      << "370000,0";
  QTest::newRow("1700 kJ, 12,5 g") << ","
                                   << "1700"
                                   << "12,5"
                                   << "27,2";
  QTest::newRow("1700 kJ, 12.5 g [.]") << "."
                                       << "1700"
                                       << "12.5"
                                       << "27.2";
  QTest::newRow("1000 kJ, 10 g [.]") << "."
                                     << "1000"
                                     << "10"
                                     << "37.0";
  QTest::newRow("0 kJ, 10 g") << ","
                              << "0"
                              << "10"
                              << "...";
  QTest::newRow("0 kJ, 0 g") << ","
                             << "0"
                             << "0"
                             << "...";
  QTest::newRow("1000 kJ, no fat yet") << ","
                                       << "1000"
                                       << ""
                                       << "...";
  QTest::newRow("1000 kJ, 1,2,3 g") << ","
                                    << "1000"
                                    << "1,2,3"
                                    << "...";
}

// Energy first, then fat: every key after the first of the fat field recomputes the result.
void TestForm1::typingComputesTheResult() {
  QFETCH(QString, marks);
  QFETCH(QString, energyKeys);
  QFETCH(QString, fatKeys);
  QFETCH(QString, result);
  // init() has already built the form under the comma marks, so the full stop rows pass only if
  // the form follows a change of settings made after its construction.
  text::SetCurrentTextSettings(MarksNamed(marks));
  showForm();

  QTest::keyClicks(form_->Edit1, energyKeys);
  // One field filled, the other still empty: no number to compute from.
  QCOMPARE(form_->Edit3->text(), QStringLiteral("..."));
  form_->Edit2->setFocus();
  QTest::keyClicks(form_->Edit2, fatKeys);

  // Checking the inputs too shows that the key filter kept every key, so a wrong result cannot be
  // blamed on lost characters.
  QCOMPARE(form_->Edit1->text(), energyKeys);
  QCOMPARE(form_->Edit2->text(), fatKeys);
  QCOMPARE(form_->Edit3->text(), result);
}

// Typing keeps digits and the current decimal mark and drops other characters. The filter looks at
// single keys and does not judge the whole text, which is why "1,2,3" stays although it is no
// number.
void TestForm1::keyFilter_data() {
  QTest::addColumn<QString>("marks");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("kept");

  QTest::newRow("12,5 [,]") << ","
                            << "12,5"
                            << "12,5";
  QTest::newRow("12.5 [,]: the full stop is discarded") << ","
                                                        << "12.5"
                                                        << "125";
  QTest::newRow("12.5 [.]") << "."
                            << "12.5"
                            << "12.5";
  QTest::newRow("12,5 [.]: the comma is discarded") << "."
                                                    << "12,5"
                                                    << "125";
  QTest::newRow("letters, minus, blank, plus, e [,]") << ","
                                                      << "a1-2 +3e4X"
                                                      << "1234";
  QTest::newRow("a second mark is let through [,]") << ","
                                                    << "1,2,3"
                                                    << "1,2,3";
  // "123" loses two characters and becomes "1", then the 4 makes it "14".
  QTest::newRow("backspace [,]") << ","
                                 << "123\b\b4"
                                 << "14";
  QTest::newRow("backspace [.]") << "."
                                 << "1.5\b\b"
                                 << "1";
}

// Both input fields filter alike.
void TestForm1::keyFilter() {
  QFETCH(QString, marks);
  QFETCH(QString, keys);
  QFETCH(QString, kept);
  text::SetCurrentTextSettings(MarksNamed(marks));
  showForm();

  for (QLineEdit* field : {form_->Edit1, form_->Edit2}) {
    field->setFocus();
    for (const QChar key : keys) {
      // A '\b' in the data stands for a press of the Backspace key. Other keys must be Latin-1
      // characters, because toLatin1() turns anything else into 0.
      if (key == '\b') {
        QTest::keyClick(field, Qt::Key_Backspace);
      } else {
        QTest::keyClick(field, key.toLatin1());
      }
    }
    QCOMPARE(field->text(), kept);
  }
}

void TestForm1::backspaceToEmpty_data() {
  QTest::addColumn<QString>("field");
  QTest::newRow("energy cleared") << "Edit1";
  QTest::newRow("fat cleared") << "Edit2";
}

// The result is brought to "37,0" first, so the "..." at the end can only come from clearing a
// field.
void TestForm1::backspaceToEmpty() {
  QFETCH(QString, field);
  showForm();
  QTest::keyClicks(form_->Edit1, "1000");
  QTest::keyClicks(form_->Edit2, "10");
  QCOMPARE(form_->Edit3->text(), QStringLiteral("37,0"));

  QLineEdit* cleared = edit(field);
  cleared->setFocus();
  // Moves the cursor behind the last character without selecting anything, so each Backspace
  // removes exactly one character.
  cleared->end(false);
  // Taken before the loop because the text shrinks with each press: four presses for "1000", two
  // for "10".
  const int length = cleared->text().size();
  for (int i = 0; i < length; ++i) QTest::keyClick(cleared, Qt::Key_Backspace);

  QCOMPARE(cleared->text(), QString());
  QCOMPARE(form_->Edit3->text(), QStringLiteral("..."));
}

// Each of the three ways is combined with four texts, giving twelve rows. With 1000 kJ entered,
// "-5" gives -5 * 3700 / 1000 = -18,5, so a sign that typing would drop is accepted here. " 1.5"
// fails to read as a number under the comma marks.
void TestForm1::pastedTextIsNotFiltered_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("result");

  for (const char* how : {"setText", "insert", "Ctrl+V"}) {
    QTest::addRow("%s \"12x\"", how) << how << "12x"
                                     << "...";
    QTest::addRow("%s \"-5\"", how) << how << "-5"
                                    << "-18,5";
    QTest::addRow("%s \" 1.5\"", how) << how << " 1.5"
                                      << "...";
    QTest::addRow("%s \"5\"", how) << how << "5"
                                   << "18,5";
  }
}

// Text that arrives other than by typing reaches the field as it is; the number reading decides.
void TestForm1::pastedTextIsNotFiltered() {
  QFETCH(QString, how);
  QFETCH(QString, pasted);
  QFETCH(QString, result);
  showForm();
  QTest::keyClicks(form_->Edit1, "1000");
  form_->Edit2->setFocus();

  // Edit2 is still empty, so replacing the text and inserting at the cursor both leave exactly the
  // pasted string.
  if (how == "setText") {
    form_->Edit2->setText(pasted);
  } else if (how == "insert") {
    form_->Edit2->insert(pasted);
  } else {
    QApplication::clipboard()->setText(pasted);
    // The V must work as a shortcut here, although the key filter drops a typed letter.
    QTest::keyClick(form_->Edit2, Qt::Key_V, Qt::ControlModifier);
  }

  QCOMPARE(form_->Edit2->text(), pasted);
  QCOMPARE(form_->Edit3->text(), result);
}

// Key_Return is the main Enter key and Key_Enter the one on the keypad. Enter closes the form from
// the fields, even the read-only one, and from the button; in the advice text it is an editing
// key.
void TestForm1::enter_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("closes");

  QTest::newRow("Edit1, Enter") << "Edit1" << int(Qt::Key_Return) << true;
  QTest::newRow("Edit2, Enter") << "Edit2" << int(Qt::Key_Return) << true;
  QTest::newRow("Edit3, Enter") << "Edit3" << int(Qt::Key_Return) << true;
  QTest::newRow("Edit2, keypad Enter") << "Edit2" << int(Qt::Key_Enter) << true;
  QTest::newRow("BitBtn1, Enter") << "BitBtn1" << int(Qt::Key_Return) << true;
  QTest::newRow("Memo1, Enter: a new line") << "Memo1" << int(Qt::Key_Return) << false;
}

void TestForm1::enter() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(bool, closes);
  showForm();
  QTest::keyClicks(form_->Edit1, "1000");
  QTest::keyClicks(form_->Edit2, "10");
  auto* focused = form_->findChild<QWidget*>(focus);
  focused->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), focused);
  // Read before the key is sent, as the baseline for the line that Enter may add.
  const int memoLines = form_->Memo1->blockCount();
  QSignalSpy clicks(form_->BitBtn1, &QPushButton::clicked);
  // A real keypad Enter arrives with this modifier, so the simulated one carries it as well.
  const Qt::KeyboardModifiers keypad =
      key == Qt::Key_Enter ? Qt::KeyboardModifiers(Qt::KeypadModifier) : Qt::NoModifier;

  QTest::keyClick(form_->windowHandle(), Qt::Key(key), keypad);

  // Exactly one click is expected, so an Enter handled twice, once by the field and once by the
  // form, would fail.
  QCOMPARE(clicks.count(), closes ? 1 : 0);
  // Closing only hides the form as far as this test is concerned: form_ still owns it, and its
  // fields are read below.
  QCOMPARE(form_->isVisible(), !closes);
  QCOMPARE(form_->Memo1->blockCount(), closes ? memoLines : memoLines + 1);
  QCOMPARE(form_->Edit3->text(), QStringLiteral("37,0"));
}

void TestForm1::altOOpensTheAboutDialog_data() {
  QTest::addColumn<QString>("focus");
  QTest::newRow("from Edit1") << "Edit1";
  QTest::newRow("from Edit3") << "Edit3";
  QTest::newRow("from Memo1") << "Memo1";
}

void TestForm1::altOOpensTheAboutDialog() {
  QFETCH(QString, focus);
  // The dialog must exist before the key is sent; the timer callback below also reads this
  // pointer. cleanup() deletes it.
  about::AboutBox = new about::TAboutBox(QStringLiteral("\"Fedtprocent\""), form_.get());
  showForm();
  form_->Edit1->setText(QStringLiteral("12"));
  auto* focused = form_->findChild<QWidget*>(focus);
  focused->setFocus();
  const QString memoText = form_->Memo1->toPlainText();

  // Closes the dialog from its own event loop once it is up.
  bool shownModally = false;
  // A modal dialog runs its own event loop, so the keyClick() below does not return until the
  // dialog closes. The timer must therefore be running beforehand, as nothing after that call
  // could close it.
  QTimer closer;
  // Passing the dialog as context ends the connection if the dialog is destroyed.
  connect(&closer, &QTimer::timeout, about::AboutBox, [&] {
    // Ticks that arrive before the dialog is up are ignored, and the timer tries again.
    if (!about::AboutBox->isVisible()) return;
    closer.stop();
    shownModally = QApplication::activeModalWidget() == about::AboutBox;
    about::AboutBox->close();
  });
  closer.start(5);
  QTest::keyClick(form_->windowHandle(), Qt::Key_O, Qt::AltModifier);
  // Needed when the dialog never appeared, since then the callback has not stopped the timer.
  // shownModally is still false in that case and the next check fails.
  closer.stop();

  QVERIFY(shownModally);
  QVERIFY(!about::AboutBox->isVisible());
  QVERIFY(form_->isVisible());
  // The key reached no field.
  QCOMPARE(form_->Edit1->text(), QStringLiteral("12"));
  QCOMPARE(form_->Memo1->toPlainText(), memoText);
}

void TestForm1::adviceText_data() {
  QTest::addColumn<int>("number");
  QTest::addColumn<QString>("line");
  AddLine(1, u"Det anbefales, at energifordelingen i din daglige ");
  AddLine(2, u"kost andrager maksimalt 30% fedt. Vil du tabe dig,");
  AddLine(3, u"kan det være en fordel at lade bare 15-20% af dit ");
  AddLine(4, u"totale, daglige energiindtag komme fra fedt. Der er");
  AddLine(5, u"fedtprocenten vigtig når du skal vurdere en vares ");
  AddLine(6, u"lødighed mht. fedtindhold. Du skal dog også huske ");
  AddLine(7, u"på, at jo større absolut mængde fedt (gram/100 ");
  AddLine(8, u"gram)  varen indeholder, jo værre er det, hvis den ");
  AddLine(9, u"samtidigt har en høj fedtprocent.");
}

// Each line begins a line of its own in the field, trailing blanks kept.
void TestForm1::adviceText() {
  QFETCH(int, number);
  QFETCH(QString, line);
  // The exact count also rules out an extra empty line at the end, which the comparison of single
  // lines would miss.
  QCOMPARE(form_->Memo1->blockCount(), 9);
  // Rows count from 1 and text blocks from 0, so row 1 reads block 0.
  QCOMPARE(form_->Memo1->document()->findBlockByNumber(number - 1).text(), line);
}

// Every way text enters a control (Ctrl+V, Shift+Insert, the context menu, a drop), with an
// empty clipboard, formatless data, images, files and text: the inputs and the advice text take
// the text, the result field takes nothing, and nothing crashes.
void TestForm1::pastesAndDropsReachOnlyTheInputs() {
  showForm();
  QCOMPARE(foreign_input::FeedEveryControl(form_.get()), QStringList());
  // Tests for containment because text may have entered the field by more than one route.
  QVERIFY(form_->Edit1->text().contains("7,5"));
  QVERIFY(form_->Memo1->toPlainText().contains("7,5"));
  // The result follows the inputs as ever: "7,5" pasted into both reads as a number.
  form_->Edit1->setText("1700");
  form_->Edit2->setText("7,5");
  // 7.5 * 3700 / 1700 = 16.32, shown with one decimal.
  QCOMPARE(form_->Edit3->text(), QString("16,3"));
}

// A result wider than its field shows its first digits, not its tail.
void TestForm1::wideResultShowsItsStart() {
  showForm();
  QTest::keyClicks(form_->Edit1, "0,001");
  form_->Edit2->setFocus();
  QTest::keyClicks(form_->Edit2, "100");
  // 100 * 3700 / 0.001 = 370000000, written without grouping marks.
  QCOMPARE(form_->Edit3->text(), QString("370000000,0"));
  // Makes sure the text really is too wide for the field; otherwise the cursor check below would
  // prove nothing.
  QVERIFY(form_->Edit3->fontMetrics().horizontalAdvance(form_->Edit3->text()) >
          form_->Edit3->width());
  // A line edit scrolls to keep its cursor in view, so a cursor at 0 shows the first digits.
  // Setting text normally leaves the cursor at the end, which would show the tail.
  QCOMPARE(form_->Edit3->cursorPosition(), 0);
}

// The advice text can be edited, which is why Enter adds a line to it in enter(). The form need
// not be shown for these checks.
void TestForm1::adviceField() {
  QVERIFY(!form_->Memo1->isReadOnly());
  QCOMPARE(form_->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  QCOMPARE(form_->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(form_->Memo1->geometry(), QRect(24, 200, 265, 73));
}

// Read-only, the result field still has the background of the input fields.
void TestForm1::resultFieldInTheNormalFieldColour() {
  showForm();
  // Moves the focus to a field that is not grabbed, so neither picture holds a text cursor or
  // focus effect.
  form_->Edit2->setFocus();
  const QImage input = form_->Edit1->grab().toImage();
  const QImage result = form_->Edit3->grab().toImage();
  // Both fields are empty, so the centre pixel is plain background.
  QCOMPARE(result.pixelColor(result.rect().center()), input.pixelColor(input.rect().center()));
}

// The fonts are wider than the layout was made for: every label must still end before the field
// to its right and inside its frame.
void TestForm1::labelsClearOfTheFields() {
  showForm();
  // All three labels are measured against the left edge of Edit1. QRect::right() is the last pixel
  // inside the rectangle, so a strict comparison means that label and field share no pixel column.
  for (QLabel* left : {form_->Label1, form_->Label2, form_->Label3}) {
    QVERIFY2(left->geometry().right() < form_->Edit1->geometry().left(),
             qPrintable(left->objectName()));
  }
  for (QLabel* right : {form_->Label4, form_->Label5, form_->Label6}) {
    QVERIFY2(right->geometry().right() < form_->Bevel1->geometry().right(),
             qPrintable(right->objectName()));
  }
}

// The application object must exist before any widget, and the forms are built only inside
// qExec(). Its return value is the exit code, which is nonzero when a test fails.
int main(int argc, char** argv) {
  shell::Application application(argc, argv, std::nullopt);
  TestForm1 test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_form1.moc"
