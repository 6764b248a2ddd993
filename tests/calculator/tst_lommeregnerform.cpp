/*
 * Drives the real calculator window with simulated keys, clicks and pastes and checks what its
 * fields then show. Two halves of the window are covered: the solver, where the ticked one of
 * distance, speed and time is computed from the other two, and the unit converter, which turns
 * Edit3 into Edit4 through the two combo boxes. Every test first calls showForm, which installs a
 * set of decimal and time marks and only then builds the window; cleanup destroys that window and
 * puts the earlier marks back, so no row inherits state from another. A test with a _data partner
 * runs once per row, and the free helpers turn the numbers and names in the rows into widgets. The
 * application object in main has to exist before the first window is built.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "calculator/lommeregnerform.h"
#include "shared/about/about_box.h"
#include "shared/controls/beep.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/shell/application.h"
#include "shared/shell/error_text.h"
#include "shared/text/text_settings.h"
#include "tests/support/foreign_input.h"
#include "tests/support/message_box_closer.h"
#include "tests/support/test_marks.h"

using calculator::Tlommeregnerform;

namespace {

// Rows name their marks "comma" (decimal comma, time point) or "point" (decimal point, colon).
const text::TextSettings& SettingsNamed(const QString& name) {
  // Any name other than "comma" yields the point marks, so a misspelt name in a row does not fail
  // by itself.
  return name == QLatin1String("comma") ? kCommaMarks : kPointMarks;
}

// The rows store these as int, because QFETCH must name exactly the type its column was added
// with; hence the int(...) casts around the enumerators in the data functions.
enum Target { Distance = 1, Speed = 2, Time = 3 };
// These are item indexes of the radio group: startState compares RadioGroup1ItemIndex() with
// KmPerHour, the mode a new window starts in. Tests that need the pace mode therefore click for
// it, and the others leave the group alone.
enum Mode { Pace = 0, KmPerHour = 1 };

// The solver's fields by the number of their target box.
QLineEdit* TargetField(Tlommeregnerform& form, int target) {
  // Time has no case of its own and falls to the default, so any number besides 1 and 2 also means
  // the time field. TargetBox is built the same way, which keeps a box and its field paired under
  // one number.
  switch (target) {
    case Distance:
      return form.Edit1;
    case Speed:
      return form.Edit2;
    default:
      return form.MaskEdit1;
  }
}

QCheckBox* TargetBox(Tlommeregnerform& form, int target) {
  switch (target) {
    case Distance:
      return form.CheckBox1;
    case Speed:
      return form.CheckBox2;
    default:
      return form.CheckBox3;
  }
}

// Finds a widget by the name a data row uses, since a row can be written before any window exists.
// "RadioGroup1" stands for its km/h button: keyboard focus lands on the checked item of the group,
// not on the group itself.
QWidget* Control(Tlommeregnerform& form, const QString& name) {
  const std::pair<const char*, QWidget*> controls[] = {
      {"Edit1", form.Edit1},         {"Edit2", form.Edit2},
      {"MaskEdit1", form.MaskEdit1}, {"Edit3", form.Edit3},
      {"Edit4", form.Edit4},         {"ComboBox1", form.ComboBox1},
      {"ComboBox2", form.ComboBox2}, {"RadioGroup1", form.RadioGroup1KmPerHour},
  };
  for (const auto& [controlName, control] : controls) {
    if (name == QLatin1String(controlName)) return control;
  }
  // Callers use the result at once, so a name that appears in a row must also be in the table
  // above.
  return nullptr;
}

// The time field shows blanks as '_'; the solver reads them as spaces.
QString FieldText(QLineEdit* field) {
  // displayText() includes the mask's blanks and separators as the user sees them, so a cleared
  // time compares as "__:__:__". For a field without a mask it is the same as text().
  return field->displayText();
}

// A click where a user clicks: on the box or the round button, not beside a short caption.
void ClickIndicator(QWidget* button) {
  // Without a point QTest would click the centre of the widget, which in a wide button with a
  // short caption can lie outside the part that reacts.
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

}  // namespace

// QtTest finds the tests by their place under private slots and runs them in the order declared,
// so a new test has to be declared there to run at all. initTestCase and cleanup are names QtTest
// knows: the first runs once before all tests, the second after every test function and every data
// row, also after a failed one.
class CalculatorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void startState();
  void tabOrder_data();
  void tabOrder();
  void liveChain_data();
  void liveChain();
  void exclusiveTargetBoxes_data();
  void exclusiveTargetBoxes();
  void keyFilters_data();
  void keyFilters();
  void speedKeysFollowTheModeAtTheKey();
  void modeSwitchRecomputes_data();
  void modeSwitchRecomputes();
  void ctrlXClosesAndCutsNothing_data();
  void ctrlXClosesAndCutsNothing();
  void sourcePickRebuildsTheTargetList_data();
  void sourcePickRebuildsTheTargetList();
  void invalidValueLeavesTheLastResult_data();
  void invalidValueLeavesTheLastResult();
  void returnFromTheAboutBoxSelectsTheFirstUnits();
  void leavingTheTimeFieldWithADigitMissingIsRefused();
  void pastesAndDropsReachOnlyTheInputs();
  void wideResultsShowTheirStart();

 private:
  // Builds the window under the given settings (its time mask follows them), shows it and
  // waits until it is active.
  bool showForm(const text::TextSettings& settings);
  // Gives the field the focus and sends the keys one by one at the current cursor position;
  // nothing is selected or cleared first. A '\b' in the keys acts as Backspace.
  void type(QWidget* field, const QString& keys);

  // The window under test; null between tests.
  std::unique_ptr<Tlommeregnerform> form_;
  // The settings in force before the first test, which cleanup restores each time.
  text::TextSettings saved_;
};

void CalculatorWindowTest::initTestCase() {
  saved_ = text::CurrentTextSettings();
}

void CalculatorWindowTest::cleanup() {
  // The dialog is the window's child: it goes first.
  delete about::AboutBox;
  // The pointer is global and outlives the test. Cleared, it makes the delete above a no-op after
  // the next test that opens no dialog, instead of a second delete of the same object.
  about::AboutBox = nullptr;
  form_.reset();
  text::SetCurrentTextSettings(saved_);
}

bool CalculatorWindowTest::showForm(const text::TextSettings& settings) {
  // Has to come before the window is built: the time mask takes its separator from the settings
  // current at that moment.
  text::SetCurrentTextSettings(settings);
  form_ = std::make_unique<Tlommeregnerform>();
  form_->show();
  form_->activateWindow();
  // Focus checks and shortcuts work only in an active window. The outcome is returned rather than
  // verified here because a failed QVERIFY leaves only the function it stands in; the callers wrap
  // this call in QVERIFY, so their own test ends at once.
  return QTest::qWaitForWindowActive(form_.get());
}

void CalculatorWindowTest::type(QWidget* field, const QString& keys) {
  field->setFocus();
  QTest::keyClicks(field, keys);
}

// Pins down the state of a new window, on which the other tests build: time is the computed value,
// the mode is km/h, the inputs hold "0" and both unit lists stand at km.
void CalculatorWindowTest::startState() {
  QVERIFY(showForm(kCommaMarks));
  Tlommeregnerform& f = *form_;
  QCOMPARE(calculator::lommeregnerform, &f);
  QCOMPARE(f.windowTitle(), QStringLiteral("\"Lommeregneren\""));
  QCOMPARE(f.client()->size(), QSize(350, 269));

  QCOMPARE(f.Edit1->text(), QStringLiteral("0"));
  QCOMPARE(f.Edit2->text(), QStringLiteral("0"));
  QCOMPARE(f.MaskEdit1->displayText(), QStringLiteral("00.00.00"));
  QCOMPARE(f.Edit3->text(), QStringLiteral("0"));
  QCOMPARE(f.Edit4->text(), QStringLiteral("0"));
  QVERIFY(!f.CheckBox1->isChecked());
  QVERIFY(!f.CheckBox2->isChecked());
  QVERIFY(f.CheckBox3->isChecked());
  QVERIFY(f.Edit1->isEnabled());
  QVERIFY(f.Edit2->isEnabled());
  QVERIFY(!f.MaskEdit1->isEnabled());
  QCOMPARE(f.RadioGroup1ItemIndex(), int(KmPerHour));
  QCOMPARE(f.RadioGroup1->title(), QString());
  QCOMPARE(f.RadioGroup1Pace->text(), QStringLiteral("Min/km (mm:ss)"));
  QCOMPARE(f.RadioGroup1KmPerHour->text(), QStringLiteral("Km/t"));
  QCOMPARE(QApplication::focusWidget(), f.Edit1);

  // The trailing space in "lb " belongs to the source list only; after a pick the target list
  // shows "lb" without it, as sourcePickRebuildsTheTargetList checks.
  QCOMPARE(Items(f.ComboBox1),
           (QStringList{"km", "miles", "meter", "yards", "foot", "inch", "celsius", "fahrenheit",
                        "lb ", "kg", "gallon", "liter"}));
  // The target list starts with four lengths. Once a length is picked as source it holds six, with
  // foot and inch added, so a test that picks no source meets the short list.
  QCOMPARE(Items(f.ComboBox2), (QStringList{"km", "miles", "meter", "yards"}));
  QCOMPARE(f.ComboBox1->currentIndex(), 0);
  QCOMPARE(f.ComboBox2->currentIndex(), 0);
  QVERIFY(!f.ComboBox1->isEditable());
  QVERIFY(f.Edit4->isReadOnly());
  QCOMPARE(f.Edit4->palette().color(QPalette::Base), QColor(0xc0, 0xc0, 0xc0));

  const QList<QAction*> commands = f.menuBar()->actions();
  QCOMPARE(commands.size(), 2);
  // The first command sits directly on the menu bar and has no submenu. Its Ctrl+X is also the
  // usual key for cutting text, which is why ctrlXClosesAndCutsNothing tries it in each text
  // field.
  QCOMPARE(commands[0], f.Afslut1);
  QCOMPARE(f.Afslut1->text(), QStringLiteral("Afslut"));
  QCOMPARE(f.Afslut1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  QVERIFY(f.Afslut1->menu() == nullptr);
  QCOMPARE(commands[1], f.OmZelmora1);
  QCOMPARE(f.OmZelmora1->text(), QStringLiteral("Om Zelmora..."));
}

void CalculatorWindowTest::tabOrder_data() {
  QTest::addColumn<int>("target");
  // The first name is where the focus starts, each later one is where the next Tab must lead. The
  // list ends with its first name again, so seven entries mean six Tabs and one full round.
  QTest::addColumn<QStringList>("stops");
  QTest::newRow("time target: the time field is skipped")
      << int(Time)
      << QStringList{"Edit1", "Edit2", "Edit3", "ComboBox1", "ComboBox2", "RadioGroup1", "Edit1"};
  QTest::newRow("distance target: the distance field is skipped")
      << int(Distance) << QStringList{"Edit2",     "MaskEdit1",   "Edit3", "ComboBox1",
                                      "ComboBox2", "RadioGroup1", "Edit2"};
}

// Check boxes and the result field are no tab stops; the mode choice is one, at its item.
void CalculatorWindowTest::tabOrder() {
  QFETCH(int, target);
  QFETCH(QStringList, stops);
  QVERIFY(showForm(kPointMarks));
  // With the time target this clicks a box that is already ticked, which leaves it ticked.
  ClickIndicator(TargetBox(*form_, target));
  Control(*form_, stops.first())->setFocus();
  for (int i = 1; i < stops.size(); ++i) {
    // The key goes to the window, not to a named widget, so Qt itself passes it to whatever has
    // the focus at that moment.
    QTest::keyClick(form_->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(*form_, stops[i]));
  }
}

void CalculatorWindowTest::liveChain_data() {
  QTest::addColumn<QString>("settings");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("target");
  QTest::addColumn<QString>("distance");
  QTest::addColumn<QString>("speed");
  QTest::addColumn<QString>("time");
  QTest::addColumn<QString>("typedInto");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("solved");

  // The typed keys are solved one at a time: "1" gives 1 km at 12 km/h, or 5 minutes, and "10"
  // then gives 50 minutes. Only the final text is compared, but both writes are counted.
  QTest::newRow("km/h, time from 10 km at 12") << "comma" << int(KmPerHour) << int(Time) << ""
                                               << "12"
                                               << "00.00.00"
                                               << "Edit1"
                                               << "10"
                                               << "00.50.00";
  QTest::newRow("km/h, distance from 12 and a typed time")
      << "comma" << int(KmPerHour) << int(Distance) << "0"
      << "12"
      << "00.00.00"
      << "MaskEdit1"
      << "005000"
      << "10,00";
  // 10 km in 50 minutes is 10 / (5/6) = 12 km/h. A computed distance or km/h speed carries two
  // decimals and the decimal mark of the settings.
  QTest::newRow("km/h, speed from 10 km in 00:50:00")
      << "point" << int(KmPerHour) << int(Speed) << ""
      << "0"
      << "00:50:00"
      << "Edit1"
      << "10"
      << "12.00";
  // The backspace removes the 5 before the 0 is typed. A speed of zero has no travel time, so the
  // time field is blanked instead of keeping the earlier two hours.
  QTest::newRow("km/h, time at speed 0: empty") << "point" << int(KmPerHour) << int(Time) << "10"
                                                << "5"
                                                << "00:00:00"
                                                << "Edit2"
                                                << "\b0"
                                                << "__:__:__";
  // 100 km at 4 km/h takes 25 hours. The field holds a duration and not a time of day, so the
  // hours run past 23.
  QTest::newRow("km/h, time of 25 hours") << "point" << int(KmPerHour) << int(Time) << "100"
                                          << ""
                                          << "00:00:00"
                                          << "Edit2"
                                          << "4"
                                          << "25:00:00";
  // In pace mode the digits after the time mark are seconds: 5.30 is five and a half minutes per
  // km, and 10 km take 55 minutes. Read as a decimal number it would give 53.
  QTest::newRow("pace, time from 10 km at 5.30") << "comma" << int(Pace) << int(Time) << "10"
                                                 << ""
                                                 << "00.00.00"
                                                 << "Edit2"
                                                 << "5.30"
                                                 << "00.55.00";
  QTest::newRow("pace, distance from 00:50:00 at 5:00")
      << "point" << int(Pace) << int(Distance) << "0"
      << ""
      << "00:50:00"
      << "Edit2"
      << "5:00"
      << "10.00";
  // A computed pace is written with hours, as 00:05:00, although a pace may be typed as short as
  // 5:00 or 5.
  QTest::newRow("pace, pace from 10 km in 00:50:00") << "point" << int(Pace) << int(Speed) << ""
                                                     << "0"
                                                     << "00:50:00"
                                                     << "Edit1"
                                                     << "10"
                                                     << "00:05:00";
  // Dividing by a zero pace is answered with a plain "0", without the two decimals of a normal
  // result.
  QTest::newRow("pace, distance at pace 0: 0") << "point" << int(Pace) << int(Distance) << "0"
                                               << "5"
                                               << "00:50:00"
                                               << "Edit2"
                                               << "\b0"
                                               << "0";
  // A bare number is a pace in minutes. The keys give 6, 60 and 600 minutes per km, so 10 km take
  // 1, 10 and 100 hours; the last does not fit two hour digits, and the field shows zeros.
  QTest::newRow("pace, time of 100 hours: 00:00:00") << "point" << int(Pace) << int(Time) << "10"
                                                     << ""
                                                     << "00:00:00"
                                                     << "Edit2"
                                                     << "600"
                                                     << "00:00:00";
}

// Each key runs the solver and writes the solved field; that write runs it once more, which
// writes the same text and ends the chain: at most one write per key.
void CalculatorWindowTest::liveChain() {
  QFETCH(QString, settings);
  QFETCH(int, mode);
  QFETCH(int, target);
  QFETCH(QString, distance);
  QFETCH(QString, speed);
  QFETCH(QString, time);
  QFETCH(QString, typedInto);
  QFETCH(QString, keys);
  QFETCH(QString, solved);
  QVERIFY(showForm(SettingsNamed(settings)));
  Tlommeregnerform& f = *form_;
  // Mode and target are set before the texts, so the texts are already entered under the
  // combination the row is about.
  if (mode == Pace) ClickIndicator(f.RadioGroup1Pace);
  ClickIndicator(TargetBox(f, target));
  f.Edit1->setText(distance);
  f.Edit2->setText(speed);
  f.MaskEdit1->setTimeText(time);
  QLineEdit* solvedField = TargetField(f, target);
  // Attached after the texts are set, so that only changes caused by the keys count. textChanged
  // stays silent when a field is set to the text it already has, and that is what lets the
  // solver's repeated write end the chain.
  QSignalSpy writes(solvedField, &QLineEdit::textChanged);

  // Keys go after the text, or over the time field's digits from its start.
  auto* field = qobject_cast<QLineEdit*>(Control(f, typedInto));
  field->setCursorPosition(field == f.MaskEdit1 ? 0 : field->text().size());
  type(field, keys);

  QCOMPARE(FieldText(solvedField), solved);
  // The lower bound shows that the result came from the keys and was not left over from the setup.
  // The upper bound would break if one key made the solved field change twice, for instance by
  // flickering through an intermediate text.
  QVERIFY(writes.count() >= 1);
  QVERIFY(writes.count() <= keys.size());
}

void CalculatorWindowTest::exclusiveTargetBoxes_data() {
  QTest::addColumn<QList<int>>("clicks");
  QTest::addColumn<int>("ticked");
  QTest::newRow("distance box") << QList<int>{Distance} << int(Distance);
  QTest::newRow("speed box") << QList<int>{Speed} << int(Speed);
  QTest::newRow("the ticked time box") << QList<int>{Time} << int(Time);
  QTest::newRow("distance box twice") << QList<int>{Distance, Distance} << int(Distance);
  QTest::newRow("speed, then distance, then time")
      << QList<int>{Speed, Distance, Time} << int(Time);
}

// Exactly one box stays ticked, its field alone is disabled, and nothing is recomputed.
void CalculatorWindowTest::exclusiveTargetBoxes() {
  QFETCH(QList<int>, clicks);
  QFETCH(int, ticked);
  QVERIFY(showForm(kPointMarks));
  Tlommeregnerform& f = *form_;
  f.Edit1->setText("10");
  f.Edit2->setText("12");
  // Taken after both inputs are set, so it includes whatever the solver wrote into the time field.
  // A recompute after a click would show up: a computed distance is written as 10.00, not as the
  // 10 entered here.
  const QStringList texts{f.Edit1->text(), f.Edit2->text(), f.MaskEdit1->displayText()};

  for (int box : clicks) ClickIndicator(TargetBox(f, box));

  for (int box : {Distance, Speed, Time}) {
    QCOMPARE(TargetBox(f, box)->isChecked(), box == ticked);
    QCOMPARE(TargetField(f, box)->isEnabled(), box != ticked);
  }
  QCOMPARE((QStringList{f.Edit1->text(), f.Edit2->text(), f.MaskEdit1->displayText()}), texts);
}

// The row names give the field, the settings and the rule. A refused key is dropped and the rest
// of the keys still arrive, so "1.5" under comma marks becomes "15". Only the value field accepts
// a minus, since temperatures can be negative.
void CalculatorWindowTest::keyFilters_data() {
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");

  QTest::newRow("distance, comma: decimal comma") << "comma"
                                                  << "Edit1" << int(KmPerHour) << "12,5"
                                                  << "12,5";
  QTest::newRow("distance, comma: no point") << "comma"
                                             << "Edit1" << int(KmPerHour) << "1.5"
                                             << "15";
  QTest::newRow("distance, point: decimal point") << "point"
                                                  << "Edit1" << int(KmPerHour) << "1.5"
                                                  << "1.5";
  QTest::newRow("distance, point: no comma") << "point"
                                             << "Edit1" << int(KmPerHour) << "1,5"
                                             << "15";
  QTest::newRow("distance: no letters, minus or blank") << "point"
                                                        << "Edit1" << int(KmPerHour) << "a-1 x"
                                                        << "1";
  QTest::newRow("distance: backspace") << "point"
                                       << "Edit1" << int(KmPerHour) << "123\b"
                                       << "12";
  QTest::newRow("speed, pace, comma: time point") << "comma"
                                                  << "Edit2" << int(Pace) << "5.30"
                                                  << "5.30";
  QTest::newRow("speed, pace, comma: no comma") << "comma"
                                                << "Edit2" << int(Pace) << "5,30"
                                                << "530";
  QTest::newRow("speed, km/h, comma: decimal comma") << "comma"
                                                     << "Edit2" << int(KmPerHour) << "12,5"
                                                     << "12,5";
  QTest::newRow("speed, km/h, comma: no point") << "comma"
                                                << "Edit2" << int(KmPerHour) << "12.5"
                                                << "125";
  QTest::newRow("speed, pace, point: time colon") << "point"
                                                  << "Edit2" << int(Pace) << "5:30"
                                                  << "5:30";
  QTest::newRow("speed, pace, point: no point") << "point"
                                                << "Edit2" << int(Pace) << "5.30"
                                                << "530";
  QTest::newRow("speed, km/h, point: decimal point") << "point"
                                                     << "Edit2" << int(KmPerHour) << "12.5"
                                                     << "12.5";
  QTest::newRow("speed, km/h, point: no colon") << "point"
                                                << "Edit2" << int(KmPerHour) << "5:30"
                                                << "530";
  // The x is refused, so the backspace removes the 5 and the 6 stands alone. Had the x been let
  // in, the backspace would have taken it and left "56".
  QTest::newRow("speed: backspace, no letters") << "point"
                                                << "Edit2" << int(Pace) << "5x\b6"
                                                << "6";
  QTest::newRow("value, comma: minus and decimal comma") << "comma"
                                                         << "Edit3" << int(KmPerHour) << "-12,5"
                                                         << "-12,5";
  QTest::newRow("value, comma: no point") << "comma"
                                          << "Edit3" << int(KmPerHour) << "-1.5"
                                          << "-15";
  QTest::newRow("value, point: decimal point, no comma") << "point"
                                                         << "Edit3" << int(KmPerHour) << "1,2.5"
                                                         << "12.5";
  // Only the 1 gets in, and the backspace removes it. An accepted plus or e would leave text
  // behind.
  QTest::newRow("value: no letters or plus, backspace") << "point"
                                                        << "Edit3" << int(KmPerHour) << "+1e\b"
                                                        << "";
}

void CalculatorWindowTest::keyFilters() {
  QFETCH(QString, settings);
  QFETCH(QString, field);
  QFETCH(int, mode);
  QFETCH(QString, keys);
  QFETCH(QString, text);
  QVERIFY(showForm(SettingsNamed(settings)));
  if (mode == Pace) ClickIndicator(form_->RadioGroup1Pace);
  auto* edit = qobject_cast<QLineEdit*>(Control(*form_, field));
  // The field starts with "0", which would otherwise stand in the compared text.
  edit->clear();
  type(edit, keys);
  QCOMPARE(edit->text(), text);
}

// Text typed under one mode stays when the mode changes; the next key meets the new mode.
void CalculatorWindowTest::speedKeysFollowTheModeAtTheKey() {
  QVERIFY(showForm(kCommaMarks));
  form_->Edit2->clear();
  ClickIndicator(form_->RadioGroup1Pace);
  type(form_->Edit2, "5.3");
  ClickIndicator(form_->RadioGroup1KmPerHour);
  QCOMPARE(form_->Edit2->text(), QStringLiteral("5.3"));
  // Under km/h with comma marks the point is refused and the comma accepted. The filter judges the
  // key alone and not the text already there, so the older point and the new comma end up side by
  // side.
  type(form_->Edit2, ".,");
  QCOMPARE(form_->Edit2->text(), QStringLiteral("5.3,"));
}

void CalculatorWindowTest::modeSwitchRecomputes_data() {
  QTest::addColumn<int>("target");
  QTest::addColumn<QString>("distance");
  QTest::addColumn<QString>("speed");
  QTest::addColumn<QString>("time");
  QTest::addColumn<QString>("inPace");
  QTest::addColumn<QString>("inKmPerHour");
  // The same 5 is read as 5 minutes per km, which makes 50 minutes for 10 km, and then as 5 km/h,
  // which makes 2 hours.
  QTest::newRow("time: 10 km at 5") << int(Time) << "10"
                                    << "5"
                                    << "00.00.00"
                                    << "00.50.00"
                                    << "02.00.00";
  // 50 minutes at 12 minutes per km is 50 / 12 = 4,17 km; at 12 km/h it is 12 * 5/6 = 10 km.
  QTest::newRow("distance: 00.50.00 at 12") << int(Distance) << "0"
                                            << "12"
                                            << "00.50.00"
                                            << "4,17"
                                            << "10,00";
  QTest::newRow("speed: 10 km in 00.50.00") << int(Speed) << "10"
                                            << "0"
                                            << "00.50.00"
                                            << "00.05.00"
                                            << "12,00";
}

// The speed text is not converted: the same text is read under the picked mode.
void CalculatorWindowTest::modeSwitchRecomputes() {
  QFETCH(int, target);
  QFETCH(QString, distance);
  QFETCH(QString, speed);
  QFETCH(QString, time);
  QFETCH(QString, inPace);
  QFETCH(QString, inKmPerHour);
  QVERIFY(showForm(kCommaMarks));
  Tlommeregnerform& f = *form_;
  ClickIndicator(TargetBox(f, target));
  // The field being solved is left out, because its text is the solver's to write; the value in
  // its column is only a filler.
  if (target != Distance) f.Edit1->setText(distance);
  if (target != Speed) f.Edit2->setText(speed);
  if (target != Time) f.MaskEdit1->setTimeText(time);
  QLineEdit* solved = TargetField(f, target);

  // The window starts in km/h, so this click and the one below are both real changes of mode. No
  // text is touched in between, so a new result can only come from the switch.
  ClickIndicator(f.RadioGroup1Pace);
  QCOMPARE(FieldText(solved), inPace);
  ClickIndicator(f.RadioGroup1KmPerHour);
  QCOMPARE(FieldText(solved), inKmPerHour);
  if (target != Speed) QCOMPARE(f.Edit2->text(), speed);
}

void CalculatorWindowTest::ctrlXClosesAndCutsNothing_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("target");  // a target other than the field, which takes no input
  QTest::newRow("Edit1") << "Edit1" << int(Time);
  QTest::newRow("Edit2") << "Edit2" << int(Time);
  // The time field is disabled while the time is the target and could not take the focus, so this
  // row makes the distance the target instead.
  QTest::newRow("MaskEdit1") << "MaskEdit1" << int(Distance);
  QTest::newRow("Edit3") << "Edit3" << int(Time);
  QTest::newRow("Edit4") << "Edit4" << int(Time);
}

void CalculatorWindowTest::ctrlXClosesAndCutsNothing() {
  QFETCH(QString, field);
  QFETCH(int, target);
  QVERIFY(showForm(kPointMarks));
  ClickIndicator(TargetBox(*form_, target));
  auto* edit = qobject_cast<QLineEdit*>(Control(*form_, field));
  edit->setFocus();
  QCOMPARE(QApplication::focusWidget(), edit);
  edit->selectAll();
  const QString before = edit->displayText();
  // A known text makes a cut visible: with everything in the field selected, cutting would replace
  // it on the clipboard.
  QApplication::clipboard()->setText(QStringLiteral("clipboard"));

  // Sent to the window so that the menu shortcut and the focused field both have their chance at
  // the key, as with a real key press.
  QTest::keyClick(form_->windowHandle(), Qt::Key_X, Qt::ControlModifier);

  QVERIFY(!form_->isVisible());
  QCOMPARE(edit->displayText(), before);
  QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("clipboard"));
}

void CalculatorWindowTest::sourcePickRebuildsTheTargetList_data() {
  QTest::addColumn<QList<int>>("targetKeys");
  QTest::addColumn<QList<int>>("sourceKeys");
  QTest::addColumn<QString>("source");
  QTest::addColumn<QStringList>("targets");
  QTest::addColumn<QString>("result");
  const QStringList lengths{"km", "miles", "meter", "yards", "foot", "inch"};
  QTest::newRow("miles, arrow down")
      << QList<int>{} << QList<int>{Qt::Key_Down} << "miles" << lengths << "1,61";
  // F alone would stop at "foot", which comes before "fahrenheit" in the list; the A narrows the
  // search to the right item. Converting to the first target, fahrenheit itself, leaves the value
  // at 1,00.
  QTest::newRow("fahrenheit, typed")
      << QList<int>{} << QList<int>{Qt::Key_F, Qt::Key_A} << "fahrenheit"
      << QStringList{"fahrenheit", "celsius"} << "1,00";
  QTest::newRow("lb, typed") << QList<int>{} << QList<int>{Qt::Key_L, Qt::Key_B} << "lb "
                             << QStringList{"lb", "kg"} << "1,00";
  QTest::newRow("liter, End") << QList<int>{} << QList<int>{Qt::Key_End} << "liter"
                              << QStringList{"gallon", "liter"} << "0,26";
  // The target is moved two steps to meter first. The source pick puts it back to km, so 1 mile
  // reads 1,61 and not a number of meters.
  QTest::newRow("miles after the target meter: back to km")
      << QList<int>{Qt::Key_Down, Qt::Key_Down} << QList<int>{Qt::Key_Down} << "miles" << lengths
      << "1,61";
}

// A source pick replaces the target list by its kind's units, also within one kind, selects
// the first and converts at once.
void CalculatorWindowTest::sourcePickRebuildsTheTargetList() {
  QFETCH(QList<int>, targetKeys);
  QFETCH(QList<int>, sourceKeys);
  QFETCH(QString, source);
  QFETCH(QStringList, targets);
  QFETCH(QString, result);
  QVERIFY(showForm(kCommaMarks));
  Tlommeregnerform& f = *form_;
  f.Edit3->setText("1");
  f.ComboBox2->setFocus();
  for (int key : targetKeys) QTest::keyClick(f.ComboBox2, Qt::Key(key));
  f.ComboBox1->setFocus();
  for (int key : sourceKeys) QTest::keyClick(f.ComboBox1, Qt::Key(key));

  QCOMPARE(f.ComboBox1->currentText(), source);
  QCOMPARE(Items(f.ComboBox2), targets);
  QCOMPARE(f.ComboBox2->currentIndex(), 0);
  QCOMPARE(f.Edit4->text(), result);
}

void CalculatorWindowTest::invalidValueLeavesTheLastResult_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("result");
  QTest::newRow("empty") << ""
                         << "212,00";
  QTest::newRow("-") << "-"
                     << "212,00";
  QTest::newRow("1.5, pasted in a comma locale") << "1.5"
                                                 << "212,00";
  // The one valid value among the rows, chosen where both scales meet: -40 * 9/5 + 32 = -40. It
  // shows that a text put in this way is converted when it can be read, so the unchanged 212,00 in
  // the other rows comes from their values.
  QTest::newRow("-40") << "-40"
                       << "-40,00";
}

void CalculatorWindowTest::invalidValueLeavesTheLastResult() {
  QFETCH(QString, value);
  QFETCH(QString, result);
  QVERIFY(showForm(kCommaMarks));
  Tlommeregnerform& f = *form_;
  f.ComboBox1->setFocus();
  QTest::keyClick(f.ComboBox1, Qt::Key_C);  // celsius, to fahrenheit
  // The backspace removes the starting "0". 100 degrees celsius are 212 fahrenheit, the result
  // that unreadable values must leave standing.
  type(f.Edit3, QStringLiteral("\b100"));
  QCOMPARE(f.Edit4->text(), QStringLiteral("212,00"));

  // As a paste does: the selection replaced, no key filter on the way.
  f.Edit3->selectAll();
  f.Edit3->insert(value);
  QCOMPARE(f.Edit3->text(), value);
  QCOMPARE(f.Edit4->text(), result);
}

// Every activation from within the program selects the first units again, without rebuilding
// the target list and without converting.
void CalculatorWindowTest::returnFromTheAboutBoxSelectsTheFirstUnits() {
  QVERIFY(showForm(kCommaMarks));
  Tlommeregnerform& f = *form_;
  // Made by the test with the window as parent, because the menu command works on this global
  // dialog; cleanup deletes it again.
  about::AboutBox = new about::TAboutBox(QStringLiteral("\"Lommeregner\""), &f);
  f.ComboBox1->setFocus();
  QTest::keyClick(f.ComboBox1, Qt::Key_C);
  f.ComboBox2->setFocus();
  QTest::keyClick(f.ComboBox2, Qt::Key_Down);
  // With celsius as source the target list is fahrenheit, celsius, so one step down gives celsius
  // to celsius. Neither list stands at its first item now, and a reset of each can be seen.
  QCOMPARE(f.ComboBox2->currentText(), QStringLiteral("celsius"));
  QCOMPARE(f.Edit4->text(), QStringLiteral("0,00"));
  f.Edit3->setText("100");
  const QString result = f.Edit4->text();

  bool dialogShown = false;
  // Queued before the command is triggered, since the command does not return until the dialog is
  // closed. The timer fires in the dialog's own event loop, notes that it is visible and closes
  // it.
  QTimer::singleShot(0, about::AboutBox, [&] {
    dialogShown = about::AboutBox->isVisible();
    about::AboutBox->close();
  });
  f.OmZelmora1->trigger();
  QVERIFY(dialogShown);
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));

  // The selection may be reset only when later events are handled, so these two checks retry.
  // Afterwards the source shows km while the target list still holds the temperatures and the
  // result is the old one: selecting here does not count as a pick.
  QTRY_COMPARE(f.ComboBox1->currentIndex(), 0);
  QTRY_COMPARE(f.ComboBox2->currentIndex(), 0);
  QCOMPARE(Items(f.ComboBox2), (QStringList{"fahrenheit", "celsius"}));
  QCOMPARE(f.Edit4->text(), result);
}

void CalculatorWindowTest::leavingTheTimeFieldWithADigitMissingIsRefused() {
  QVERIFY(showForm(kPointMarks));
  Tlommeregnerform& f = *form_;
  // At the start the time is computed and its field disabled; making the distance the target opens
  // it for typing.
  ClickIndicator(f.CheckBox1);
  f.MaskEdit1->setFocus();
  // Position 8 is the end of "00:00:00", so the backspace blanks the last digit of the seconds.
  f.MaskEdit1->setCursorPosition(8);
  QTest::keyClick(f.MaskEdit1, Qt::Key_Backspace);
  QCOMPARE(f.MaskEdit1->displayText(), QStringLiteral("00:00:0_"));
  // The count runs on through the whole program, so only the difference over the Tab key is
  // checked.
  const int beepsBefore = controls::BeepCount();
  // Set up before the Tab key, because the error box can open and close while that key is still
  // being handled.
  MessageBoxCloser closer;

  QTest::keyClick(f.windowHandle(), Qt::Key_Tab);

  QCOMPARE(controls::BeepCount() - beepsBefore, 1);
  // The error box may already have come and gone: the window's focus stays in the field.
  QCOMPARE(f.focusWidget(), f.MaskEdit1);
  QTRY_VERIFY(closer.seen.has_value());
  QCOMPARE(closer.seen->text, shell::ErrorBoxText(controls::kInvalidInputMessage));
  QCOMPARE(f.MaskEdit1->displayText(), QStringLiteral("00:00:0_"));
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  // While the box is open the application's focus is elsewhere; once the window is active again it
  // must return to the unfinished field.
  QTRY_COMPARE(QApplication::focusWidget(), f.MaskEdit1);
}

// Every way text enters a control (Ctrl+V, Shift+Insert, the context menu, a drop), with an
// empty clipboard, formatless data, images, files and text: the computed fields take nothing,
// exactly one target stays ticked, and nothing crashes.
void CalculatorWindowTest::pastesAndDropsReachOnlyTheInputs() {
  QVERIFY(showForm(kCommaMarks));
  Tlommeregnerform& f = *form_;
  f.CheckBox1->click();  // the distance is computed: its field is disabled, the time is an input
  // The helper returns its findings as a list, and comparing with an empty list makes a failure
  // print them.
  QCOMPARE(foreign_input::FeedEveryControl(&f), QStringList());
  // Shows that text did reach an input; without this the test would also pass if nothing had been
  // delivered anywhere.
  QVERIFY(f.Edit3->text().contains("7,5"));
  QCOMPARE(
      int(f.CheckBox1->isChecked()) + int(f.CheckBox2->isChecked()) + int(f.CheckBox3->isChecked()),
      1);
  QVERIFY(!f.Edit1->isEnabled());
}

// A computed text wider than its field shows its first digits, not its tail.
void CalculatorWindowTest::wideResultsShowTheirStart() {
  QVERIFY(showForm(kCommaMarks));
  Tlommeregnerform& f = *form_;
  // The width check keeps the cursor check meaningful: a text that fits is fully visible wherever
  // the cursor stands, while in a wider one the field scrolls to the cursor, so position 0 shows
  // the first digits. A failed check returns only from the lambda, but the test still counts as
  // failed.
  const auto showsItsStart = [](QLineEdit* field, const QString& expected) {
    QCOMPARE(field->text(), expected);
    QVERIFY(field->fontMetrics().horizontalAdvance(expected) > field->width());
    QCOMPARE(field->cursorPosition(), 0);
  };
  type(f.Edit3, "99999999");
  f.ComboBox2->setFocus();
  // No source has been picked, so the target list is still the short starting one and yards is
  // three steps below km.
  for (int i = 0; i < 3; ++i) QTest::keyClick(f.ComboBox2, Qt::Key_Down);
  QCOMPARE(f.ComboBox2->currentText(), QStringLiteral("yards"));
  showsItsStart(f.Edit4, QStringLiteral("109361328740,16"));

  f.CheckBox1->click();
  type(f.Edit2, "99999999");
  f.CheckBox2->click();
  f.CheckBox1->click();
  type(f.MaskEdit1, "235959");
  // 23:59:59 is one second short of 24 hours, so 99999999 km/h gives just under 2 400 000 000 km.
  // The mode is still the km/h of a new window.
  showsItsStart(f.Edit1, QStringLiteral("2399972198,22"));
}

int main(int argc, char** argv) {
  shell::Application application(argc, argv, QStringLiteral("Lommeregner"));
  // Several tests close the only window. By default that makes the application quit, while the
  // following tests still need its event loop.
  QApplication::setQuitOnLastWindowClosed(false);
  CalculatorWindowTest test;
  // Returns 0 only if no test failed, so the exit code tells the caller the outcome.
  return QTest::qExec(&test, argc, argv);
}

#include "tst_lommeregnerform.moc"
