// SPDX-License-Identifier: MIT
#include <QProcess>
#include <QtTest>

#include "shared/shell/text_settings_from_locale.h"
#include "tests/text/text_test_support.h"

class TextSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void fromLocale_data();
  void fromLocale();
  void loadFromEnvironment_data();
  void loadFromEnvironment();
};

namespace {

// Runs the probe with the given regional environment variables (every other one removed) and
// returns what it prints.
QString Probe(const QStringList& arguments, const QList<QPair<QString, QString>>& variables) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LC_ALL", "LANG", "LANGUAGE", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES"}) {
    environment.remove(name);
  }
  for (const auto& [name, value] : variables) {
    environment.insert(name, value);
  }
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(TEXT_SETTINGS_PROBE, arguments);
  if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
    return QStringLiteral("probe failed: ") + probe.errorString();
  }
  return QString::fromUtf8(probe.readAllStandardOutput());
}

}  // namespace

void TextSettingsTest::fromLocale_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("decimalMark");
  QTest::addColumn<QString>("timeMark");
  QTest::addColumn<QString>("am");
  QTest::addColumn<QString>("pm");

  QTest::newRow("da_DK") << QLocale(QLocale::Danish, QLocale::Denmark) << ","
                         << "."
                         << "AM"
                         << "PM";
  QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "."
                         << ":"
                         << "AM"
                         << "PM";
  QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << ","
                         << ":"
                         << "AM"
                         << "PM";
  QTest::newRow("fi_FI") << QLocale(QLocale::Finnish, QLocale::Finland) << ","
                         << "."
                         << "ap."
                         << "ip.";
  QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "."
                         << ":"
                         << "am"
                         << "pm";
  QTest::newRow("C") << QLocale::c() << "."
                     << ":"
                     << "AM"
                     << "PM";
}

void TextSettingsTest::fromLocale() {
  QFETCH(QLocale, locale);
  QFETCH(QString, decimalMark);
  QFETCH(QString, timeMark);
  QFETCH(QString, am);
  QFETCH(QString, pm);

  const text::TextSettings settings = shell::TextSettingsFromLocale(locale);
  QCOMPARE(Q(std::u32string(1, settings.DecimalMark)), decimalMark);
  QCOMPARE(Q(std::u32string(1, settings.TimeMark)), timeMark);
  QCOMPARE(Q(settings.AmDesignator), am);
  QCOMPARE(Q(settings.PmDesignator), pm);
}

void TextSettingsTest::loadFromEnvironment_data() {
  QTest::addColumn<QStringList>("variables");
  QTest::addColumn<QString>("expected");
  QTest::newRow("LC_ALL=da_DK.UTF-8") << QStringList{"LC_ALL", "da_DK.UTF-8"} << ",.\nAM\nPM\n";
  QTest::newRow("LC_ALL=fi_FI.UTF-8") << QStringList{"LC_ALL", "fi_FI.UTF-8"} << ",.\nap.\nip.\n";
  QTest::newRow("LC_ALL=en_US.UTF-8") << QStringList{"LC_ALL", "en_US.UTF-8"} << ".:\nAM\nPM\n";
  // The time mark comes from the short time format: "HH:mm" in German and Swedish, with the
  // decimal comma; Swedish designators are its own.
  QTest::newRow("LC_ALL=de_DE.UTF-8") << QStringList{"LC_ALL", "de_DE.UTF-8"} << ",:\nAM\nPM\n";
  QTest::newRow("LC_ALL=sv_SE.UTF-8") << QStringList{"LC_ALL", "sv_SE.UTF-8"} << ",:\nfm\nem\n";
  // The decimal mark follows LC_NUMERIC and the time mark and designators LC_TIME.
  QTest::newRow("LC_NUMERIC=da_DK LC_TIME=en_US")
      << QStringList{"LC_NUMERIC", "da_DK.UTF-8", "LC_TIME", "en_US.UTF-8"} << ",:\nAM\nPM\n";
  QTest::newRow("LC_NUMERIC=en_US LC_TIME=fi_FI")
      << QStringList{"LC_NUMERIC", "en_US.UTF-8", "LC_TIME", "fi_FI.UTF-8"} << "..\nap.\nip.\n";
}

// The application object reads the regional settings the process starts with, so it runs in a
// child.
void TextSettingsTest::loadFromEnvironment() {
  QFETCH(QStringList, variables);
  QFETCH(QString, expected);
  QList<QPair<QString, QString>> pairs;
  for (qsizetype i = 0; i + 1 < variables.size(); i += 2) {
    pairs.append({variables[i], variables[i + 1]});
  }
  QCOMPARE(Probe({}, pairs), expected);
}

QTEST_GUILESS_MAIN(TextSettingsTest)
#include "tst_text_settings.moc"
