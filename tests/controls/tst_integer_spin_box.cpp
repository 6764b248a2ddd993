// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QtTest>

#include "shared/controls/beep.h"
#include "shared/controls/integer_spin_box.h"
#include "shared/text/text_settings.h"
#include "tests/controls/key_recorder.h"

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

text::TextSettings WithDecimalMark(char32_t mark) {
  text::TextSettings settings;
  settings.DecimalMark = mark;
  return settings;
}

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
