// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "shared/controls/announcer.h"
#include "shared/controls/select_after_focus.h"

// What a screen reader is told of a changing result, and when: the notice comes once the user has
// paused, the last text of a run only, a change once, and again after a failure. A notice later in
// the same test shows that an earlier one was dropped, without waiting for silence. And the order
// in which a field entered by Tab is focused and selected, which decides what Orca 43 says of it.
class AnnouncerTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void toldAsAScreenReaderHearsIt();
  void runOfTexts_data();
  void runOfTexts();
  void fieldSelectsAfterTheFocusIsTold();

 private:
  QWidget* window_ = nullptr;
  controls::Announcer* announcer_ = nullptr;
};

void AnnouncerTest::init() {
  window_ = new QWidget;
  announcer_ = new controls::Announcer(window_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void AnnouncerTest::cleanup() {
  delete window_;
}

// The notification role and the text as its name, on an object that appears anew: what Orca reads
// out. It neither takes the focus nor covers a pixel of the window.
void AnnouncerTest::toldAsAScreenReaderHearsIt() {
  QSignalSpy told(announcer_, &controls::Announcer::announced);
  announcer_->announce(QStringLiteral("Tid: 00.50.00"));
  QTRY_COMPARE(told.count(), 1);
  QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcer_);
  QVERIFY(notice != nullptr);
  QCOMPARE(notice->role(), QAccessible::Notification);
  QCOMPARE(notice->text(QAccessible::Name), QStringLiteral("Tid: 00.50.00"));
  QVERIFY(announcer_->isVisible());
  QVERIFY(announcer_->geometry().isEmpty());
  QCOMPARE(announcer_->focusPolicy(), Qt::NoFocus);
}

// Steps, each "say TEXT", "change TEXT", "withdraw" or "wait" (until the next notice), then the
// texts told, in order, up to a closing notice "slut", which drops any text still waiting.
void AnnouncerTest::runOfTexts_data() {
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QStringList>("heard");
  QTest::newRow("keys typed in a run")
      << QStringList{"change 1", "change 12", "change 123", "wait"} << QStringList{"123", "slut"};
  QTest::newRow("the same result again")
      << QStringList{"change 12", "wait", "change 12"} << QStringList{"12", "slut"};
  QTest::newRow("a failure between two results")
      << QStringList{"change 12", "wait", "withdraw", "change 12", "wait"}
      << QStringList{"12", "12", "slut"};
  QTest::newRow("a button pressed twice") << QStringList{"say fyldt", "wait", "say fyldt", "wait"}
                                          << QStringList{"fyldt", "fyldt", "slut"};
}

void AnnouncerTest::runOfTexts() {
  QFETCH(QStringList, steps);
  QFETCH(QStringList, heard);
  QSignalSpy told(announcer_, &controls::Announcer::announced);
  const auto toldTexts = [&told] {
    QStringList texts;
    for (const QList<QVariant>& arguments : told) texts << arguments.at(0).toString();
    return texts;
  };
  for (const QString& step : steps) {
    const QString text = step.section(u' ', 1);
    if (step.startsWith(QLatin1String("say"))) announcer_->announce(text);
    if (step.startsWith(QLatin1String("change"))) announcer_->announceChange(text);
    if (step == QLatin1String("withdraw")) announcer_->withdraw();
    if (step == QLatin1String("wait")) {
      const int before = told.count();
      QTRY_VERIFY(told.count() > before);
    }
  }
  announcer_->announce(QStringLiteral("slut"));
  QTRY_VERIFY(!told.isEmpty() && told.last().at(0).toString() == QLatin1String("slut"));
  QCOMPARE(toldTexts(), heard);
}

// Entered by Tab, a field is focused first and selected after: the selection is made from the
// event loop, once the focus has been told; the text ends up selected as Qt would select it.
void AnnouncerTest::fieldSelectsAfterTheFocusIsTold() {
  auto* before = new QLineEdit(window_);
  auto* field = new QLineEdit(QStringLiteral("1700"), window_);
  controls::SelectAfterFocus(*field);
  before->show();
  field->show();
  before->setFocus();
  QTRY_VERIFY(before->hasFocus());
  QTest::keyClick(before, Qt::Key_Tab);
  QVERIFY(field->hasFocus());
  QVERIFY(!field->hasSelectedText());
  QTRY_COMPARE(field->selectedText(), QStringLiteral("1700"));
}

QTEST_MAIN(AnnouncerTest)
#include "tst_announcer.moc"
