// SPDX-License-Identifier: MIT
#include <QAccessible>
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

#include "calculator/calculator_window.h"
#include "calculator/units.h"
#include "shared/controls/beep.h"
#include "shared/controls/elided_field.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "shared/shell/error_text.h"
#include "shared/text/text_settings.h"
#include "tests/controls/plain_field_image.h"
#include "tests/support/foreign_input.h"
#include "tests/support/message_box_closer.h"
#include "tests/support/named_part.h"
#include "tests/support/test_marks.h"

using calculator::CalculatorWindow;

namespace {

// The window's controls, by the names it gives them.
QAction* CloseCommand(const CalculatorWindow& form) {
  return NamedPart<QAction>(form, "closeCommand");
}
QAction* AboutCommand(const CalculatorWindow& form) {
  return NamedPart<QAction>(form, "aboutCommand");
}
QCheckBox* DistanceTarget(const CalculatorWindow& form) {
  return NamedPart<QCheckBox>(form, "distanceTarget");
}
QCheckBox* SpeedTarget(const CalculatorWindow& form) {
  return NamedPart<QCheckBox>(form, "speedTarget");
}
QCheckBox* TimeTarget(const CalculatorWindow& form) {
  return NamedPart<QCheckBox>(form, "timeTarget");
}
QComboBox* SourceUnit(const CalculatorWindow& form) {
  return NamedPart<QComboBox>(form, "sourceUnit");
}
QComboBox* TargetUnit(const CalculatorWindow& form) {
  return NamedPart<QComboBox>(form, "targetUnit");
}
QLineEdit* DistanceField(const CalculatorWindow& form) {
  return NamedPart<QLineEdit>(form, "distanceField");
}
QLineEdit* SpeedField(const CalculatorWindow& form) {
  return NamedPart<QLineEdit>(form, "speedField");
}
QLineEdit* ValueField(const CalculatorWindow& form) {
  return NamedPart<QLineEdit>(form, "valueField");
}
QLineEdit* ResultField(const CalculatorWindow& form) {
  return NamedPart<QLineEdit>(form, "resultField");
}
controls::MaskedTimeEdit* TimeField(const CalculatorWindow& form) {
  return NamedPart<controls::MaskedTimeEdit>(form, "timeField");
}
QRadioButton* KmPerHourMode(const CalculatorWindow& form) {
  return NamedPart<QRadioButton>(form, "kmPerHourMode");
}
QRadioButton* PaceMode(const CalculatorWindow& form) {
  return NamedPart<QRadioButton>(form, "paceMode");
}
QGroupBox* SpeedModeBox(const CalculatorWindow& form) {
  return NamedPart<QGroupBox>(form, "speedModeBox");
}

// The speed mode's item index: 0 for the pace, 1 for km/h.
int SpeedModeIndex(const CalculatorWindow& form) {
  return KmPerHourMode(form)->isChecked() ? 1 : 0;
}

// Rows name their marks "comma" (decimal comma, time point) or "point" (decimal point, colon).
const text::TextSettings& SettingsNamed(const QString& name) {
  return name == QLatin1String("comma") ? kCommaMarks : kPointMarks;
}

enum Target { Distance = 1, Speed = 2, Time = 3 };
enum Mode { Pace = 0, KmPerHour = 1 };

// The solver's fields by the number of their target box.
QLineEdit* TargetField(CalculatorWindow& form, int target) {
  switch (target) {
    case Distance:
      return DistanceField(form);
    case Speed:
      return SpeedField(form);
    default:
      return TimeField(form);
  }
}

QCheckBox* TargetBox(CalculatorWindow& form, int target) {
  switch (target) {
    case Distance:
      return DistanceTarget(form);
    case Speed:
      return SpeedTarget(form);
    default:
      return TimeTarget(form);
  }
}

QWidget* Control(CalculatorWindow& form, const QString& name) {
  const std::pair<const char*, QWidget*> controls[] = {
      {"distanceField", DistanceField(form)}, {"speedField", SpeedField(form)},
      {"timeField", TimeField(form)},         {"valueField", ValueField(form)},
      {"resultField", ResultField(form)},     {"sourceUnit", SourceUnit(form)},
      {"targetUnit", TargetUnit(form)},       {"kmPerHourMode", KmPerHourMode(form)},
  };
  for (const auto& [controlName, control] : controls) {
    if (name == QLatin1String(controlName)) return control;
  }
  return nullptr;
}

// The time field shows blanks as '_'; the solver reads them as spaces.
QString FieldText(QLineEdit* field) {
  return field->displayText();
}

// A click where a user clicks: on the box or the round button, not beside a short caption.
void ClickIndicator(QWidget* button) {
  QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

QStringList Items(const QComboBox* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
  return items;
}

}  // namespace

class CalculatorWindowTest : public QObject {
  Q_OBJECT

 private slots:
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
  void returnFromTheAboutBoxKeepsTheUnits_data();
  void returnFromTheAboutBoxKeepsTheUnits();
  void leavingTheTimeFieldWithADigitMissingIsRefused();
  void pastesAndDropsReachOnlyTheInputs();
  void wideResultsShowTheirStart();
  void cutNumbersShowAMark();

 private:
  // Builds the window under the given settings (its time mask follows them), shows it and
  // waits until it is active.
  bool showForm(const text::TextSettings& settings);
  void type(QWidget* field, const QString& keys);

  std::unique_ptr<CalculatorWindow> form_;
};

void CalculatorWindowTest::cleanup() {
  // The dialog is the window's child: it goes first.
  form_.reset();
}

bool CalculatorWindowTest::showForm(const text::TextSettings& settings) {
  form_ = std::make_unique<CalculatorWindow>(settings);
  form_->show();
  form_->activateWindow();
  return QTest::qWaitForWindowActive(form_.get());
}

void CalculatorWindowTest::type(QWidget* field, const QString& keys) {
  field->setFocus();
  QTest::keyClicks(field, keys);
}

void CalculatorWindowTest::startState() {
  QVERIFY(showForm(kCommaMarks));
  CalculatorWindow& f = *form_;
  QCOMPARE(f.windowTitle(), QStringLiteral("\"Lommeregneren\""));
  QCOMPARE(f.client()->size(), QSize(350, 269));

  QCOMPARE(DistanceField(f)->text(), QStringLiteral("0"));
  QCOMPARE(SpeedField(f)->text(), QStringLiteral("0"));
  QCOMPARE(TimeField(f)->displayText(), QStringLiteral("00.00.00"));
  QCOMPARE(ValueField(f)->text(), QStringLiteral("0"));
  QCOMPARE(ResultField(f)->text(), QStringLiteral("0"));
  QVERIFY(!DistanceTarget(f)->isChecked());
  QVERIFY(!SpeedTarget(f)->isChecked());
  QVERIFY(TimeTarget(f)->isChecked());
  QVERIFY(DistanceField(f)->isEnabled());
  QVERIFY(SpeedField(f)->isEnabled());
  QVERIFY(!TimeField(f)->isEnabled());
  QCOMPARE(SpeedModeIndex(f), int(KmPerHour));
  QCOMPARE(SpeedModeBox(f)->title(), QString());
  QCOMPARE(PaceMode(f)->text(), QStringLiteral("Min/km (mm:ss)"));
  QCOMPARE(KmPerHourMode(f)->text(), QStringLiteral("Km/t"));
  QCOMPARE(QApplication::focusWidget(), DistanceField(f));

  QCOMPARE(Items(SourceUnit(f)),
           (QStringList{"km", "miles", "meter", "yards", "foot", "inch", "celsius", "fahrenheit",
                        "lb ", "kg", "gallon", "liter"}));
  QCOMPARE(Items(TargetUnit(f)), (QStringList{"km", "miles", "meter", "yards"}));
  QCOMPARE(SourceUnit(f)->currentIndex(), 0);
  QCOMPARE(TargetUnit(f)->currentIndex(), 0);
  QVERIFY(!SourceUnit(f)->isEditable());
  QVERIFY(ResultField(f)->isReadOnly());
  // The computed field looks computed: its face is not an input field's.
  const auto face = [](QLineEdit* field) {
    return field->grab().toImage().pixelColor(field->width() - 6, field->height() / 2);
  };
  QVERIFY(face(ResultField(f)) != face(ValueField(f)));

  const QList<QAction*> commands = f.menuBar()->actions();
  QCOMPARE(commands.size(), 2);
  QCOMPARE(commands[0], CloseCommand(f));
  QCOMPARE(CloseCommand(f)->text(), QStringLiteral("Afslut"));
  QCOMPARE(CloseCommand(f)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
  QVERIFY(CloseCommand(f)->menu() == nullptr);
  QCOMPARE(commands[1], AboutCommand(f));
  QCOMPARE(AboutCommand(f)->text(), QStringLiteral("Om Zelmora..."));
}

void CalculatorWindowTest::tabOrder_data() {
  QTest::addColumn<int>("target");
  QTest::addColumn<QStringList>("stops");
  QTest::newRow("time target: the time field is skipped")
      << int(Time) << QStringList{"distanceField", "speedField",    "valueField",   "sourceUnit",
                                  "targetUnit",    "kmPerHourMode", "distanceField"};
  QTest::newRow("distance target: the distance field is skipped")
      << int(Distance) << QStringList{"speedField", "timeField",     "valueField", "sourceUnit",
                                      "targetUnit", "kmPerHourMode", "speedField"};
}

// Check boxes and the result field are no tab stops; the mode choice is one, at its item.
void CalculatorWindowTest::tabOrder() {
  QFETCH(int, target);
  QFETCH(QStringList, stops);
  QVERIFY(showForm(kPointMarks));
  ClickIndicator(TargetBox(*form_, target));
  Control(*form_, stops.first())->setFocus();
  for (int i = 1; i < stops.size(); ++i) {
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

  QTest::newRow("km/h, time from 10 km at 12") << "comma" << int(KmPerHour) << int(Time) << ""
                                               << "12"
                                               << "00.00.00"
                                               << "distanceField"
                                               << "10"
                                               << "00.50.00";
  QTest::newRow("km/h, distance from 12 and a typed time")
      << "comma" << int(KmPerHour) << int(Distance) << "0"
      << "12"
      << "00.00.00"
      << "timeField"
      << "005000"
      << "10,00";
  QTest::newRow("km/h, speed from 10 km in 00:50:00")
      << "point" << int(KmPerHour) << int(Speed) << ""
      << "0"
      << "00:50:00"
      << "distanceField"
      << "10"
      << "12.00";
  QTest::newRow("km/h, time at speed 0: empty") << "point" << int(KmPerHour) << int(Time) << "10"
                                                << "5"
                                                << "00:00:00"
                                                << "speedField"
                                                << "\b0"
                                                << "__:__:__";
  QTest::newRow("km/h, time of 25 hours") << "point" << int(KmPerHour) << int(Time) << "100"
                                          << ""
                                          << "00:00:00"
                                          << "speedField"
                                          << "4"
                                          << "25:00:00";
  QTest::newRow("pace, time from 10 km at 5.30") << "comma" << int(Pace) << int(Time) << "10"
                                                 << ""
                                                 << "00.00.00"
                                                 << "speedField"
                                                 << "5.30"
                                                 << "00.55.00";
  QTest::newRow("pace, distance from 00:50:00 at 5:00")
      << "point" << int(Pace) << int(Distance) << "0"
      << ""
      << "00:50:00"
      << "speedField"
      << "5:00"
      << "10.00";
  QTest::newRow("pace, pace from 10 km in 00:50:00") << "point" << int(Pace) << int(Speed) << ""
                                                     << "0"
                                                     << "00:50:00"
                                                     << "distanceField"
                                                     << "10"
                                                     << "00:05:00";
  QTest::newRow("pace, distance at pace 0: 0") << "point" << int(Pace) << int(Distance) << "0"
                                               << "5"
                                               << "00:50:00"
                                               << "speedField"
                                               << "\b0"
                                               << "0";
  QTest::newRow("pace, time of 100 hours: 00:00:00") << "point" << int(Pace) << int(Time) << "10"
                                                     << ""
                                                     << "00:00:00"
                                                     << "speedField"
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
  CalculatorWindow& f = *form_;
  if (mode == Pace) ClickIndicator(PaceMode(f));
  ClickIndicator(TargetBox(f, target));
  DistanceField(f)->setText(distance);
  SpeedField(f)->setText(speed);
  TimeField(f)->setTimeText(time);
  QLineEdit* solvedField = TargetField(f, target);
  QSignalSpy writes(solvedField, &QLineEdit::textChanged);

  // Keys go after the text, or over the time field's digits from its start.
  auto* field = qobject_cast<QLineEdit*>(Control(f, typedInto));
  field->setCursorPosition(field == TimeField(f) ? 0 : field->text().size());
  type(field, keys);

  QCOMPARE(FieldText(solvedField), solved);
  // The caret that screen readers report is where a solved text starts, even when it fits.
  QCOMPARE(solvedField->cursorPosition(), 0);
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
  CalculatorWindow& f = *form_;
  DistanceField(f)->setText("10");
  SpeedField(f)->setText("12");
  const QStringList texts{DistanceField(f)->text(), SpeedField(f)->text(),
                          TimeField(f)->displayText()};

  for (int box : clicks) ClickIndicator(TargetBox(f, box));

  for (int box : {Distance, Speed, Time}) {
    QCOMPARE(TargetBox(f, box)->isChecked(), box == ticked);
    QCOMPARE(TargetField(f, box)->isEnabled(), box != ticked);
  }
  QCOMPARE(
      (QStringList{DistanceField(f)->text(), SpeedField(f)->text(), TimeField(f)->displayText()}),
      texts);
}

void CalculatorWindowTest::keyFilters_data() {
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("mode");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");

  QTest::newRow("distance, comma: decimal comma") << "comma"
                                                  << "distanceField" << int(KmPerHour) << "12,5"
                                                  << "12,5";
  QTest::newRow("distance, comma: no point") << "comma"
                                             << "distanceField" << int(KmPerHour) << "1.5"
                                             << "15";
  QTest::newRow("distance, point: decimal point") << "point"
                                                  << "distanceField" << int(KmPerHour) << "1.5"
                                                  << "1.5";
  QTest::newRow("distance, point: no comma") << "point"
                                             << "distanceField" << int(KmPerHour) << "1,5"
                                             << "15";
  QTest::newRow("distance: no letters, minus or blank")
      << "point"
      << "distanceField" << int(KmPerHour) << "a-1 x"
      << "1";
  QTest::newRow("distance: backspace") << "point"
                                       << "distanceField" << int(KmPerHour) << "123\b"
                                       << "12";
  QTest::newRow("speed, pace, comma: time point") << "comma"
                                                  << "speedField" << int(Pace) << "5.30"
                                                  << "5.30";
  QTest::newRow("speed, pace, comma: no comma") << "comma"
                                                << "speedField" << int(Pace) << "5,30"
                                                << "530";
  QTest::newRow("speed, km/h, comma: decimal comma") << "comma"
                                                     << "speedField" << int(KmPerHour) << "12,5"
                                                     << "12,5";
  QTest::newRow("speed, km/h, comma: no point") << "comma"
                                                << "speedField" << int(KmPerHour) << "12.5"
                                                << "125";
  QTest::newRow("speed, pace, point: time colon") << "point"
                                                  << "speedField" << int(Pace) << "5:30"
                                                  << "5:30";
  QTest::newRow("speed, pace, point: no point") << "point"
                                                << "speedField" << int(Pace) << "5.30"
                                                << "530";
  QTest::newRow("speed, km/h, point: decimal point") << "point"
                                                     << "speedField" << int(KmPerHour) << "12.5"
                                                     << "12.5";
  QTest::newRow("speed, km/h, point: no colon") << "point"
                                                << "speedField" << int(KmPerHour) << "5:30"
                                                << "530";
  QTest::newRow("speed: backspace, no letters") << "point"
                                                << "speedField" << int(Pace) << "5x\b6"
                                                << "6";
  QTest::newRow("value, comma: minus and decimal comma")
      << "comma"
      << "valueField" << int(KmPerHour) << "-12,5"
      << "-12,5";
  QTest::newRow("value, comma: no point") << "comma"
                                          << "valueField" << int(KmPerHour) << "-1.5"
                                          << "-15";
  QTest::newRow("value, point: decimal point, no comma")
      << "point"
      << "valueField" << int(KmPerHour) << "1,2.5"
      << "12.5";
  QTest::newRow("value: no letters or plus, backspace") << "point"
                                                        << "valueField" << int(KmPerHour) << "+1e\b"
                                                        << "";
}

void CalculatorWindowTest::keyFilters() {
  QFETCH(QString, settings);
  QFETCH(QString, field);
  QFETCH(int, mode);
  QFETCH(QString, keys);
  QFETCH(QString, text);
  QVERIFY(showForm(SettingsNamed(settings)));
  if (mode == Pace) ClickIndicator(PaceMode(*form_));
  auto* edit = qobject_cast<QLineEdit*>(Control(*form_, field));
  edit->clear();
  type(edit, keys);
  QCOMPARE(edit->text(), text);
}

// Text typed under one mode stays when the mode changes; the next key meets the new mode.
void CalculatorWindowTest::speedKeysFollowTheModeAtTheKey() {
  QVERIFY(showForm(kCommaMarks));
  SpeedField(*form_)->clear();
  ClickIndicator(PaceMode(*form_));
  type(SpeedField(*form_), "5.3");
  ClickIndicator(KmPerHourMode(*form_));
  QCOMPARE(SpeedField(*form_)->text(), QStringLiteral("5.3"));
  type(SpeedField(*form_), ".,");
  QCOMPARE(SpeedField(*form_)->text(), QStringLiteral("5.3,"));
}

void CalculatorWindowTest::modeSwitchRecomputes_data() {
  QTest::addColumn<int>("target");
  QTest::addColumn<QString>("distance");
  QTest::addColumn<QString>("speed");
  QTest::addColumn<QString>("time");
  QTest::addColumn<QString>("inPace");
  QTest::addColumn<QString>("inKmPerHour");
  QTest::newRow("time: 10 km at 5") << int(Time) << "10"
                                    << "5"
                                    << "00.00.00"
                                    << "00.50.00"
                                    << "02.00.00";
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
  CalculatorWindow& f = *form_;
  ClickIndicator(TargetBox(f, target));
  if (target != Distance) DistanceField(f)->setText(distance);
  if (target != Speed) SpeedField(f)->setText(speed);
  if (target != Time) TimeField(f)->setTimeText(time);
  QLineEdit* solved = TargetField(f, target);

  ClickIndicator(PaceMode(f));
  QCOMPARE(FieldText(solved), inPace);
  ClickIndicator(KmPerHourMode(f));
  QCOMPARE(FieldText(solved), inKmPerHour);
  if (target != Speed) QCOMPARE(SpeedField(f)->text(), speed);
}

void CalculatorWindowTest::ctrlXClosesAndCutsNothing_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("target");  // a target other than the field, which takes no input
  QTest::newRow("distanceField") << "distanceField" << int(Time);
  QTest::newRow("speedField") << "speedField" << int(Time);
  QTest::newRow("timeField") << "timeField" << int(Distance);
  QTest::newRow("valueField") << "valueField" << int(Time);
  QTest::newRow("resultField") << "resultField" << int(Time);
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
  QApplication::clipboard()->setText(QStringLiteral("clipboard"));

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
  QTest::newRow("fahrenheit, typed")
      << QList<int>{} << QList<int>{Qt::Key_F, Qt::Key_A} << "fahrenheit"
      << QStringList{"fahrenheit", "celsius"} << "1,00";
  QTest::newRow("lb, typed") << QList<int>{} << QList<int>{Qt::Key_L, Qt::Key_B} << "lb "
                             << QStringList{"lb", "kg"} << "1,00";
  QTest::newRow("liter, End") << QList<int>{} << QList<int>{Qt::Key_End} << "liter"
                              << QStringList{"gallon", "liter"} << "0,26";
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
  CalculatorWindow& f = *form_;
  ValueField(f)->setText("1");
  TargetUnit(f)->setFocus();
  for (int key : targetKeys) QTest::keyClick(TargetUnit(f), Qt::Key(key));
  SourceUnit(f)->setFocus();
  for (int key : sourceKeys) QTest::keyClick(SourceUnit(f), Qt::Key(key));

  QCOMPARE(SourceUnit(f)->currentText(), source);
  QCOMPARE(Items(TargetUnit(f)), targets);
  QCOMPARE(TargetUnit(f)->currentIndex(), 0);
  QCOMPARE(ResultField(f)->text(), result);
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
  QTest::newRow("-40") << "-40"
                       << "-40,00";
}

void CalculatorWindowTest::invalidValueLeavesTheLastResult() {
  QFETCH(QString, value);
  QFETCH(QString, result);
  QVERIFY(showForm(kCommaMarks));
  CalculatorWindow& f = *form_;
  SourceUnit(f)->setFocus();
  QTest::keyClick(SourceUnit(f), Qt::Key_C);  // celsius, to fahrenheit
  type(ValueField(f), QStringLiteral("\b100"));
  QCOMPARE(ResultField(f)->text(), QStringLiteral("212,00"));

  // As a paste does: the selection replaced, no key filter on the way.
  ValueField(f)->selectAll();
  ValueField(f)->insert(value);
  QCOMPARE(ValueField(f)->text(), value);
  QCOMPARE(ResultField(f)->text(), result);
}

// The about dialog opened from the menu and closed again: the unit lists stay as the user left
// them, and the next conversion is the one between the two units shown.
void CalculatorWindowTest::returnFromTheAboutBoxKeepsTheUnits_data() {
  QTest::addColumn<bool>("byKeyboard");
  QTest::newRow("opened by keyboard") << true;
  QTest::newRow("opened by mouse") << false;
}

void CalculatorWindowTest::returnFromTheAboutBoxKeepsTheUnits() {
  QFETCH(bool, byKeyboard);
  QVERIFY(showForm(kCommaMarks));
  CalculatorWindow& f = *form_;
  shell::AttachAboutDialog(f, QStringLiteral("\"Lommeregner\""));
  QDialog* aboutDialog = shell::Application::instance()->aboutDialog();
  SourceUnit(f)->setFocus();
  QTest::keyClick(SourceUnit(f), Qt::Key_K);  // km, then kg
  QTest::keyClick(SourceUnit(f), Qt::Key_K);
  QCOMPARE(SourceUnit(f)->currentText(), QStringLiteral("kg"));
  TargetUnit(f)->setFocus();
  QTest::keyClick(TargetUnit(f), Qt::Key_Down);
  QCOMPARE(TargetUnit(f)->currentText(), QStringLiteral("kg"));
  type(ValueField(f), QStringLiteral("\b20"));
  QCOMPARE(ResultField(f)->text(), QStringLiteral("20,00"));

  // Closes the dialog from its own event loop once it is up, as the title bar's close button and
  // Alt+F4 do.
  bool dialogShown = false;
  QTimer closer;
  connect(&closer, &QTimer::timeout, aboutDialog, [&] {
    if (!aboutDialog->isVisible()) return;
    closer.stop();
    dialogShown = QApplication::activeModalWidget() == aboutDialog;
    aboutDialog->close();
  });
  closer.start(5);
  QWidget* const focusedBefore = QApplication::focusWidget();
  QVERIFY(focusedBefore != nullptr);
  if (byKeyboard) {
    // Alt highlights the menu bar's first item; Right moves to the about item.
    QTest::keyClick(f.windowHandle(), Qt::Key_Alt);
    QTest::keyClick(f.windowHandle(), Qt::Key_Right);
    QTest::keyClick(f.windowHandle(), Qt::Key_Return);
  } else {
    QMenuBar* bar = f.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      bar->actionGeometry(AboutCommand(f)).center());
  }
  QTRY_VERIFY(dialogShown);
  closer.stop();
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  QTest::qWait(0);  // whatever the activation posted has run

  // The keys go where they went before: opened with Alt and Enter, the menu bar must not keep
  // the focus.
  QCOMPARE(QApplication::focusWidget(), focusedBefore);
  QCOMPARE(SourceUnit(f)->currentText(), QStringLiteral("kg"));
  QCOMPARE(TargetUnit(f)->currentText(), QStringLiteral("kg"));
  QCOMPARE(Items(TargetUnit(f)), (QStringList{"lb", "kg"}));
  type(ValueField(f), QStringLiteral("\b\b30"));
  const std::optional<std::u32string> expected = calculator::ConvertUnits(
      SourceUnit(f)->currentIndex(), TargetUnit(f)->currentIndex(), U"30", kCommaMarks);
  QVERIFY(expected.has_value());
  QCOMPARE(ResultField(f)->text(), QString::fromStdU32String(*expected));
  QCOMPARE(ResultField(f)->text(), QStringLiteral("30,00"));
}

void CalculatorWindowTest::leavingTheTimeFieldWithADigitMissingIsRefused() {
  QVERIFY(showForm(kPointMarks));
  CalculatorWindow& f = *form_;
  ClickIndicator(DistanceTarget(f));
  TimeField(f)->setFocus();
  TimeField(f)->setCursorPosition(8);
  QTest::keyClick(TimeField(f), Qt::Key_Backspace);
  QCOMPARE(TimeField(f)->displayText(), QStringLiteral("00:00:0_"));
  const int beepsBefore = controls::BeepCount();
  MessageBoxCloser closer;

  QTest::keyClick(f.windowHandle(), Qt::Key_Tab);

  QCOMPARE(controls::BeepCount() - beepsBefore, 1);
  // The error box may already have come and gone: the window's focus stays in the field.
  QCOMPARE(f.focusWidget(), TimeField(f));
  QTRY_VERIFY(closer.seen.has_value());
  QCOMPARE(closer.seen->text, shell::ErrorBoxText(controls::kInvalidInputMessage));
  QCOMPARE(TimeField(f)->displayText(), QStringLiteral("00:00:0_"));
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  QTRY_COMPARE(QApplication::focusWidget(), TimeField(f));
}

// Every way text enters a control (Ctrl+V, Shift+Insert, the context menu, a drop), with an
// empty clipboard, formatless data, images, files and text: the computed fields take nothing,
// exactly one target stays ticked, and nothing crashes.
void CalculatorWindowTest::pastesAndDropsReachOnlyTheInputs() {
  QVERIFY(showForm(kCommaMarks));
  CalculatorWindow& f = *form_;
  DistanceTarget(f)
      ->click();  // the distance is computed: its field is disabled, the time is an input
  QCOMPARE(foreign_input::FeedEveryControl(&f), QStringList());
  QVERIFY(ValueField(f)->text().contains("7,5"));
  QCOMPARE(int(DistanceTarget(f)->isChecked()) + int(SpeedTarget(f)->isChecked()) +
               int(TimeTarget(f)->isChecked()),
           1);
  QVERIFY(!DistanceField(f)->isEnabled());
}

// A computed text wider than its field shows its first digits, not its tail.
void CalculatorWindowTest::wideResultsShowTheirStart() {
  QVERIFY(showForm(kCommaMarks));
  CalculatorWindow& f = *form_;
  const auto showsItsStart = [](QLineEdit* field, const QString& expected) {
    QCOMPARE(field->text(), expected);
    QVERIFY(field->fontMetrics().horizontalAdvance(expected) > field->width());
    QCOMPARE(field->cursorPosition(), 0);
  };
  type(ValueField(f), "99999999");
  TargetUnit(f)->setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(TargetUnit(f), Qt::Key_Down);
  QCOMPARE(TargetUnit(f)->currentText(), QStringLiteral("yards"));
  showsItsStart(ResultField(f), QStringLiteral("109361328740,16"));

  DistanceTarget(f)->click();
  type(SpeedField(f), "99999999");
  SpeedTarget(f)->click();
  DistanceTarget(f)->click();
  type(TimeField(f), "235959");
  showsItsStart(DistanceField(f), QStringLiteral("2399972198,22"));
}

// Numbers wider than their fields are drawn cut with an elision mark, computed ones and inputs
// that have lost the focus alike, in the pixels Qt gives a field holding the drawn text; the
// fields' texts, the copy and the accessible value stay whole.
void CalculatorWindowTest::cutNumbersShowAMark() {
  QVERIFY(showForm(kCommaMarks));
  CalculatorWindow& f = *form_;
  const QString mark(QChar(u'\u2026'));
  type(ValueField(f), "99999999");
  TargetUnit(f)->setFocus();
  for (int i = 0; i < 3; ++i) QTest::keyClick(TargetUnit(f), Qt::Key_Down);
  DistanceTarget(f)->click();
  type(SpeedField(f), "99999999");
  SpeedTarget(f)->click();
  DistanceTarget(f)->click();
  type(TimeField(f), "235959");
  TargetUnit(f)->setFocus();
  QCOMPARE(ResultField(f)->text(), QStringLiteral("109361328740,16"));
  QCOMPARE(DistanceField(f)->text(), QStringLiteral("2399972198,22"));
  QVERIFY(!DistanceField(f)->isEnabled());

  for (QLineEdit* field : {ResultField(f), DistanceField(f), SpeedField(f), ValueField(f)}) {
    const std::optional<QString> drawn = controls::FieldTextAsDrawn(*field);
    QVERIFY2(drawn.has_value(), qPrintable(field->objectName()));
    QVERIFY2(drawn->endsWith(mark) && field->text().startsWith(drawn->chopped(1)),
             qPrintable(field->objectName() + ": " + *drawn));
    QCOMPARE(FieldImage(*field), PlainFieldImage(*field, *drawn));
  }
  QCOMPARE(ValueField(f)->text(), QStringLiteral("099999999"));  // typed after the start 0
  QCOMPARE(QAccessible::queryAccessibleInterface(ResultField(f))->text(QAccessible::Value),
           QStringLiteral("109361328740,16"));
  QTest::mouseClick(ResultField(f), Qt::LeftButton);
  QTest::keyClick(ResultField(f), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(ResultField(f), Qt::Key_C, Qt::ControlModifier);
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("109361328740,16"));
  // The input being edited shows its real text as Qt draws it.
  SpeedField(f)->setFocus();
  QCOMPARE(controls::FieldTextAsDrawn(*SpeedField(f)), std::nullopt);
}

int main(int argc, char** argv) {
  shell::Application application(argc, argv, QStringLiteral("Lommeregner"));
  QApplication::setQuitOnLastWindowClosed(false);
  CalculatorWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_calculator_window.moc"
