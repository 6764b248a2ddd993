// SPDX-License-Identifier: MIT
#include <QProcess>
#include <QtTest>

// The texts Qt draws itself (the context menus of fields and scroll bars) follow the language of
// the regional settings the program is started with, while the windows' own texts stay as they
// are. Each case starts a program's window in a child process with its own environment, as a
// user would, through the probe.

namespace {

using Variables = QList<QPair<QString, QString>>;

struct ProbeReport {
  QList<QStringList> menus;  // each: what, then the entries
  QStringList ownTexts;      // one line per control
  QString layout;
  QString failure;
};

ProbeReport Probe(const QString& program, const Variables& variables) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LANG", "LANGUAGE", "LC_MESSAGES", "LC_NUMERIC", "LC_TIME"}) {
    environment.remove(name);
  }
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  for (const auto& [name, value] : variables) environment.insert(name, value);
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(QStringLiteral(QT_TEXTS_PROBE), {program});
  ProbeReport report;
  if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit ||
      probe.exitCode() != 0) {
    report.failure = QStringLiteral("probe failed: ") + probe.errorString() + u'\n' +
                     QString::fromUtf8(probe.readAllStandardError());
    return report;
  }
  const QStringList lines =
      QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  for (const QString& line : lines) {
    QStringList fields = line.split(u'\t');
    if (fields.front().startsWith(QStringLiteral("menu "))) {
      report.menus << fields;
    } else if (fields.front() == QStringLiteral("layout")) {
      report.layout = fields.value(1);
    } else {
      report.ownTexts << line;
    }
  }
  return report;
}

bool HasMenu(const ProbeReport& report, const QString& what, const QStringList& entries) {
  for (const QStringList& menu : report.menus) {
    if (menu.front().startsWith(what) && menu.mid(1) == entries) return true;
  }
  return false;
}

// Every entry Qt's own menus of these controls have in English.
const QStringList kEnglishEntries = {
    "Undo",       "Redo",       "Cut",         "Copy",        "Paste",     "Delete",
    "Select All", "Step up",    "Step down",   "Scroll here", "Top",       "Bottom",
    "Page up",    "Page down",  "Scroll up",   "Scroll down", "Left edge", "Right edge",
    "Page left",  "Page right", "Scroll left", "Scroll right"};

const QStringList kEnglishField = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
const QStringList kEnglishScroll = {"Scroll here", "Top",       "Bottom",     "Page up",
                                    "Page down",   "Scroll up", "Scroll down"};
const QStringList kDanishField = {"Fortryd", "Omgør", "Klip",      "Kopiér",
                                  "Sæt ind", "Slet",  "Markér alt"};
const QStringList kDanishScroll = {"Rul her",  "Øverst", "Nederst", "Side op",
                                   "Side ned", "Rul op", "Rul ned"};
const QStringList kGermanField = {"Rückgängig", "Wiederherstellen", "Ausschneiden",   "Kopieren",
                                  "Einfügen",   "Löschen",          "Alles auswählen"};

}  // namespace

class TestQtTexts : public QObject {
  Q_OBJECT

 private slots:
  void contextMenusFollowTheLanguage_data();
  void contextMenusFollowTheLanguage();
  void ownTextsStayAsTheyAre_data();
  void ownTextsStayAsTheyAre();
  void windowsTakeTheRegionalMarks_data();
  void windowsTakeTheRegionalMarks();
};

void TestQtTexts::contextMenusFollowTheLanguage_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<Variables>("variables");
  QTest::addColumn<bool>("english");
  QTest::addColumn<QStringList>("fieldMenu");   // an editable field's; empty: not pinned
  QTest::addColumn<QStringList>("scrollMenu");  // a vertical scroll bar's; empty: none there

  const Variables danish{{"LC_ALL", "da_DK.UTF-8"}};
  QTest::newRow("kronvala, LC_ALL=da_DK")
      << "kronvala" << danish << false << kDanishField << kDanishScroll;
  QTest::newRow("tallimo, LC_ALL=da_DK")
      << "tallimo" << danish << false << kDanishField << QStringList();
  QTest::newRow("gorvane, LC_ALL=da_DK")
      << "gorvane" << danish << false << kDanishField << kDanishScroll;
  QTest::newRow("kronvala, LANG=da_DK")
      << "kronvala" << Variables{{"LANG", "da_DK.UTF-8"}} << false << kDanishField << kDanishScroll;
  QTest::newRow("kronvala, C") << "kronvala" << Variables{{"LC_ALL", "C"}} << true << kEnglishField
                               << kEnglishScroll;
  QTest::newRow("kronvala, en_US") << "kronvala" << Variables{{"LC_ALL", "en_US.UTF-8"}} << true
                                   << kEnglishField << kEnglishScroll;
  QTest::newRow("gorvane, nothing set")
      << "gorvane" << Variables{} << true << kEnglishField << kEnglishScroll;
  QTest::newRow("kronvala, de_DE") << "kronvala" << Variables{{"LC_ALL", "de_DE.UTF-8"}} << false
                                   << kGermanField << QStringList();
  // A language written right to left translates the menus but leaves the windows' layout.
  QTest::newRow("kronvala, he_IL") << "kronvala" << Variables{{"LC_ALL", "he_IL.UTF-8"}} << false
                                   << QStringList() << QStringList();
}

void TestQtTexts::contextMenusFollowTheLanguage() {
  QFETCH(QString, program);
  QFETCH(Variables, variables);
  QFETCH(bool, english);
  QFETCH(QStringList, fieldMenu);
  QFETCH(QStringList, scrollMenu);

  const ProbeReport report = Probe(program, variables);
  QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
  QVERIFY(!report.menus.isEmpty());
  for (const QStringList& menu : report.menus) {
    for (const QString& entry : menu.mid(1)) {
      QVERIFY2(kEnglishEntries.contains(entry) == english,
               qPrintable(menu.front() + QStringLiteral(": ") + entry));
    }
  }
  if (!fieldMenu.isEmpty()) {
    QVERIFY2(HasMenu(report, QStringLiteral("menu "), fieldMenu), qPrintable(fieldMenu.join(u',')));
  }
  if (!scrollMenu.isEmpty()) {
    QVERIFY(HasMenu(report, QStringLiteral("menu QScrollBar vertical"), scrollMenu));
  }
  QCOMPARE(report.layout, QStringLiteral("left to right"));
}

void TestQtTexts::ownTextsStayAsTheyAre_data() {
  QTest::addColumn<QString>("program");
  QTest::newRow("kronvala") << "kronvala";
  QTest::newRow("tallimo") << "tallimo";
  QTest::newRow("gorvane") << "gorvane";
}

// The same Danish regional settings with Qt's texts in Danish and, through LANGUAGE, in English:
// every text of the window's own is the same in both.
void TestQtTexts::ownTextsStayAsTheyAre() {
  QFETCH(QString, program);
  const ProbeReport danish = Probe(program, {{"LC_ALL", "da_DK.UTF-8"}});
  const ProbeReport english = Probe(program, {{"LC_ALL", "da_DK.UTF-8"}, {"LANGUAGE", "en"}});
  QVERIFY2(danish.failure.isEmpty(), qPrintable(danish.failure));
  QVERIFY2(english.failure.isEmpty(), qPrintable(english.failure));
  QVERIFY(HasMenu(danish, QStringLiteral("menu "), kDanishField));
  QVERIFY(HasMenu(english, QStringLiteral("menu "), kEnglishField));
  QVERIFY(danish.ownTexts.size() > 5);
  QCOMPARE(danish.ownTexts, english.ownTexts);
}

void TestQtTexts::windowsTakeTheRegionalMarks_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<Variables>("variables");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::newRow("kronvala, LC_ALL=da_DK")
      << "kronvala" << Variables{{"LC_ALL", "da_DK.UTF-8"}} << "recordTime"
      << "00.39.47";
  QTest::newRow("kronvala, LC_ALL=en_US")
      << "kronvala" << Variables{{"LC_ALL", "en_US.UTF-8"}} << "recordTime"
      << "00:39:47";
  QTest::newRow("kronvala, LC_TIME=de_DE")
      << "kronvala" << Variables{{"LC_TIME", "de_DE.UTF-8"}} << "recordTime"
      << "00:39:47";
  QTest::newRow("tallimo, LC_ALL=da_DK")
      << "tallimo" << Variables{{"LC_ALL", "da_DK.UTF-8"}} << "timeField"
      << "00.00.00";
}

// The application reads the regional settings as it starts and hands them to the window it
// makes: the time box shows the time mark of the environment the program started in.
void TestQtTexts::windowsTakeTheRegionalMarks() {
  QFETCH(QString, program);
  QFETCH(Variables, variables);
  QFETCH(QString, field);
  QFETCH(QString, text);
  const ProbeReport report = Probe(program, variables);
  QVERIFY2(report.failure.isEmpty(), qPrintable(report.failure));
  QStringList shown;  // what the named field holds
  for (const QString& line : report.ownTexts) {
    const QStringList fields = line.split(u'\t');
    if (fields.front().endsWith(u' ' + field)) shown << fields.value(1);
  }
  QCOMPARE(shown, QStringList{text});
}

QTEST_GUILESS_MAIN(TestQtTexts)
#include "tst_qt_texts.moc"
