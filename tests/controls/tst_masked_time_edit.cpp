// SPDX-License-Identifier: MIT
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include "shared/controls/beep.h"
#include "shared/controls/masked_time_edit.h"
#include "shared/text/text_settings.h"
#include "tests/controls/key_recorder.h"
#include "tests/support/test_marks.h"

using controls::MaskedTimeEdit;

namespace {

// What the time boxes of a test reported as refused leaves, in order.
class RefusalLog {
 public:
  void watch(MaskedTimeEdit* time) {
    QObject::connect(time, &MaskedTimeEdit::leaveRefused,
                     [this](const QString& message) { messages.append(message); });
  }
  QStringList messages;
};

const text::TextSettings kColon = WithTimeMark(U':');

// A time box holding "00:39:47" beside a plain field, the time box focused.
struct TimeWindow {
  KeyRecorder window;
  MaskedTimeEdit* time = new MaskedTimeEdit(kColon, &window);
  QLineEdit* other = new QLineEdit(&window);
  RefusalLog refusals;

  TimeWindow() {
    refusals.watch(time);
    time->setGeometry(10, 10, 60, 21);
    other->setGeometry(10, 40, 60, 21);
    time->setTimeText("00:39:47");
    window.resize(100, 80);
    window.show();
    window.activateWindow();
  }
  bool ready() {
    if (!QTest::qWaitForWindowActive(&window)) return false;
    time->setFocus(Qt::TabFocusReason);
    time->setCursorPosition(8);
    return time->hasFocus();
  }
};

// Waits until a call queued on the object now has run. Queued calls run in the order they were
// queued, so a refusal reported from a call queued before this one has been reported by then.
bool RunQueuedCalls(QObject* object) {
  bool ran = false;
  QMetaObject::invokeMethod(
      object, [&ran] { ran = true; }, Qt::QueuedConnection);
  return QTest::qWaitFor([&ran] { return ran; });
}

}  // namespace

class TestMaskedTimeEdit : public QObject {
  Q_OBJECT

 private slots:
  void maskAndTimeText_data() {
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<bool>("complete");
    QTest::newRow("00:39:47") << ":"
                              << "00:39:47"
                              << "00:39:47"
                              << "00:39:47" << true;
    QTest::newRow("' 0:39:47' blank hour digit") << ":"
                                                 << " 0:39:47"
                                                 << "_0:39:47"
                                                 << " 0:39:47" << true;
    QTest::newRow("'12:3 :45' blank minute digit") << ":"
                                                   << "12:3 :45"
                                                   << "12:3_:45"
                                                   << "12:3 :45" << false;
    QTest::newRow("1") << ":"
                       << "1"
                       << "1_:__:__"
                       << "1 :  :  " << false;
    QTest::newRow("empty") << ":"
                           << ""
                           << "__:__:__"
                           << "  :  :  " << false;
    QTest::newRow("'.' mark, ':' text taken by position") << "."
                                                          << "00:39:47"
                                                          << "00.39.47"
                                                          << "00.39.47" << true;
    QTest::newRow("'.' mark, blank hour digit") << "."
                                                << " 1.02.03"
                                                << "_1.02.03"
                                                << " 1.02.03" << true;
    QTest::newRow("letters are not digits") << ":"
                                            << "ab:cd:ef"
                                            << "__:__:__"
                                            << "  :  :  " << false;
  }
  void maskAndTimeText() {
    QFETCH(QString, mark);
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QFETCH(QString, timeText);
    QFETCH(bool, complete);
    MaskedTimeEdit edit(WithTimeMark(mark.at(0).unicode()));
    edit.setTimeText(written);
    QCOMPARE(edit.displayText(), shown);
    QCOMPARE(edit.timeText(), timeText);
    QCOMPARE(edit.hasAcceptableInput(), complete);
  }

  // Only the digits 0 to 9 enter, whether typed, pasted or dropped: Qt's mask alone would take
  // any script's digits, which no time reader reads.
  void otherScriptsDigitsStayOut_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed Arabic-Indic one") << "type" << QString::fromUtf8("\u0661") << "00:39:47";
    QTest::newRow("pasted Arabic-Indic digits")
        << "paste" << QString::fromUtf8("\u0661\u0662\u0663") << "00:39:47";
    QTest::newRow("pasted fullwidth digits")
        << "paste" << QString::fromUtf8("\uff11\uff12") << "00:39:47";
    QTest::newRow("pasted mixed digits") << "paste" << QString::fromUtf8("1\u0662") << "00:39:47";
    QTest::newRow("dropped Devanagari digits")
        << "drop" << QString::fromUtf8("\u0967\u0968") << "00:39:47";
    QTest::newRow("pasted ASCII digits") << "paste"
                                         << "12"
                                         << "12:39:47";
  }
  void otherScriptsDigitsStayOut() {
    QFETCH(QString, route);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    TimeWindow w;
    QVERIFY(w.ready());
    w.time->setCursorPosition(0);
    if (route == "type") {
      // As a keyboard of that script sends it: a key without a Qt key code, carrying the text.
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
      QApplication::sendEvent(w.time, &press);
    } else if (route == "paste") {
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(w.time, Qt::Key_V, Qt::ControlModifier);
    } else {
      QMimeData data;
      data.setText(text);
      const QPoint at(2, w.time->height() / 2);
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w.time, &enter);
      QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w.time, &drop);
    }
    QCOMPARE(w.time->displayText(), shown);
  }

  void writingEmitsTextChangedOnlyOnChange() {
    MaskedTimeEdit edit(kColon);
    edit.setTimeText("00:39:47");
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    edit.setTimeText("00:39:47");
    QCOMPARE(changes.count(), 0);
    edit.setTimeText("00:40:00");
    QCOMPARE(changes.count(), 1);
  }

  void leavingWithADigitMissingIsRefused() {
    TimeWindow w;
    QVERIFY(w.ready());
    const int beepsBefore = controls::BeepCount();
    QTest::keyClick(w.time, Qt::Key_Backspace);
    QCOMPARE(w.time->displayText(), QString("00:39:4_"));
    QTest::keyClick(w.time, Qt::Key_Tab);

    QCOMPARE(controls::BeepCount() - beepsBefore, 1);
    QVERIFY(w.time->hasFocus());
    QCOMPARE(w.time->displayText(), QString("00:39:4_"));
    QCOMPARE(w.time->cursorPosition(), 7);  // at the blank digit
    // The refusal is reported from the event loop, not from inside the focus change.
    QVERIFY(w.refusals.messages.isEmpty());
    QTRY_COMPARE(w.refusals.messages,
                 QStringList{"Invalid input value.  Use escape key to abandon changes"});
  }

  // A refused leave puts the cursor on the first blank digit the time needs; the hour's first
  // digit may stay blank, so it is never the one.
  void refusedLeaveMovesToTheFirstMissingDigit_data() {
    QTest::addColumn<int>("from");  // the selection Delete clears; -1: Ctrl+A
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("landing");
    QTest::newRow("Ctrl+A, Delete") << -1 << 0 << "__:__:__" << 1;
    QTest::newRow("hours cleared") << 0 << 2 << "__:39:47" << 1;
    QTest::newRow("minutes cleared") << 3 << 2 << "00:__:47" << 3;
  }
  void refusedLeaveMovesToTheFirstMissingDigit() {
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(QString, shown);
    QFETCH(int, landing);
    TimeWindow w;
    QVERIFY(w.ready());
    if (from < 0) {
      QTest::keyClick(w.time, Qt::Key_A, Qt::ControlModifier);
    } else {
      w.time->setSelection(from, length);
    }
    QTest::keyClick(w.time, Qt::Key_Delete);
    QCOMPARE(w.time->displayText(), shown);
    QTest::keyClick(w.time, Qt::Key_Tab);
    QVERIFY(w.time->hasFocus());
    QCOMPARE(w.time->cursorPosition(), landing);
    QTRY_COMPARE(w.refusals.messages.size(), 1);
  }

  void escapeRestoresTheTextAtEntry() {
    TimeWindow w;
    QVERIFY(w.ready());
    QTest::keyClicks(w.time, "\b\b\b");
    QTest::keyClick(w.time, Qt::Key_Tab);
    QTRY_COMPARE(w.refusals.messages.size(), 1);
    QVERIFY(w.time->hasFocus());

    // The refusal and the error box's visit do not take a new entry text.
    QFocusEvent windowAway(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QFocusEvent windowBack(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w.time, &windowAway);
    QApplication::sendEvent(w.time, &windowBack);

    QTest::keyClick(w.time, Qt::Key_Escape);
    QCOMPARE(w.time->displayText(), QString("00:39:47"));
    QVERIFY(w.window.keys.isEmpty());  // Esc was used up

    const int beepsBefore = controls::BeepCount();
    QTest::keyClick(w.time, Qt::Key_Tab);
    QVERIFY(w.other->hasFocus());
    QCOMPARE(controls::BeepCount(), beepsBefore);
    QVERIFY(RunQueuedCalls(w.time));
    QCOMPARE(w.refusals.messages.size(), 1);
  }

  void leavingIsAllowed_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("complete after an edit") << "00:39:47" << 8 << "\b8"
                                            << "00:39:48";
    QTest::newRow("blank optional hour digit") << "00:39:47" << 1 << "\b"
                                               << " 0:39:47";
    QTest::newRow("unmodified incomplete text") << "1" << 1 << ""
                                                << "1 :  :  ";
  }
  void leavingIsAllowed() {
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    TimeWindow w;
    QVERIFY(w.ready());
    w.time->setTimeText(start);
    w.time->setCursorPosition(cursor);
    QTest::keyClicks(w.time, typed);
    QCOMPARE(w.time->timeText(), left);
    const int beepsBefore = controls::BeepCount();
    QTest::keyClick(w.time, Qt::Key_Tab);
    QVERIFY(w.other->hasFocus());
    QCOMPARE(controls::BeepCount(), beepsBefore);
    QVERIFY(RunQueuedCalls(w.time));
    QVERIFY(w.refusals.messages.isEmpty());
  }

  // The click that tried to leave the field does not reach the button.
  void aRefusedClickDoesNotClick() {
    TimeWindow w;
    auto* button = new QPushButton("Beregn", &w.window);
    button->setGeometry(10, 70, 60, 25);
    button->show();
    QVERIFY(w.ready());
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::keyClick(w.time, Qt::Key_Backspace);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(w.time->hasFocus());
    QVERIFY(!button->isDown());
    QCOMPARE(clicks.count(), 0);
    QTRY_COMPARE(w.refusals.messages.size(), 1);
    // Once the field is complete the button works again.
    QTest::keyClick(w.time, Qt::Key_7);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
  }

  void switchingWindowsIsNotLeaving() {
    TimeWindow w;
    QVERIFY(w.ready());
    QTest::keyClick(w.time, Qt::Key_Backspace);
    const int beepsBefore = controls::BeepCount();
    QFocusEvent windowAway(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(w.time, &windowAway);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(w.time, &popup);
    QCOMPARE(controls::BeepCount(), beepsBefore);
    QVERIFY(RunQueuedCalls(w.time));
    QVERIFY(w.refusals.messages.isEmpty());
  }

  void enterAndUnusedEscapeReachTheWindow() {
    TimeWindow w;
    QVERIFY(w.ready());
    QTest::keyClick(w.time, Qt::Key_Return);
    QTest::keyClick(w.time, Qt::Key_Escape);  // nothing to restore
    QCOMPARE(w.window.keys, (QList<int>{Qt::Key_Return, Qt::Key_Escape}));
  }

  void aHiddenFieldIsNotFocusedAgain() {
    KeyRecorder window;
    auto* pages = new QStackedWidget(&window);
    auto* time = new MaskedTimeEdit(kColon);
    auto* other = new QLineEdit;
    RefusalLog refusals;
    refusals.watch(time);
    pages->addWidget(time);
    pages->addWidget(other);
    pages->resize(80, 30);
    time->setTimeText("00:39:47");
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    time->setFocus(Qt::TabFocusReason);
    time->setCursorPosition(8);
    QTest::keyClick(time, Qt::Key_Backspace);

    const int beepsBefore = controls::BeepCount();
    pages->setCurrentIndex(1);  // hides the focused time field
    QCOMPARE(controls::BeepCount() - beepsBefore, 1);
    QVERIFY(!time->hasFocus());
    QTRY_COMPARE(refusals.messages.size(), 1);

    // Back on its page, Esc still restores the text it had before the edit.
    pages->setCurrentIndex(0);
    time->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(time, Qt::Key_Escape);
    QCOMPARE(time->displayText(), QString("00:39:47"));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  TestMaskedTimeEdit test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "tst_masked_time_edit.moc"
