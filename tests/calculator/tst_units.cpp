// SPDX-License-Identifier: MIT
#include <QStringList>
#include <QtTest>

#include "calculator/units.h"
#include "shared/text/text_settings.h"
#include "tests/support/test_marks.h"

namespace {

QStringList ToStringList(const std::vector<std::u32string>& names) {
  QStringList list;
  for (const std::u32string& name : names) list << QString::fromStdU32String(name);
  return list;
}

// What the result field receives; a text no conversion writes stands for no result.
const QString kNoResult = QStringLiteral("(no result)");

QString Shown(const std::optional<std::u32string>& result) {
  return result ? QString::fromStdU32String(*result) : kNoResult;
}

const QStringList kLengths{"km", "miles", "meter", "yards", "foot", "inch"};
const QStringList kSources{"km",      "miles",      "meter", "yards", "foot",   "inch",
                           "celsius", "fahrenheit", "lb ",   "kg",    "gallon", "liter"};

// Adds the row in kPointAndColonTime and in kCommaAndPointTime.
void AddRow(int source, int target, const char* value, const char* expected) {
  const QString targetName = source >= 0 && source < 6 && target >= 0 && target < 6
                                 ? kLengths[target]
                                 : QString::number(target);
  for (const QString& marksName : {QStringLiteral(".:"), QStringLiteral(",.")}) {
    const text::TextSettings& marks = SettingsWithMarks(marksName);
    const QString valueText = WithMarks(QString::fromUtf8(value), marks);
    const QString sourceName =
        source >= 0 && source < kSources.size() ? kSources[source] : QString::number(source);
    QTest::addRow("\"%s\" %s -> %s [%s]", qPrintable(valueText), qPrintable(sourceName),
                  qPrintable(targetName), qPrintable(marksName))
        << marksName << source << target << valueText
        << (expected ? WithMarks(QString::fromUtf8(expected), marks) : kNoResult);
  }
}

void AddRowAsWritten(const QString& marksName, int source, int target, const char* value) {
  QTest::addRow("\"%s\" %s -> %d [%s only]", value, qPrintable(kSources[source]), target,
                qPrintable(marksName))
      << marksName << source << target << QString::fromUtf8(value) << kNoResult;
}

constexpr const char* kNone = nullptr;

}  // namespace

class UnitsTest : public QObject {
  Q_OBJECT

 private slots:
  void convertsTheValue_data();
  void convertsTheValue();
  void listsTheTargetsOfTheSourceKind_data();
  void listsTheTargetsOfTheSourceKind();
  void namesTheUnitsOfTheLists();
};

void UnitsTest::convertsTheValue_data() {
  QTest::addColumn<QString>("marks");
  QTest::addColumn<int>("source");
  QTest::addColumn<int>("target");
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("expected");

  enum { km, miles, meter, yards, foot, inch };
  enum { celsius = 6, fahrenheit, pounds, kilograms, gallons, liters };

  // Lengths: value x source factor x target factor (the double nearest the reciprocal).
  AddRow(km, km, "10", "10.00");
  AddRow(km, miles, "10", "6.22");
  AddRow(km, meter, "10", "10000.00");
  AddRow(km, yards, "10", "10936.13");
  AddRow(km, foot, "10", "32808.40");
  AddRow(km, inch, "10", "393700.79");
  AddRow(miles, km, "1", "1.61");
  AddRow(miles, km, "5", "8.05");  // 8.045 exactly in extended precision, rounded up
  AddRow(miles, miles, "5", "5.00");
  AddRow(miles, meter, "5", "8045.00");
  AddRow(miles, yards, "5", "8798.12");
  AddRow(miles, foot, "5", "26394.36");
  AddRow(miles, inch, "5", "316732.28");
  AddRow(meter, km, "1500", "1.50");
  AddRow(meter, miles, "1500", "0.93");
  AddRow(meter, meter, "1500", "1500.00");
  AddRow(meter, yards, "1500", "1640.42");
  AddRow(meter, foot, "1500", "4921.26");
  AddRow(meter, inch, "1500", "59055.12");
  AddRow(yards, km, "100", "0.09");
  AddRow(yards, miles, "100", "0.06");
  AddRow(yards, meter, "100", "91.44");
  AddRow(yards, yards, "100", "100.00");
  AddRow(yards, foot, "100", "300.00");
  AddRow(yards, inch, "100", "3600.00");
  AddRow(foot, km, "1000", "0.30");
  AddRow(foot, miles, "1000", "0.19");
  AddRow(foot, meter, "1000", "304.80");
  AddRow(foot, yards, "1000", "333.33");
  AddRow(foot, foot, "1000", "1000.00");
  AddRow(foot, inch, "1000", "12000.00");
  AddRow(inch, km, "1", "0.00");
  AddRow(inch, km, "10000", "0.25");
  AddRow(inch, miles, "10000", "0.16");
  AddRow(inch, meter, "10000", "254.00");
  AddRow(inch, yards, "10000", "277.78");
  AddRow(inch, foot, "10000", "833.33");
  AddRow(inch, inch, "10000", "10000.00");
  AddRow(meter, km, "-1500", "-1.50");
  // value x source factor x target factor: value x (source x target) and value x target x
  // source give 5.07.
  AddRow(miles, miles, "5.064999999999999833", "5.06");
  // From 10^18 on, 15 digits rounded once: just below the half-way point stays down.
  AddRow(km, km, "1000000000000004995", "1E18");
  AddRow(km, km, "1000000000000005000", "1.00000000000001E18");

  // Temperatures: target 0 is fahrenheit, 1 is celsius.
  AddRow(celsius, 0, "100", "212.00");
  AddRow(celsius, 0, "-40", "-40.00");
  AddRow(celsius, 1, "36.6", "36.60");
  AddRow(fahrenheit, 0, "98.6", "98.60");
  AddRow(fahrenheit, 1, "212", "100.00");
  AddRow(fahrenheit, 1, "98.6", "37.00");
  AddRow(fahrenheit, 1, "-40", "-40.00");

  // Weights (target 0 lb, 1 kg) and volumes (target 0 gallon, 1 liter): the pound and
  // gallon factors are no reciprocals, so a unit to itself drifts a little.
  AddRow(pounds, 0, "1", "1.00");
  AddRow(pounds, 0, "1000", "999.98");
  AddRow(pounds, 1, "1000", "453.59");
  // value x (source factor x 2.2046): value x source factor x 2.2046 gives 5.22.
  AddRow(pounds, 0, "5.215080760740660825", "5.21");
  AddRow(kilograms, 0, "1", "2.20");
  AddRow(kilograms, 0, "100", "220.46");
  AddRow(kilograms, 1, "100", "100.00");
  AddRow(gallons, 0, "1000", "999.99");
  AddRow(gallons, 1, "1", "3.79");
  AddRow(gallons, 1, "1000", "3785.41");
  // value x (source factor x 0.26417): value x source factor x 0.26417 gives 5.00.
  AddRow(gallons, 0, "5.0050412430413550287", "5.01");
  AddRow(liters, 0, "1", "0.26");
  AddRow(liters, 0, "100", "26.42");
  AddRow(liters, 1, "100", "100.00");

  // No result: a value that is no number, a unit outside the lists, an overflow.
  AddRow(km, miles, "", kNone);
  AddRow(km, miles, "-", kNone);
  AddRow(celsius, 0, "", kNone);
  AddRow(pounds, 1, "-", kNone);
  AddRow(gallons, 1, "1.2.3", kNone);
  AddRowAsWritten(".:", km, miles, "1,5");
  AddRowAsWritten(",.", km, miles, "1.5");
  AddRow(-1, 0, "1", kNone);
  AddRow(12, 0, "1", kNone);
  AddRow(km, -1, "1", kNone);
  AddRow(km, 6, "1", kNone);
  AddRow(celsius, 2, "1", kNone);
  AddRow(pounds, 2, "1", kNone);
  AddRow(liters, 2, "1", kNone);
  AddRow(km, meter, "1e4932", kNone);
  AddRow(kilograms, 0, "1e4932", kNone);
}

void UnitsTest::convertsTheValue() {
  QFETCH(QString, marks);
  QFETCH(int, source);
  QFETCH(int, target);
  QFETCH(QString, value);
  QFETCH(QString, expected);

  QCOMPARE(Shown(calculator::ConvertUnits(source, target, value.toStdU32String(),
                                          SettingsWithMarks(marks))),
           expected);
}

void UnitsTest::listsTheTargetsOfTheSourceKind_data() {
  QTest::addColumn<int>("source");
  QTest::addColumn<bool>("listed");
  QTest::addColumn<QStringList>("expected");

  for (int source = 0; source < 6; ++source) {
    QTest::addRow("%s", qPrintable(kSources[source])) << source << true << kLengths;
  }
  const QStringList temperatures{"fahrenheit", "celsius"};
  const QStringList weights{"lb", "kg"};
  const QStringList volumes{"gallon", "liter"};
  QTest::addRow("celsius") << 6 << true << temperatures;
  QTest::addRow("fahrenheit") << 7 << true << temperatures;
  QTest::addRow("lb ") << 8 << true << weights;
  QTest::addRow("kg") << 9 << true << weights;
  QTest::addRow("gallon") << 10 << true << volumes;
  QTest::addRow("liter") << 11 << true << volumes;
  QTest::addRow("index -1") << -1 << false << QStringList();
  QTest::addRow("index 12") << 12 << false << QStringList();
}

void UnitsTest::listsTheTargetsOfTheSourceKind() {
  QFETCH(int, source);
  QFETCH(bool, listed);
  QFETCH(QStringList, expected);

  const std::optional<std::vector<std::u32string>> targets = calculator::TargetUnitsFor(source);
  QCOMPARE(targets.has_value(), listed);
  if (targets) QCOMPARE(ToStringList(*targets), expected);
}

void UnitsTest::namesTheUnitsOfTheLists() {
  QCOMPARE(ToStringList(calculator::SourceUnitNames()), kSources);
  QCOMPARE(ToStringList(calculator::StartupTargetUnitNames()),
           QStringList({"km", "miles", "meter", "yards"}));
}

QTEST_GUILESS_MAIN(UnitsTest)
#include "tst_units.moc"
