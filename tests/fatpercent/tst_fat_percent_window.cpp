// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <optional>

#include "fatpercent/fat_percent_window.h"
#include "shared/controls/bevel.h"
#include "shared/controls/elided_field.h"
#include "shared/controls/picture_button.h"
#include "shared/controls/text_box.h"
#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "shared/text/text_settings.h"
#include "tests/controls/plain_field_image.h"
#include "tests/support/foreign_input.h"
#include "tests/support/test_marks.h"

using fatpercent::FatPercentWindow;

namespace {}  // namespace

// Drives the whole window as a user would, by keys, clipboard, drops and menu, and reads the
// outcome from its fields. Qt Test calls init and cleanup around every data row, so each starts
// with a new window using the comma marks; tests whose rows choose the marks replace it before
// showForm. Typed keys pass a filter while pasted or set text does not, and both lead to a new
// result at once. Controls are looked up by object name on each call, so no stored pointer can
// outlive form_. The clipboard is shared by all tests, so those that paste set it first.
class TestFatPercentWindow : public QObject {
  Q_OBJECT

 private slots:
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
  void cutNumbersShowAMark_data();
  void cutNumbersShowAMark();
  void enter_data();
  void enter();
  void altOOpensTheAboutDialog_data();
  void altOOpensTheAboutDialog();
  void adviceIsOneFlowingParagraph();
  void adviceField();
  void resultFieldInTheNormalFieldColour();
  void labelsClearOfTheFields();

 private:
  void showForm();
  // Gives null for an unknown name, where part stops the run.
  QLineEdit* edit(const QString& name) const { return form_->findChild<QLineEdit*>(name); }
  // The window's controls, by the names it gives them.
  template <class Control>
  Control* part(const char* name) const {
    // Searches all descendants; both the name and the type must match.
    Control* control = form_->findChild<Control*>(QString::fromLatin1(name));
    // Ends the run at once. QVERIFY cannot be used here, as it returns without a value from a
    // function that must give one.
    if (control == nullptr) qFatal("no control named %s", name);
    return control;
  }
  QLabel* energyLabel() const { return part<QLabel>("energyLabel"); }
  QLabel* fatLabel() const { return part<QLabel>("fatLabel"); }
  QLabel* resultLabel() const { return part<QLabel>("resultLabel"); }
  QLabel* energyUnitLabel() const { return part<QLabel>("energyUnitLabel"); }
  QLabel* fatUnitLabel() const { return part<QLabel>("fatUnitLabel"); }
  QLabel* resultUnitLabel() const { return part<QLabel>("resultUnitLabel"); }
  controls::Bevel* inputFrame() const { return part<controls::Bevel>("inputFrame"); }
  QLineEdit* energyField() const { return part<QLineEdit>("energyField"); }
  QLineEdit* fatField() const { return part<QLineEdit>("fatField"); }
  QLineEdit* resultField() const { return part<QLineEdit>("resultField"); }
  controls::PictureButton* okButton() const { return part<controls::PictureButton>("okButton"); }
  controls::TextBox* adviceText() const { return part<controls::TextBox>("adviceText"); }
  QAction* aboutCommand() const { return part<QAction>("aboutCommand"); }

  std::unique_ptr<FatPercentWindow> form_;
};

void TestFatPercentWindow::init() {
  form_ = std::make_unique<FatPercentWindow>(kCommaMarks);
}

void TestFatPercentWindow::cleanup() {
  // Destroys the window while the application still exists, before the next row builds its own.
  form_.reset();
}

// Waits for the window to be exposed and then active. QApplication::focusWidget() is null while no
// window of the application is active, so the focus checks depend on this.
void TestFatPercentWindow::showForm() {
  form_->show();
  QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  form_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void TestFatPercentWindow::opensEmptyWithTheFocusInTheEnergyField() {
  showForm();
  // Focus arrives with the activation event, so the check is retried for a while instead of made
  // once.
  QTRY_COMPARE(QApplication::focusWidget(), energyField());
  // The result is not computed at start: it stays empty until an input changes.
  QCOMPARE(energyField()->text(), QString());
  QCOMPARE(fatField()->text(), QString());
  QCOMPARE(resultField()->text(), QString());
  QVERIFY(resultField()->isReadOnly());
  QVERIFY(!energyField()->isReadOnly());
  QVERIFY(!fatField()->isReadOnly());
}

void TestFatPercentWindow::tabOrder() {
  showForm();
  // Starts with the second field, since the first Tab leaves the energy field, and ends where it
  // began to prove that the chain closes. The read-only result field is a stop as well.
  const QList<QWidget*> expected = {fatField(), resultField(), okButton(), adviceText(),
                                    energyField()};
  QTRY_COMPARE(QApplication::focusWidget(), energyField());
  for (QWidget* next : expected) {
    // Sent to the window, not to a control, so that the key goes to whichever control has the
    // focus, as from a keyboard.
    QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
  }
  // Tab leaves the advice text rather than typing into it.
  QVERIFY(!adviceText()->toPlainText().contains('\t'));
}

void TestFatPercentWindow::windowAndMenu() {
  QCOMPARE(form_->windowTitle(), QStringLiteral("Beregning af fedtprocent"));
  QCOMPARE(form_->client()->size(), QSize(324, 337));
  const QList<QAction*> items = form_->menuBar()->actions();
  QCOMPARE(items.size(), 1);
  // The menu bar's one entry is the command itself, with no menu below it, so a single click or
  // shortcut runs it.
  QCOMPARE(items.front(), aboutCommand());
  // The ampersand makes O the shortcut letter that the Alt+O test presses.
  QCOMPARE(aboutCommand()->text(), QStringLiteral("&Om Zelmora...."));
  QCOMPARE(aboutCommand()->menu(), nullptr);
  QCOMPARE(okButton()->text(), QStringLiteral("OK"));
  QVERIFY(!okButton()->icon().isNull());
  // The default button is what Enter presses from the input fields.
  QCOMPARE(form_->defaultButton(), okButton());
}

void TestFatPercentWindow::typingComputesTheResult_data() {
  QTest::addColumn<QString>("marks");
  QTest::addColumn<QString>("energyKeys");
  QTest::addColumn<QString>("fatKeys");
  QTest::addColumn<QString>("result");

  QTest::newRow("1000 kJ, 10 g") << ","
                                 << "1000"
                                 << "10"
                                 << "37,0";
  // 1 x 3700 / 3 = 1233.33..., written with one decimal.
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
  // 12.5 x 3700 / 1700 = 27.205..., shown as 27,2.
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
  // A zero is a readable number, but there is no quotient to show.
  QTest::newRow("0 kJ, 10 g") << ","
                              << "0"
                              << "10"
                              << "...";
  QTest::newRow("0 kJ, 0 g") << ","
                             << "0"
                             << "0"
                             << "...";
  // No key is sent to the fat field, so the result left by the energy keys must stand.
  QTest::newRow("1000 kJ, no fat yet") << ","
                                       << "1000"
                                       << ""
                                       << "...";
  // The filter lets both commas through; the text then fails to read as a number.
  QTest::newRow("1000 kJ, 1,2,3 g") << ","
                                    << "1000"
                                    << "1,2,3"
                                    << "...";
}

// Energy first, then fat: every key after the first of the fat field recomputes the result.
void TestFatPercentWindow::typingComputesTheResult() {
  QFETCH(QString, marks);
  QFETCH(QString, energyKeys);
  QFETCH(QString, fatKeys);
  QFETCH(QString, result);
  // Replaces the window made by init, which always has the comma marks.
  form_ = std::make_unique<FatPercentWindow>(MarksNamed(marks));
  showForm();

  // QTest delivers these keys straight to the given control, each as its own press and release, so
  // the filter sees them one by one.
  QTest::keyClicks(energyField(), energyKeys);
  // One field filled, the other still empty: no number to compute from.
  QCOMPARE(resultField()->text(), QStringLiteral("..."));
  fatField()->setFocus();
  QTest::keyClicks(fatField(), fatKeys);

  // The fields must hold exactly the typed keys, so that a wrong result cannot be due to a
  // discarded one.
  QCOMPARE(energyField()->text(), energyKeys);
  QCOMPARE(fatField()->text(), fatKeys);
  QCOMPARE(resultField()->text(), result);
}

void TestFatPercentWindow::keyFilter_data() {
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
  // Minus, plus and e are dropped when typed, though a pasted "-5" or "1e400" is read as a number.
  QTest::newRow("letters, minus, blank, plus, e [,]") << ","
                                                      << "a1-2 +3e4X"
                                                      << "1234";
  // The mark is kept even where it makes the text unreadable; the result field then shows "...".
  QTest::newRow("a second mark is let through [,]") << ","
                                                    << "1,2,3"
                                                    << "1,2,3";
  // Two backspaces turn 123 into 1, and the 4 then gives 14. Control keys must get past the
  // filter.
  QTest::newRow("backspace [,]") << ","
                                 << "123\b\b4"
                                 << "14";
  QTest::newRow("backspace [.]") << "."
                                 << "1.5\b\b"
                                 << "1";
}

// Both input fields filter alike.
void TestFatPercentWindow::keyFilter() {
  QFETCH(QString, marks);
  QFETCH(QString, keys);
  QFETCH(QString, kept);
  form_ = std::make_unique<FatPercentWindow>(MarksNamed(marks));
  showForm();

  // The same window serves both fields in turn, each starting empty.
  for (QLineEdit* field : {energyField(), fatField()}) {
    field->setFocus();
    for (const QChar key : keys) {
      // In the rows "\b" stands for the Backspace key, which has to be sent as a key and not as a
      // character.
      if (key == '\b') {
        QTest::keyClick(field, Qt::Key_Backspace);
      } else {
        QTest::keyClick(field, key.toLatin1());
      }
    }
    QCOMPARE(field->text(), kept);
  }
}

void TestFatPercentWindow::backspaceToEmpty_data() {
  QTest::addColumn<QString>("field");
  QTest::newRow("energy cleared") << "energyField";
  QTest::newRow("fat cleared") << "fatField";
}

void TestFatPercentWindow::backspaceToEmpty() {
  QFETCH(QString, field);
  showForm();
  QTest::keyClicks(energyField(), "1000");
  QTest::keyClicks(fatField(), "10");
  // Makes sure that a number was there before, so the "..." at the end is known to come from the
  // clearing.
  QCOMPARE(resultField()->text(), QStringLiteral("37,0"));

  QLineEdit* cleared = edit(field);
  cleared->setFocus();
  // Backspace deletes to the left of the cursor, so the cursor must stand at the end, with nothing
  // selected, for the count of presses to fit.
  cleared->end(false);
  // Taken before the loop, because the text gets shorter with every press.
  const int length = cleared->text().size();
  for (int i = 0; i < length; ++i) QTest::keyClick(cleared, Qt::Key_Backspace);

  QCOMPARE(cleared->text(), QString());
  QCOMPARE(resultField()->text(), QStringLiteral("..."));
}

void TestFatPercentWindow::pastedTextIsNotFiltered_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("result");

  // Two ways by program and one by user: setText replaces the whole text, insert puts it at the
  // cursor, and Ctrl+V goes through the clipboard and the key handling. With four texts each this
  // makes twelve rows.
  for (const char* how : {"setText", "insert", "Ctrl+V"}) {
    // The x arrives in the field and makes the text unreadable.
    QTest::addRow("%s \"12x\"", how) << how << "12x"
                                     << "...";
    // -5 x 3700 / 1000 = -18.5. A typed minus would have been discarded.
    QTest::addRow("%s \"-5\"", how) << how << "-5"
                                    << "-18,5";
    // The point is not the decimal mark of the comma setting, so this is no number.
    QTest::addRow("%s \" 1.5\"", how) << how << " 1.5"
                                      << "...";
    QTest::addRow("%s \"5\"", how) << how << "5"
                                   << "18,5";
  }
}

// Text that arrives other than by typing reaches the field as it is; the number reading decides.
void TestFatPercentWindow::pastedTextIsNotFiltered() {
  QFETCH(QString, how);
  QFETCH(QString, pasted);
  QFETCH(QString, result);
  showForm();
  QTest::keyClicks(energyField(), "1000");
  fatField()->setFocus();

  if (how == "setText") {
    fatField()->setText(pasted);
  } else if (how == "insert") {
    fatField()->insert(pasted);
  } else {
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(fatField(), Qt::Key_V, Qt::ControlModifier);
  }

  // The field must hold the text unchanged; only then does the result show how it was read.
  QCOMPARE(fatField()->text(), pasted);
  QCOMPARE(resultField()->text(), result);
}

void TestFatPercentWindow::enter_data() {
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("closes");

  // Key_Return is the main Enter key and Key_Enter the one on the keypad. Both are passed as int,
  // a type the test data can hold without being registered.
  QTest::newRow("energy field, Enter") << "energyField" << int(Qt::Key_Return) << true;
  QTest::newRow("fat field, Enter") << "fatField" << int(Qt::Key_Return) << true;
  QTest::newRow("result field, Enter") << "resultField" << int(Qt::Key_Return) << true;
  QTest::newRow("fat field, keypad Enter") << "fatField" << int(Qt::Key_Enter) << true;
  QTest::newRow("OK button, Enter") << "okButton" << int(Qt::Key_Return) << true;
  // The advice text uses the key itself, so it never gets as far as the OK button.
  QTest::newRow("advice text, Enter: a new line") << "adviceText" << int(Qt::Key_Return) << false;
}

void TestFatPercentWindow::enter() {
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(bool, closes);
  showForm();
  QTest::keyClicks(energyField(), "1000");
  QTest::keyClicks(fatField(), "10");
  // Looked up as a plain QWidget, because the rows name line edits, a button and a text box.
  auto* focused = form_->findChild<QWidget*>(focus);
  focused->setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), focused);
  // Counted before the key, so the check below does not depend on how long the advice is.
  const int memoLines = adviceText()->blockCount();
  QSignalSpy clicks(okButton(), &QPushButton::clicked);
  // A real keypad key carries this modifier, so the simulated one has to as well.
  const Qt::KeyboardModifiers keypad =
      key == Qt::Key_Enter ? Qt::KeyboardModifiers(Qt::KeypadModifier) : Qt::NoModifier;

  QTest::keyClick(form_->windowHandle(), Qt::Key(key), keypad);

  // Exactly one click, also when OK has the focus and is the default button too: the key must not
  // press it twice.
  QCOMPARE(clicks.count(), closes ? 1 : 0);
  // Closing is seen as the window being hidden; the object lives on in form_, so its fields can
  // still be read.
  QCOMPARE(form_->isVisible(), !closes);
  QCOMPARE(adviceText()->blockCount(), closes ? memoLines : memoLines + 1);
  QCOMPARE(resultField()->text(), QStringLiteral("37,0"));
}

void TestFatPercentWindow::altOOpensTheAboutDialog_data() {
  QTest::addColumn<QString>("focus");
  QTest::newRow("from energy field") << "energyField";
  QTest::newRow("from result field") << "resultField";
  QTest::newRow("from advice text") << "adviceText";
}

void TestFatPercentWindow::altOOpensTheAboutDialog() {
  QFETCH(QString, focus);
  // Joins the dialog to the window's command. It has to come before the key, and before the dialog
  // is fetched from the application.
  shell::AttachAboutDialog(*form_, QStringLiteral("\"Fedtprocent\""));
  QDialog* aboutDialog = shell::Application::instance()->aboutDialog();
  showForm();
  energyField()->setText(QStringLiteral("12"));
  auto* focused = form_->findChild<QWidget*>(focus);
  focused->setFocus();
  // Kept to show later that the O was not typed into the advice, which can be edited and may have
  // the focus.
  const QString memoText = adviceText()->toPlainText();

  // Closes the dialog from its own event loop once it is up.
  bool shownModally = false;
  QTimer closer;
  connect(&closer, &QTimer::timeout, aboutDialog, [&] {
    // Ticks that come before the dialog is up are ignored, and the timer keeps running.
    if (!aboutDialog->isVisible()) return;
    closer.stop();
    // Read before closing, since afterwards the dialog is no longer the active modal window.
    shownModally = QApplication::activeModalWidget() == aboutDialog;
    aboutDialog->close();
  });
  // Started before the key: a modal dialog holds up the keyClick call until it closes, so only a
  // timer running in its event loop can end it.
  closer.start(5);
  QTest::keyClick(form_->windowHandle(), Qt::Key_O, Qt::AltModifier);
  // Also stops the timer if the dialog never came up; shownModally is then still false and the
  // next check fails.
  closer.stop();

  QVERIFY(shownModally);
  QVERIFY(!aboutDialog->isVisible());
  QVERIFY(form_->isVisible());
  // The key reached no field.
  QCOMPARE(energyField()->text(), QStringLiteral("12"));
  QCOMPARE(adviceText()->toPlainText(), memoText);
}

// The advice is one paragraph that the field wraps at its own width: its lines, as written for
// another font, joined by single blanks.
void TestFatPercentWindow::adviceIsOneFlowingParagraph() {
  showForm();
  // A block is a paragraph, not a wrapped line, so the count stays 1 however often the field
  // breaks the text.
  QCOMPARE(adviceText()->blockCount(), 1);
  // The two blanks after "(gram/100 gram)" belong to the expected text.
  QCOMPARE(adviceText()->toPlainText(),
           QString::fromUtf8(
               "Det anbefales, at energifordelingen i din daglige kost andrager maksimalt 30% "
               "fedt. Vil du tabe dig, kan det være en fordel at lade bare 15-20% af dit "
               "totale, daglige energiindtag komme fra fedt. Der er fedtprocenten vigtig når du "
               "skal vurdere en vares lødighed mht. fedtindhold. Du skal dog også huske på, at "
               "jo større absolut mængde fedt (gram/100 gram)  varen indeholder, jo værre er "
               "det, hvis den samtidigt har en høj fedtprocent."));
}

// Every way text enters a control (Ctrl+V, Shift+Insert, the context menu, a drop), with an
// empty clipboard, formatless data, images, files and text: the inputs and the advice text take
// the text, the result field takes nothing, and nothing crashes.
void TestFatPercentWindow::pastesAndDropsReachOnlyTheInputs() {
  showForm();
  // Comparing with an empty list, instead of testing for emptiness, makes a failure report show
  // the entries.
  QCOMPARE(foreign_input::FeedEveryControl(form_.get()), QStringList());
  // Looks for the text within the field, as other payloads may have left theirs beside it.
  QVERIFY(energyField()->text().contains("7,5"));
  QVERIFY(adviceText()->toPlainText().contains("7,5"));
  // The result follows the inputs as ever: "7,5" pasted into both reads as a number.
  energyField()->setText("1700");
  fatField()->setText("7,5");
  // 7.5 x 3700 / 1700 = 16.32..., shown as 16,3.
  QCOMPARE(resultField()->text(), QString("16,3"));
}

// A result wider than its field shows its first digits, not its tail.
void TestFatPercentWindow::wideResultShowsItsStart() {
  showForm();
  QTest::keyClicks(energyField(), "0,001");
  fatField()->setFocus();
  QTest::keyClicks(fatField(), "100");
  // 100 x 3700 / 0.001 = 370000000.
  QCOMPARE(resultField()->text(), QString("370000000,0"));
  // Guards the next check: if the font were narrow enough for the text to fit, the cursor's place
  // would prove nothing.
  QVERIFY(resultField()->fontMetrics().horizontalAdvance(resultField()->text()) >
          resultField()->width());
  // A line edit scrolls to keep its cursor in view, so position 0 brings the first digits into
  // sight.
  QCOMPARE(resultField()->cursorPosition(), 0);
}

// A number wider than its field is drawn cut with an elision mark, its exponent in view, so
// that "2,17647058823529E400" never reads as "2,17647058"; a pasted input shows its mark once the
// focus has left it. The field's text, its copy, tooltip and accessible value stay whole.
void TestFatPercentWindow::cutNumbersShowAMark_data() {
  QTest::addColumn<QString>("energy");
  QTest::addColumn<QString>("fat");
  QTest::addColumn<QString>("result");
  // The drawn result's end after the mark; "-" where the result fits.
  QTest::addColumn<QString>("tail");
  QTest::addColumn<bool>("energyCut");
  // 1e400 x 3700 / 1700 lies far beyond the range of a double, which ends near 1.8E308, so this
  // row also needs the extended type throughout.
  QTest::newRow("pasted fat 1e400") << "1700"
                                    << "1e400"
                                    << "2,17647058823529E400"
                                    << "E400" << false;
  // The tail is empty because there is no exponent to keep: the mark itself comes last.
  QTest::newRow("0,001 kJ") << "0,001"
                            << "100"
                            << "370000000,0"
                            << "" << false;
  // 100 x 3700 / 1E-13 = 3.7E18, short enough to fit; here it is the energy field that is cut.
  QTest::newRow("long pasted energy") << "0,0000000000001"
                                      << "100"
                                      << "3,7E18"
                                      << "-" << true;
}

void TestFatPercentWindow::cutNumbersShowAMark() {
  QFETCH(QString, energy);
  QFETCH(QString, fat);
  QFETCH(QString, result);
  QFETCH(QString, tail);
  QFETCH(bool, energyCut);
  const QString mark(QChar(u'\u2026'));
  showForm();
  for (QLineEdit* field : {energyField(), fatField()}) {
    // Pasted and not typed, since the filter would drop the e of "1e400".
    QGuiApplication::clipboard()->setText(field == energyField() ? energy : fat);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }
  QCOMPARE(resultField()->text(), result);
  // Moves the focus from the fat field to the result field, so that neither input has it when the
  // drawn texts are read.
  QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), resultField());

  // Each field draws its whole text, or a start of it, the mark and the tail.
  const auto cutIn = [&mark](QLineEdit* field, const QString& end) {
    // No value means that the field's drawing cannot be given as one text; this gets its own word
    // so that it matches neither "whole" nor "cut".
    const std::optional<QString> drawn = controls::FieldTextAsDrawn(*field);
    if (!drawn.has_value()) return QString("nothing whole");
    if (*drawn == field->text()) return QString("whole");
    // Without a mark indexOf gives -1 and left(-1) the whole drawn text; the count of marks below
    // then rejects it.
    const QString head = drawn->left(drawn->indexOf(mark));
    if (drawn->count(mark) != 1 || !field->text().startsWith(head) ||
        !drawn->endsWith(mark + end)) {
      // Returned as text so that the failed comparison prints what was drawn.
      return "wrong: " + *drawn;
    }
    return QString("cut");
  };
  QCOMPARE(cutIn(energyField(), ""), QString(energyCut ? "cut" : "whole"));
  QCOMPARE(cutIn(fatField(), ""), QString("whole"));
  // A "-" is passed on as the tail too, but a field drawn whole returns before the tail is looked
  // at.
  QCOMPARE(cutIn(resultField(), tail), QString(tail == "-" ? "whole" : "cut"));
  QCOMPARE(energyField()->text(), energy);

  // Copied from the focused result, described to a screen reader, and in its tooltip: whole.
  QTest::keyClick(resultField(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(resultField(), Qt::Key_C, Qt::ControlModifier);
  // The copy must be the field's text, not the shortened one with the mark.
  QCOMPARE(QGuiApplication::clipboard()->text(), result);
  QCOMPARE(QAccessible::queryAccessibleInterface(resultField())->text(QAccessible::Value), result);
  // In each row exactly one of these two fields is cut.
  QLineEdit* cutField = energyCut ? energyField() : resultField();
  const QPoint at = cutField->rect().center();
  // Made and sent by hand, so the test need not hover and wait for the tooltip delay.
  QHelpEvent help(QEvent::ToolTip, at, cutField->mapToGlobal(at));
  QApplication::sendEvent(cutField, &help);
  QVERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), cutField->text());

  // Unfocused, the cut field shows the pixels of a field holding just the drawn text.
  okButton()->setFocus();
  // With the focus on the OK button neither a caret nor the selection made by Ctrl+A is drawn as
  // in a focused field. The drawn text is known to exist, as cutIn has already required it.
  QCOMPARE(FieldImage(*cutField),
           PlainFieldImage(*cutField, *controls::FieldTextAsDrawn(*cutField)));
}

void TestFatPercentWindow::adviceField() {
  // The window is not shown in this test; these properties and the geometry are set by its
  // construction.
  QVERIFY(!adviceText()->isReadOnly());
  QCOMPARE(adviceText()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  // A bar that is always there keeps the wrapping width the same however long the text grows.
  QCOMPARE(adviceText()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  QCOMPARE(adviceText()->geometry(), QRect(24, 200, 265, 73));
}

// Read-only, the result field still has the background of the input fields.
void TestFatPercentWindow::resultFieldInTheNormalFieldColour() {
  showForm();
  // Puts the focus in the third field, so that neither of the two compared has a caret or a focus
  // frame.
  fatField()->setFocus();
  const QImage input = energyField()->grab().toImage();
  const QImage result = resultField()->grab().toImage();
  // Both fields are still empty, so the middle pixel is background and not part of a digit.
  QCOMPARE(result.pixelColor(result.rect().center()), input.pixelColor(input.rect().center()));
}

// The fonts are wider than the layout was made for: every label must still end before the field
// to its right and inside its frame.
void TestFatPercentWindow::labelsClearOfTheFields() {
  showForm();
  // geometry() is relative to the parent, so these comparisons hold only while the labels, the
  // fields and the frame share one parent. The energy field's left edge is the limit for all three
  // labels.
  for (QLabel* left : {energyLabel(), fatLabel(), resultLabel()}) {
    QVERIFY2(left->geometry().right() < energyField()->geometry().left(),
             qPrintable(left->objectName()));
  }
  for (QLabel* right : {energyUnitLabel(), fatUnitLabel(), resultUnitLabel()}) {
    // On failure the label's object name tells which one reaches too far.
    QVERIFY2(right->geometry().right() < inputFrame()->geometry().right(),
             qPrintable(right->objectName()));
  }
}

int main(int argc, char** argv) {
  // Built before the test object and destroyed after it, because widgets may exist only while
  // there is an application.
  shell::Application application(argc, argv, std::nullopt);
  TestFatPercentWindow test;
  // The result becomes the exit status: 0 when every test passed.
  return QTest::qExec(&test, argc, argv);
}

#include "tst_fat_percent_window.moc"
