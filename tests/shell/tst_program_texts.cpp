// SPDX-License-Identifier: MIT
#include <QtTest>

#include "shared/shell/error_text.h"
#include "shared/shell/program_title.h"

// Checks two pure text functions of the shell against tables of input and expected output: one
// makes a window title from a program's file path, the other finishes an error message with a full
// stop. Qt Test pairs each slot with its _data slot by name, fills the table first, then calls the
// slot once per row. The column names must therefore match the QFETCH names, and a failing row is
// reported under its row name.
class TestProgramTexts : public QObject {
  Q_OBJECT

 private slots:
  void defaultTitle_data();
  void defaultTitle();
  void errorBoxText_data();
  void errorBoxText();
};

void TestProgramTexts::defaultTitle_data() {
  QTest::addColumn<QString>("programFile");
  QTest::addColumn<QString>("title");
  QTest::newRow("ABC.EXE") << "ABC.EXE"
                           << "Abc";
  // The name is cut at its first full stop, not its last: "A.B.EXE" gives "A", where dropping just
  // the extension would leave "A.B".
  QTest::newRow("A.B.EXE") << "A.B.EXE"
                           << "A";
  QTest::newRow("/usr/local/bin/Gorvane") << "/usr/local/bin/Gorvane"
                                          << "Gorvane";
  QTest::newRow("/opt/GORVANE") << "/opt/GORVANE"
                                << "Gorvane";
  QTest::newRow("/usr/bin/gorvane: installed name") << "/usr/bin/gorvane"
                                                    << "Gorvane";
  QTest::newRow("/usr/bin/kronvala: installed name") << "/usr/bin/kronvala"
                                                     << "Kronvala";
  QTest::newRow("tallimo: installed name") << "tallimo"
                                           << "Tallimo";
  // One capital anywhere is enough to keep the first letter as written while the rest is lowered.
  // A name with no capitals, such as "abc.exe", gets its first letter raised instead.
  QTest::newRow("gOrvane: first letter kept") << "gOrvane"
                                              << "gorvane";
  QTest::newRow("abc.exe: capital for a name without capitals") << "abc.exe"
                                                                << "Abc";
  QTest::newRow("2go: digit first") << "2go"
                                    << "2go";
  QTest::newRow("ærø: non-ASCII capital") << QString::fromUtf8("ærø") << QString::fromUtf8("Ærø");
  // The folder has to go before the cut at the full stop; in the other order the stop in "x.y"
  // would end the name early.
  QTest::newRow("folder with a full stop") << "/home/x.y/ABC"
                                           << "Abc";
  QTest::newRow("ÆBLEGRØD.EXE") << QString::fromUtf8("ÆBLEGRØD.EXE")
                                << QString::fromUtf8("Æblegrød");
  QTest::newRow("TST_SHELL2: digits and signs kept") << "TST_SHELL2"
                                                     << "Tst_shell2";
  QTest::newRow(".HIDDEN: nothing before the stop") << ".HIDDEN"
                                                    << "";
  QTest::newRow("empty") << ""
                         << "";
}

void TestProgramTexts::defaultTitle() {
  QFETCH(QString, programFile);
  QFETCH(QString, title);
  QCOMPARE(shell::DefaultProgramTitle(programFile), title);
}

void TestProgramTexts::errorBoxText_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  QTest::newRow("letter") << "Something failed"
                          << "Something failed.";
  QTest::newRow("digit") << "Error 42"
                         << "Error 42.";
  QTest::newRow("full stop") << "Done."
                             << "Done.";
  QTest::newRow("masked field's refusal")
      << "Invalid input value.  Use escape key to abandon changes"
      << "Invalid input value.  Use escape key to abandon changes.";
  // The closing character decides by its code: a full stop (46) is added after characters that
  // sort above it. The apostrophe is 39, so this text stays as it is.
  QTest::newRow("quotation mark: sorts before") << "'x' is not a valid time'"
                                                << "'x' is not a valid time'";
  QTest::newRow("closing bracket: sorts before") << "(see above)"
                                                 << "(see above)";
  QTest::newRow("exclamation mark: sorts before") << "Stop!"
                                                  << "Stop!";
  // The slash is 47, just above the full stop, so even this punctuation gets one.
  QTest::newRow("slash: sorts after") << "a/b/"
                                      << "a/b/.";
  QTest::newRow("colon: sorts after") << "Reason:"
                                      << "Reason:.";
  QTest::newRow("non-ASCII letter")
      << QString::fromUtf8("Fejl i ø") << QString::fromUtf8("Fejl i ø.");
  // An empty message has no last character to compare and must stay empty, not become a lone full
  // stop.
  QTest::newRow("empty") << ""
                         << "";
}

void TestProgramTexts::errorBoxText() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(shell::ErrorBoxText(message), shown);
}

// Both functions work on plain strings, so a main without a GUI application suffices and the test
// runs without a display.
QTEST_GUILESS_MAIN(TestProgramTexts)
#include "tst_program_texts.moc"
