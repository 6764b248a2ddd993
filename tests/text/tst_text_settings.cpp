#include <QProcess>
#include <QtTest>

#include "shared/text/load_text_settings.h"
#include "tests/text/text_test_support.h"

class TextSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void defaults();
  void currentSettingsRoundTrip();
  void fromLocale_data();
  void fromLocale();
  void loadFromEnvironment_data();
  void loadFromEnvironment();
};

void TextSettingsTest::defaults() {
  const text::TextSettings settings;
  QCOMPARE(uint(settings.DecimalMark), uint(U'.'));
  QCOMPARE(uint(settings.TimeMark), uint(U':'));
  QCOMPARE(Q(settings.AmDesignator), QString("am"));
  QCOMPARE(Q(settings.PmDesignator), QString("pm"));
}

void TextSettingsTest::currentSettingsRoundTrip() {
  const text::TextSettings saved = text::CurrentTextSettings();
  text::TextSettings danish = CommaPointSettings();
  danish.AmDesignator = U"";
  text::SetCurrentTextSettings(danish);
  QCOMPARE(uint(text::CurrentTextSettings().DecimalMark), uint(U','));
  QCOMPARE(uint(text::CurrentTextSettings().TimeMark), uint(U'.'));
  QVERIFY(text::CurrentTextSettings().AmDesignator.empty());
  text::SetCurrentTextSettings(saved);
}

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

  const text::TextSettings settings = text::TextSettingsFromLocale(locale);
  QCOMPARE(Q(std::u32string(1, settings.DecimalMark)), decimalMark);
  QCOMPARE(Q(std::u32string(1, settings.TimeMark)), timeMark);
  QCOMPARE(Q(settings.AmDesignator), am);
  QCOMPARE(Q(settings.PmDesignator), pm);
}

void TextSettingsTest::loadFromEnvironment_data() {
  QTest::addColumn<QString>("localeName");
  QTest::addColumn<QString>("expected");
  QTest::newRow("da_DK.UTF-8") << "da_DK.UTF-8"
                               << ",.\nAM\nPM\n";
  QTest::newRow("fi_FI.UTF-8") << "fi_FI.UTF-8"
                               << ",.\nap.\nip.\n";
  QTest::newRow("en_US.UTF-8") << "en_US.UTF-8"
                               << ".:\nAM\nPM\n";
}

// LoadTextSettings reads the regional settings a process starts with, so it runs in a child.
void TextSettingsTest::loadFromEnvironment() {
  QFETCH(QString, localeName);
  QFETCH(QString, expected);

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANG", "LANGUAGE", "LC_NUMERIC", "LC_TIME", "LC_MESSAGES"}) {
    environment.remove(name);
  }
  environment.insert("LC_ALL", localeName);
  QProcess probe;
  probe.setProcessEnvironment(environment);
  probe.start(TEXT_SETTINGS_PROBE, {});
  QVERIFY(probe.waitForFinished(30000));
  QCOMPARE(probe.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()), expected);
}

QTEST_GUILESS_MAIN(TextSettingsTest)
#include "tst_text_settings.moc"
