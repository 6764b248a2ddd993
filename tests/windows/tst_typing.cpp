// SPDX-License-Identifier: MIT
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "shared/controls/beep.h"
#include "shared/shell/application.h"
#include "shared/text/text_settings.h"
#include "tests/support/named_part.h"
#include "tests/support/program_windows.h"
#include "tests/support/test_marks.h"

namespace {

// A field's text as the user reads it; a spin box's is its line edit's.
QString TextOf(QWidget* field) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit->text();
  return field->findChild<QLineEdit*>()->text();
}

void MoveToTheEnd(QWidget* field) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) {
    edit->end(false);
  } else {
    field->findChild<QLineEdit*>()->end(false);
  }
}

struct Modifier {
  const char* name;
  Qt::KeyboardModifiers held;
  bool types;  // whether a key held with it is typing rather than a command
};

// AltGr, as X11 reports it, types a key's third character; the others make commands.
constexpr Modifier kModifiers[] = {
    {"none", Qt::NoModifier, true},
    {"Shift", Qt::ShiftModifier, true},
    {"AltGr", Qt::GroupSwitchModifier, true},
    {"Alt", Qt::AltModifier, false},
    {"Ctrl", Qt::ControlModifier, false},
    {"Alt+Shift", Qt::AltModifier | Qt::ShiftModifier, false},
    {"Meta", Qt::MetaModifier, false},
};

struct FilteredField {
  Program program;
  const char* name;
  const char* admits;  // of the keys below, with a decimal comma
  bool beeps;          // whether a refused key beeps
};

constexpr FilteredField kFields[] = {
    {Program::Kronvala, "recordDistance", "5,-", true},
    {Program::Tallimo, "distanceField", "5,", false},
    {Program::Tallimo, "speedField", "5,", false},  // in km/h, the mode at start
    {Program::Tallimo, "valueField", "5,-", false},
    {Program::Gorvane, "energyField", "5,", false},
    {Program::Gorvane, "fatField", "5,", false},
};

// A letter (Alt+B is no shortcut in any window), a digit, both marks and the minus sign.
constexpr char kKeys[] = "b5,.-";

std::unique_ptr<QWidget> OpenWindow(Program program) {
  auto window = NewWindow(program, kCommaMarks);
  window->show();
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) return nullptr;
  return window;
}

}  // namespace

class TypingTest : public QObject {
  Q_OBJECT

 private slots:

  void firstKeysReplaceTheStartValue_data();
  void firstKeysReplaceTheStartValue();
  void keysWithModifiersPassTheFilter_data();
  void keysWithModifiersPassTheFilter();
  void altDigitTypesNothingInTheTimeBox();
  void editingCommandsStillWork_data();
  void editingCommandsStillWork();
};

// The focus a window gives when it opens selects the field's text, as Tab does: what the user
// types first replaces the start value instead of being appended to it.
void TypingTest::firstKeysReplaceTheStartValue_data() {
  QTest::addColumn<Program>("program");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("keys");
  QTest::newRow("Kronvala distance 10000, typed 5000") << Program::Kronvala << "recordDistance"
                                                       << "5000";
  QTest::newRow("Tallimo distance 0, typed 10") << Program::Tallimo << "distanceField"
                                                << "10";
  QTest::newRow("Gorvane energy empty, typed 1700") << Program::Gorvane << "energyField"
                                                    << "1700";
}

void TypingTest::firstKeysReplaceTheStartValue() {
  QFETCH(Program, program);
  QFETCH(QString, field);
  QFETCH(QString, keys);
  const auto window = OpenWindow(program);
  QVERIFY(window);
  QWidget* focused = NamedPart<QWidget>(*window, qPrintable(field));
  QCOMPARE(QApplication::focusWidget() == focused ||
               QApplication::focusWidget()->focusProxy() == focused,
           true);

  // As a keyboard types: to the window, which hands each key to its focused field.
  for (const QChar key : keys) QTest::keyClick(window->windowHandle(), key.toLatin1());

  QCOMPARE(TextOf(focused), keys);
}

// Whatever modifier is held, a key that carries a character goes through the field's filter;
// a combination with Alt, Ctrl or Meta that no shortcut took types nothing at all.
void TypingTest::keysWithModifiersPassTheFilter_data() {
  QTest::addColumn<Program>("program");
  QTest::addColumn<QString>("field");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<char>("key");
  QTest::addColumn<bool>("admitted");
  QTest::addColumn<bool>("beeps");
  for (const FilteredField& field : kFields) {
    for (const Modifier& modifier : kModifiers) {
      for (const char key : std::string_view(kKeys)) {
        const bool admitted =
            modifier.types && std::string_view(field.admits).find(key) != std::string_view::npos;
        QTest::addRow("%s %s+%c", field.name, modifier.name, key)
            << field.program << field.name << modifier.held << key << admitted
            << (field.beeps && !admitted);
      }
    }
  }
}

void TypingTest::keysWithModifiersPassTheFilter() {
  QFETCH(Program, program);
  QFETCH(QString, field);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(char, key);
  QFETCH(bool, admitted);
  QFETCH(bool, beeps);
  const auto window = OpenWindow(program);
  QVERIFY(window);
  QWidget* target = NamedPart<QWidget>(*window, qPrintable(field));
  target->setFocus(Qt::TabFocusReason);
  MoveToTheEnd(target);
  const QString before = TextOf(target);
  const int beepsBefore = controls::BeepCount();

  QTest::keyClick(target, key, modifiers);

  QCOMPARE(TextOf(target), admitted ? before + QLatin1Char(key) : before);
  QCOMPARE(controls::BeepCount() - beepsBefore, beeps ? 1 : 0);
}

// The time box takes digits by its mask; a digit held with Alt is still no typing.
void TypingTest::altDigitTypesNothingInTheTimeBox() {
  const auto window = OpenWindow(Program::Kronvala);
  QVERIFY(window);
  auto* timeBox = NamedPart<QLineEdit>(*window, "recordTime");
  timeBox->setFocus(Qt::OtherFocusReason);
  timeBox->setCursorPosition(0);
  const QString before = timeBox->text();
  QTest::keyClick(timeBox, '5', Qt::AltModifier);
  QTest::keyClick(timeBox, '5', Qt::ControlModifier);
  QCOMPARE(timeBox->text(), before);
  QTest::keyClick(timeBox, '5');
  QCOMPARE(timeBox->displayText().at(0), QLatin1Char('5'));
}

// The fields' own commands are no typing, and go on working.
void TypingTest::editingCommandsStillWork_data() {
  QTest::addColumn<Program>("program");
  QTest::addColumn<QString>("field");
  for (const FilteredField& field : kFields) {
    QTest::newRow(field.name) << field.program << field.name;
  }
}

void TypingTest::editingCommandsStillWork() {
  QFETCH(Program, program);
  QFETCH(QString, field);
  const auto window = OpenWindow(program);
  QVERIFY(window);
  QWidget* target = NamedPart<QWidget>(*window, qPrintable(field));
  target->setFocus(Qt::OtherFocusReason);
  MoveToTheEnd(target);
  QTest::keyClicks(target, "12");
  const QString typed = TextOf(target);

  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);  // select all
  QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);  // copy
  QTest::keyClick(target, '7');                             // replaces the selection
  QCOMPARE(TextOf(target), QStringLiteral("7"));
  QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);  // paste
  QCOMPARE(TextOf(target), QStringLiteral("7") + typed);
  QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);  // undo the paste
  QCOMPARE(TextOf(target), QStringLiteral("7"));
}

int main(int argc, char** argv) {
  shell::Application application(argc, argv, QStringLiteral("Test"));
  QApplication::setQuitOnLastWindowClosed(false);
  TypingTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_typing.moc"
