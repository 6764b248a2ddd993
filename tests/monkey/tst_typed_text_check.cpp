// SPDX-License-Identifier: MIT
#include <QLineEdit>
#include <QtTest>

#include "tests/monkey/typed_text_check.h"

using monkey::KeyEffect;

// Lets Qt Test store a KeyEffect in a table column and fetch it again.
Q_DECLARE_METATYPE(KeyEffect)

// The monkey's check that a key adds nothing a field's filter refuses: it must report a refused
// character that a key brought in, and stay quiet where the text came otherwise.
class TypedTextCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void addedCharacters_data();
  void addedCharacters();
};

// Qt Test runs this before addedCharacters, which then runs once per row. The values of a row must
// follow the order of the columns.
void TypedTextCheckTest::addedCharacters_data() {
  QTest::addColumn<QStringList>("shownEarlier");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("after");
  QTest::addColumn<KeyEffect>("effect");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<bool>("reported");

  const QStringList none;
  QTest::newRow("digit typed") << none << "12"
                               << "123" << KeyEffect::Types << true << false;
  QTest::newRow("mark typed in the middle") << none << "12"
                                            << "1.2" << KeyEffect::Types << true << false;
  QTest::newRow("minus typed into the value field") << none << ""
                                                    << "-" << KeyEffect::Types << true << false;
  QTest::newRow("letter typed at the end") << none << "12"
                                           << "12q" << KeyEffect::Types << true << true;
  QTest::newRow("letter typed over the selection") << none << "12"
                                                   << "q" << KeyEffect::Types << true << true;
  // The refused letter sits between two equal digits, so the check must single out the q and not
  // take the second 1 for the new character.
  QTest::newRow("letter typed before an equal digit") << none << "11"
                                                      << "1q1" << KeyEffect::Types << true << true;
  // The test's filter admits the point as decimal mark, so the comma is refused here.
  QTest::newRow("other decimal mark typed") << none << "1"
                                            << "1," << KeyEffect::Types << true << true;
  // The text changes but gains nothing: "15" is "12.5" with its middle removed.
  QTest::newRow("characters deleted") << none << "12.5"
                                      << "15" << KeyEffect::Types << true << false;
  // The same change as the typed letter above, yet accepted, since only the effect differs.
  QTest::newRow("letter pasted") << none << "12"
                                 << "12q" << KeyEffect::Pastes << true << false;
  QTest::newRow("letter dropped") << none << "12"
                                  << "12q" << KeyEffect::None << true << false;
  QTest::newRow("undo brings back a pasted text") << QStringList{"12q"} << "12"
                                                  << "12q" << KeyEffect::Restores << true << false;
  // Restoring excuses only a text seen earlier: "12q" was shown, "12x" was not.
  QTest::newRow("undo to a text never shown") << QStringList{"12q"} << "12"
                                              << "12x" << KeyEffect::Restores << true << true;
  QTest::newRow("disabled field written by the program")
      << none << "0"
      << "abc" << KeyEffect::Types << false << false;
}

// Plays one key on a real field: the earlier texts are shown, then the text before the key, then
// the text after it. setText stands in for the key and works on a disabled field too.
void TypedTextCheckTest::addedCharacters() {
  QFETCH(QStringList, shownEarlier);
  QFETCH(QString, before);
  QFETCH(QString, after);
  QFETCH(KeyEffect, effect);
  QFETCH(bool, enabled);
  QFETCH(bool, reported);

  QLineEdit field;
  field.setEnabled(enabled);
  // The value field's filter: digits, the decimal point and the minus sign.
  const std::vector<monkey::TypedField> fields{
      {&field, monkey::NumberKeys(QLatin1Char('.'), QStringLiteral("-"))}};
  // Made anew for each row, so texts remembered from one row cannot excuse another.
  monkey::TypedTextCheck check;
  for (const QString& text : shownEarlier) {
    field.setText(text);
    // before() is how the check gets to see each earlier text; setting the text alone would not
    // tell it.
    check.before(fields);
  }
  field.setText(before);
  // This call must come between the two texts, as it gives after() the state to compare with.
  check.before(fields);
  field.setText(after);
  const QString broken = check.after(effect);
  // Only whether something was reported is compared, so the wording of the message is free to
  // change.
  QCOMPARE(!broken.isEmpty(), reported);
}

// Creates the application object that a QLineEdit, being a widget, needs.
QTEST_MAIN(TypedTextCheckTest)
#include "tst_typed_text_check.moc"
