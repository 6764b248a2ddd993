// SPDX-License-Identifier: MIT
// Keys in a field whose typed characters pass a filter (digits, backspace and the mark), with
// the events built as the X11 platform sends them: Delete and Backspace carry the control
// characters U+007F and U+0008 as their text, which QTest::keyClick leaves out.
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

#include "shared/controls/typed_key_filter.h"
#include "shared/text/key_filter.h"

class TestFilteredFieldKeys : public QObject {
  Q_OBJECT

 private slots:
  void keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    // The field holds "12,5" with the cursor after the "1".
    QTest::newRow("Delete carrying U+007F deletes") << int(Qt::Key_Delete) << "\x7f"
                                                    << "1,5";
    QTest::newRow("Backspace carrying U+0008 deletes") << int(Qt::Key_Backspace) << "\b"
                                                       << "2,5";
    QTest::newRow("a digit is typed") << int(Qt::Key_7) << "7"
                                      << "172,5";
    QTest::newRow("a letter is swallowed") << int(Qt::Key_X) << "x"
                                           << "12,5";
  }
  void keys() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QLineEdit field("12,5");
    controls::TypedKeyFilter filter([](char32_t c) { return text::FilterKey(c, U','); }, &field);
    filter.attachTo(&field);
    field.setCursorPosition(1);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&field, &press);
    QCOMPARE(field.text(), after);
  }
};

QTEST_MAIN(TestFilteredFieldKeys)
#include "tst_filtered_field_keys.moc"
