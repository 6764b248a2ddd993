// SPDX-License-Identifier: MIT
#include <QtTest>

#include "fatpercent/fat_energy.h"
#include "shared/text/text_settings.h"
#include "tests/support/test_marks.h"

namespace {

// Adds the row in kPointAndColonTime and in kCommaAndPointTime.
void AddRow(const char* energy, const char* fat, const char* expected) {
  // One call gives two rows. The texts are written with a point, and WithMarks puts in the marks
  // of each setting.
  for (const QString& marksName : {QStringLiteral(".:"), QStringLiteral(",.")}) {
    const text::TextSettings& marks = SettingsWithMarks(marksName);
    const QString energyText = WithMarks(QString::fromUtf8(energy), marks);
    const QString fatText = WithMarks(QString::fromUtf8(fat), marks);
    // The three points are the sign for no result, not decimal marks, so they must not be
    // converted.
    const QString expectedText = QString::fromUtf8(expected) == QLatin1String("...")
                                     ? QString::fromUtf8(expected)
                                     : WithMarks(QString::fromUtf8(expected), marks);
    QTest::addRow("energy \"%s\" fat \"%s\" [%s]", qPrintable(energyText), qPrintable(fatText),
                  qPrintable(marksName))
        << marksName << energyText << fatText << expectedText;
  }
}

// The texts go in unconverted, so that a mark foreign to the setting reaches the reading.
void AddRowAsWritten(const QString& marksName, const char* energy, const char* fat,
                     const char* expected) {
  QTest::addRow("energy \"%s\" fat \"%s\" [%s only]", energy, fat, qPrintable(marksName))
      << marksName << QString::fromUtf8(energy) << QString::fromUtf8(fat)
      << QString::fromUtf8(expected);
}

}  // namespace

class FatEnergyTest : public QObject {
  Q_OBJECT

 private slots:
  void writesTheFatEnergyPercent_data();
  void writesTheFatEnergyPercent();
};

void FatEnergyTest::writesTheFatEnergyPercent_data() {
  QTest::addColumn<QString>("marks");
  QTest::addColumn<QString>("energy");
  QTest::addColumn<QString>("fat");
  QTest::addColumn<QString>("expected");

  // The percentage is fat x 3700 / energy: 10 x 3700 / 1000 = 37.
  AddRow("1000", "10", "37.0");
  AddRow("3", "1", "1233.3");
  // 3700 / 7 = 528.571..., so the last digit is rounded up.
  AddRow("7", "1", "528.6");
  AddRow("500", "0", "0.0");
  AddRow("1", "100", "370000.0");
  AddRow("1700", "12.5", "27.2");
  AddRow("14800", "1", "0.3");  // exactly 0.25: the half rounds away from zero
  // A negative amount is computed like any other.
  AddRow("1000", "-10", "-37.0");
  AddRow("1e4932", "0.0001", "0.0");  // underflows to a tiny number, no error
  // Fat x 100 x 37, then / energy: fat x 3700, fat x 37 x 100, fat / energy x 100 x 37 and
  // fat x (100 x 37 / energy) all print 22.3 here.
  AddRow("1700", "10.222972972972972951", "22.2");

  // No energy means no quotient, whether the fat is zero or not.
  AddRow("0", "10", "...");
  AddRow("0", "0", "...");
  AddRow("", "10", "...");
  AddRow("1000", "", "...");
  AddRow("", "", "...");
  AddRow("1000", "1.2.3", "...");
  AddRow("1", "1e4932", "...");  // the fat energy overflows
  AddRowAsWritten(".:", "1000", "1,5", "...");
  AddRowAsWritten(",.", "1000", "1.5", "...");
  // The point is not taken as a thousands separator.
  AddRowAsWritten(",.", "1.000", "10", "...");
}

void FatEnergyTest::writesTheFatEnergyPercent() {
  QFETCH(QString, marks);
  QFETCH(QString, energy);
  QFETCH(QString, fat);
  QFETCH(QString, expected);

  // The same settings serve both the reading of the inputs and the writing of the result.
  QCOMPARE(QString::fromStdU32String(fatpercent::FatEnergyPercentText(
               energy.toStdU32String(), fat.toStdU32String(), SettingsWithMarks(marks))),
           expected);
}

// Nothing here needs a display, so a core application is enough.
QTEST_GUILESS_MAIN(FatEnergyTest)
#include "tst_fat_energy.moc"
