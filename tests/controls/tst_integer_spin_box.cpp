// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>

#include "shared/controls/beep.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/text/text_settings.h"
#include "tests/controls/key_recorder.h"
#include "tests/support/test_marks.h"

using controls::IntegerSpinBox;

namespace {

// Exposes the style option so that a test can find the up and down buttons.
class ProbedSpinBox : public IntegerSpinBox {
 public:
  using IntegerSpinBox::IntegerSpinBox;
  QRect buttonRect(QStyle::SubControl button) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_SpinBox, &option, button, this);
  }
};

const text::TextSettings kComma = WithDecimalMark(U',');

// The distance box of the predictor: 0 to 1000000 in steps of 50, in a window with a second
// field to move the focus to.
struct DistanceWindow {
  KeyRecorder window;
  ProbedSpinBox* box;
  QLineEdit* other = new QLineEdit(&window);

  explicit DistanceWindow(const text::TextSettings& settings = kComma)
      : box(new ProbedSpinBox(settings, &window)) {
    box->setRange(0, 1000000);
    box->setSingleStep(50);
    box->setGeometry(10, 10, 80, 22);
    other->setGeometry(10, 40, 80, 22);
    window.resize(120, 80);
    window.show();
    window.activateWindow();
  }
  bool ready() { return QTest::qWaitForWindowActive(&window); }
};

// What a user does to the distance box: "Up", "Down", "up button", "down button", "Tab" (leave),
// "Backspace", "Ctrl+A" followed by text (select all and type over it), or text typed at the
// cursor.
void Perform(DistanceWindow& w, const QString& action) {
  if (action == "Up") {
    QTest::keyClick(w.box, Qt::Key_Up);
  } else if (action == "Down") {
    QTest::keyClick(w.box, Qt::Key_Down);
  } else if (action == "up button" || action == "down button") {
    const auto button = action == "up button" ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
    QTest::mouseClick(w.box, Qt::LeftButton, Qt::NoModifier, w.box->buttonRect(button).center());
  } else if (action == "Tab") {
    QTest::keyClick(w.box, Qt::Key_Tab);
  } else if (action == "Backspace") {
    QTest::keyClick(w.box, Qt::Key_Backspace);
  } else if (action.startsWith("Ctrl+A ")) {
    QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.box, action.mid(7));
  } else {
    QTest::keyClicks(w.box, action);
  }
}

// Catches the value-change events that assistive technology would get, with the value that it
// reads from the control when each arrives. Qt hands events on only while a bridge is active, which
// takes an accessibility bus (tst_integer_spin_box_atspi); the handler then takes them instead of
// the bridge. The offscreen platform has no bridge, and no events come: see BridgeActive.
class AccessibleValueEvents {
 public:
  explicit AccessibleValueEvents(QObject* control) : control_(control) {
    current_ = this;
    previousHandler_ = QAccessible::installUpdateHandler(&Record);
  }
  ~AccessibleValueEvents() {
    QAccessible::installUpdateHandler(previousHandler_);
    current_ = nullptr;
  }
  AccessibleValueEvents(const AccessibleValueEvents&) = delete;
  AccessibleValueEvents& operator=(const AccessibleValueEvents&) = delete;

  QVariantList carried;      // the value each event carries, for the events that carry one
  QVariantList readAtEvent;  // what was read from the control as each of those arrived
  int withoutValue = 0;      // Qt's own events from a step, which know no value of ours

 private:
  static void Record(QAccessibleEvent* event) {
    if (current_ == nullptr || event->type() != QAccessible::ValueChanged ||
        event->object() != current_->control_) {
      return;
    }
    const QVariant value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    if (!value.isValid()) {
      ++current_->withoutValue;
      return;
    }
    current_->carried.append(value);
    current_->readAtEvent.append(event->accessibleInterface()->valueInterface()->currentValue());
  }

  static inline AccessibleValueEvents* current_ = nullptr;
  QObject* control_;
  QAccessible::UpdateHandler previousHandler_;
};

// Whether value-change events are handed on. Run on an accessibility bus (SUITE_ACCESSIBILITY_BUS
// set), the bridge comes up a moment after the start and must; elsewhere there is none.
bool BridgeActive() {
  if (!qEnvironmentVariableIsSet("SUITE_ACCESSIBILITY_BUS")) return QAccessible::isActive();
  return QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000);
}

QVariantList Values(std::initializer_list<int> values) {
  QVariantList list;
  for (const int value : values) list.append(value);
  return list;
}

}  // namespace

class TestIntegerSpinBox : public QObject {
  Q_OBJECT

 private slots:
  void valueReadsTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // The minimum is 7, so that a text read as the minimum is told apart from zero.
    QTest::newRow("42") << "42" << 42;
    QTest::newRow("above the maximum, not clamped") << "5000" << 5000;
    QTest::newRow("below the minimum, not clamped") << "3" << 3;
    QTest::newRow("+12") << "+12" << 12;
    QTest::newRow("-3") << "-3" << -3;
    QTest::newRow("0012") << "0012" << 12;
    QTest::newRow("' 5' blanks in front") << " 5" << 5;
    QTest::newRow("'5 ' blank behind") << "5 " << 7;
    QTest::newRow("empty") << "" << 7;
    QTest::newRow("-") << "-" << 7;
    QTest::newRow("+") << "+" << 7;
    QTest::newRow("+-5") << "+-5" << 7;
    QTest::newRow("1,5 with ',' as decimal mark") << "1,5" << 7;
    QTest::newRow(",") << "," << 7;
    QTest::newRow("1.000 no grouping") << "1.000" << 7;
    QTest::newRow("2147483647") << "2147483647" << 2147483647;
    QTest::newRow("-2147483648") << "-2147483648" << int(-2147483647 - 1);
    QTest::newRow("2147483648") << "2147483648" << 7;
    QTest::newRow("99999999999") << "99999999999" << 7;
  }
  void valueReadsTheText() {
    QFETCH(QString, text);
    QFETCH(int, value);
    IntegerSpinBox box(kComma);
    box.setRange(7, 1000);
    box.setText(text);
    QCOMPARE(box.value(), value);
    QCOMPARE(box.text(), text);
  }

  void setValueClampsAndWrites() {
    IntegerSpinBox box(kComma);
    box.setRange(0, 1000000);
    box.setValue(10000);
    QCOMPARE(box.text(), QString("10000"));
    box.setValue(2000000);
    QCOMPARE(box.text(), QString("1000000"));
    box.setValue(-5);
    QCOMPARE(box.text(), QString("0"));
  }

  void leavingClampsWholeNumbersOnly_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterLeaving");
    QTest::newRow("2000000") << "2000000"
                             << "1000000";
    QTest::newRow("-5") << "-5"
                        << "0";
    QTest::newRow("500") << "500"
                         << "500";
    QTest::newRow("+500 in range, left as typed") << "+500"
                                                  << "+500";
    QTest::newRow("emptied stays empty") << ""
                                         << "";
    QTest::newRow("-") << "-"
                       << "-";
    QTest::newRow("1,5") << "1,5"
                         << "1,5";
    QTest::newRow("99999999999") << "99999999999"
                                 << "99999999999";
  }
  void leavingClampsWholeNumbersOnly() {
    QFETCH(QString, typed);
    QFETCH(QString, afterLeaving);
    DistanceWindow w;
    QVERIFY(w.ready());
    w.box->setFocus();
    w.box->setText(typed);
    QTest::keyClick(w.box, Qt::Key_Tab);
    QVERIFY(w.other->hasFocus());
    QCOMPARE(w.box->text(), afterLeaving);
  }

  void switchingWindowsDoesNotClamp() {
    IntegerSpinBox box(kComma);
    box.setRange(0, 1000000);
    box.setText("2000000");
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&box, &away);
    QCOMPARE(box.text(), QString("2000000"));
  }

  void stepsWithinTheRange_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("stepped");
    QTest::newRow("10000 up") << "10000" << true << "10050";
    QTest::newRow("10000 down") << "10000" << false << "9950";
    QTest::newRow("0 down stays") << "0" << false << "0";
    QTest::newRow("1000000 up stays") << "1000000" << true << "1000000";
    QTest::newRow("999990 up stops at the maximum") << "999990" << true << "1000000";
    QTest::newRow("2000000 down") << "2000000" << false << "1000000";
    QTest::newRow("empty up starts from the minimum") << "" << true << "50";
    QTest::newRow("-5 up") << "-5" << true << "45";
  }
  void stepsWithinTheRange() {
    QFETCH(QString, start);
    QFETCH(bool, up);
    QFETCH(QString, stepped);
    {
      DistanceWindow w;
      QVERIFY(w.ready());
      w.box->setFocus();
      w.box->setText(start);
      QTest::keyClick(w.box, up ? Qt::Key_Up : Qt::Key_Down);
      QCOMPARE(w.box->text(), stepped);
    }
    {
      DistanceWindow w;
      QVERIFY(w.ready());
      w.box->setText(start);
      const QRect button = w.box->buttonRect(up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
      QTest::mouseClick(w.box, Qt::LeftButton, Qt::NoModifier, button.center());
      QCOMPARE(w.box->text(), stepped);
    }
  }

  void typing_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("beeps");
    QTest::newRow("5") << "10" << int(Qt::Key_5) << "105" << 0;
    QTest::newRow("-") << "10" << int(Qt::Key_Minus) << "10-" << 0;
    QTest::newRow("+") << "10" << int(Qt::Key_Plus) << "10+" << 0;
    QTest::newRow(", the decimal mark") << "10" << int(Qt::Key_Comma) << "10," << 0;
    QTest::newRow("backspace") << "10" << int(Qt::Key_Backspace) << "1" << 0;
    QTest::newRow(". refused") << "10" << int(Qt::Key_Period) << "10" << 1;
    QTest::newRow("a refused") << "10" << int(Qt::Key_A) << "10" << 1;
    QTest::newRow("space refused") << "10" << int(Qt::Key_Space) << "10" << 1;
    QTest::newRow("* refused") << "10" << int(Qt::Key_Asterisk) << "10" << 1;
    QTest::newRow("Return refused") << "10" << int(Qt::Key_Return) << "10" << 1;
    QTest::newRow("Enter refused") << "10" << int(Qt::Key_Enter) << "10" << 1;
  }
  void typing() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(int, beeps);
    DistanceWindow w;
    QVERIFY(w.ready());
    w.box->setFocus();
    w.box->setText(start);
    const int beepsBefore = controls::BeepCount();
    QTest::keyClick(w.box, Qt::Key(key));
    QCOMPARE(w.box->text(), after);
    QCOMPARE(controls::BeepCount() - beepsBefore, beeps);
  }

  // A screen reader reads the value, the range and the step, and hears every change of the value
  // once, with the new value, and nothing when the value stays.
  void screenReaderHearsEveryValue_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::addColumn<QVariantList>("heard");
    QTest::newRow("Ctrl+A 10000") << "0" << QStringList{"Ctrl+A 10000"} << "10000" << 10000
                                  << Values({1, 10, 100, 1000, 10000});
    QTest::newRow("Up") << "10000" << QStringList{"Up"} << "10050" << 10050 << Values({10050});
    QTest::newRow("Down") << "10000" << QStringList{"Down"} << "9950" << 9950 << Values({9950});
    QTest::newRow("Up, Up, Down") << "10000" << QStringList{"Up", "Up", "Down"} << "10050" << 10050
                                  << Values({10050, 10100, 10050});
    QTest::newRow("up button") << "10000" << QStringList{"up button"} << "10050" << 10050
                               << Values({10050});
    QTest::newRow("down button") << "10000" << QStringList{"down button"} << "9950" << 9950
                                 << Values({9950});
    QTest::newRow("Up at the maximum")
        << "1000000" << QStringList{"Up"} << "1000000" << 1000000 << Values({});
    QTest::newRow("Ctrl+A 2000000, Tab: clamped")
        << "10000" << QStringList{"Ctrl+A 2000000", "Tab"} << "1000000" << 1000000
        << Values({2, 20, 200, 2000, 20000, 200000, 2000000, 1000000});
    QTest::newRow("Ctrl+A -5, Tab: clamped")
        << "10000" << QStringList{"Ctrl+A -5", "Tab"} << "0" << 0 << Values({0, -5, 0});
    QTest::newRow("Ctrl+A 1,5, Tab: not a number, left")
        << "10000" << QStringList{"Ctrl+A 1,5", "Tab"} << "1,5" << 0 << Values({1, 0});
    QTest::newRow("Tab in range") << "10000" << QStringList{"Tab"} << "10000" << 10000
                                  << Values({});
    QTest::newRow("0 typed behind, Backspace")
        << "10000" << QStringList{"0", "Backspace"} << "10000" << 10000 << Values({100000, 10000});
  }
  void screenReaderHearsEveryValue() {
    QFETCH(QString, start);
    QFETCH(QStringList, actions);
    QFETCH(QString, shown);
    QFETCH(int, value);
    QFETCH(QVariantList, heard);
    const bool delivered = BridgeActive();
    QVERIFY2(delivered || !qEnvironmentVariableIsSet("SUITE_ACCESSIBILITY_BUS"), "no bridge");
    DistanceWindow w;
    QVERIFY(w.ready());
    w.box->setFocus();
    w.box->setText(start);
    QAccessibleValueInterface* reader =
        QAccessible::queryAccessibleInterface(w.box)->valueInterface();
    QVERIFY(reader != nullptr);
    AccessibleValueEvents events(w.box);
    for (const QString& action : actions) Perform(w, action);
    QCOMPARE(w.box->text(), shown);
    QCOMPARE(w.box->value(), value);
    QCOMPARE(reader->currentValue(), QVariant(value));
    QCOMPARE(reader->minimumValue(), QVariant(0));
    QCOMPARE(reader->maximumValue(), QVariant(1000000));
    QCOMPARE(reader->minimumStepSize(), QVariant(50));
    if (!delivered) QSKIP("no accessibility bridge: events not delivered");
    QCOMPARE(events.carried, heard);
    QCOMPARE(events.readAtEvent, heard);
  }

  // Writing the box from code is heard as well, and the range read through the same interface.
  void screenReaderHearsWritesFromCode() {
    const bool delivered = BridgeActive();
    QVERIFY2(delivered || !qEnvironmentVariableIsSet("SUITE_ACCESSIBILITY_BUS"), "no bridge");
    IntegerSpinBox box(kComma);
    box.setRange(0, 1000000);
    box.setSingleStep(50);
    box.setValue(10000);
    QSignalSpy valueChanged(&box, &IntegerSpinBox::valueChanged);
    QAccessibleValueInterface* reader =
        QAccessible::queryAccessibleInterface(&box)->valueInterface();
    QVERIFY(reader != nullptr);
    AccessibleValueEvents events(&box);
    box.setValue(10000);
    box.setText("+10000");
    box.setValue(2000000);
    box.setText("");
    box.setRange(7, 100);  // the empty text now reads as 7
    QCOMPARE(valueChanged.size(), 3);
    QCOMPARE(valueChanged.at(2).at(0), QVariant(7));
    const QVariantList heardByTheRange = events.carried;
    box.setText("abc");
    QCOMPARE(valueChanged.size(), 3);
    QCOMPARE(reader->currentValue(), QVariant(7));
    QCOMPARE(reader->minimumValue(), QVariant(7));
    QCOMPARE(reader->maximumValue(), QVariant(100));
    QCOMPARE(reader->minimumStepSize(), QVariant(50));
    // A screen reader may set the value too; it is clamped like setValue.
    reader->setCurrentValue(500);
    QCOMPARE(box.text(), QString("100"));
    if (!delivered) QSKIP("no accessibility bridge: events not delivered");
    QCOMPARE(heardByTheRange, Values({1000000, 0, 7}));
    QCOMPARE(events.carried, Values({1000000, 0, 7, 100}));
    QCOMPARE(events.readAtEvent, events.carried);
    QCOMPARE(events.withoutValue, 0);
  }

  void pointIsTheMarkInAPointSetting() {
    DistanceWindow w(WithDecimalMark(U'.'));
    QVERIFY(w.ready());
    w.box->setFocus();
    w.box->setText("1");
    const int beepsBefore = controls::BeepCount();
    QTest::keyClick(w.box, Qt::Key_Comma);
    QTest::keyClick(w.box, Qt::Key_Period);
    QCOMPARE(w.box->text(), QString("1."));
    QCOMPARE(controls::BeepCount() - beepsBefore, 1);
  }

  void enterDoesNotReachTheWindow() {
    DistanceWindow w;
    QVERIFY(w.ready());
    w.box->setFocus();
    QTest::keyClick(w.box, Qt::Key_Return);
    QTest::keyClick(w.box, Qt::Key_Enter);
    QTest::keyClick(w.other, Qt::Key_Return);  // a plain field lets it through
    QCOMPARE(w.window.keys, QList<int>{Qt::Key_Return});
  }
};

QTEST_MAIN(TestIntegerSpinBox)
#include "tst_integer_spin_box.moc"
