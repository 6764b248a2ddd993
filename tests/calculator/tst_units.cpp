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

// A unit's place in the source list, or in the target list of a source unit's kind, found by
// the text the list shows; -1 where the list has no such unit.
int SourceIndex(const QString& name) {
  return ToStringList(calculator::SourceUnitNames()).indexOf(name);
}
int TargetIndex(int source, const QString& name) {
  const std::optional<std::vector<std::u32string>> targets = calculator::TargetUnitsFor(source);
  return targets ? ToStringList(*targets).indexOf(name) : -1;
}

// Adds the row, with the units' places in the lists, in kPointAndColonTime and in
// kCommaAndPointTime.
void AddRowAt(int source, int target, const QString& name, const char* value,
              const char* expected) {
  for (const QString& marksName : {QStringLiteral(".:"), QStringLiteral(",.")}) {
    const text::TextSettings& marks = SettingsWithMarks(marksName);
    const QString valueText = WithMarks(QString::fromUtf8(value), marks);
    QTest::addRow("\"%s\" %s [%s]", qPrintable(valueText), qPrintable(name), qPrintable(marksName))
        << marksName << source << target << valueText
        << (expected ? WithMarks(QString::fromUtf8(expected), marks) : kNoResult);
  }
}

// A conversion between two units named as the lists show them.
void AddRow(const char* source, const char* target, const char* value, const char* expected) {
  const int sourceIndex = SourceIndex(QString::fromUtf8(source));
  const int targetIndex = TargetIndex(sourceIndex, QString::fromUtf8(target));
  QVERIFY2(sourceIndex >= 0 && targetIndex >= 0,
           qPrintable(QStringLiteral("no unit %1 -> %2 in the lists").arg(source, target)));
  AddRowAt(sourceIndex, targetIndex, QStringLiteral("%1 -> %2").arg(source, target), value,
           expected);
}

void AddRowAsWritten(const QString& marksName, const char* source, const char* target,
                     const char* value) {
  const int sourceIndex = SourceIndex(QString::fromUtf8(source));
  QTest::addRow("\"%s\" %s -> %s [%s only]", value, source, target, qPrintable(marksName))
      << marksName << sourceIndex << TargetIndex(sourceIndex, QString::fromUtf8(target))
      << QString::fromUtf8(value) << kNoResult;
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

  // Lengths: value x source factor x target factor (the double nearest the reciprocal).
  AddRow("km", "km", "10", "10.00");
  AddRow("km", "miles", "10", "6.22");
  AddRow("km", "meter", "10", "10000.00");
  AddRow("km", "yards", "10", "10936.13");
  AddRow("km", "foot", "10", "32808.40");
  AddRow("km", "inch", "10", "393700.79");
  AddRow("miles", "km", "1", "1.61");
  AddRow("miles", "km", "5", "8.05");  // 8.045 exactly in extended precision, rounded up
  AddRow("miles", "miles", "5", "5.00");
  AddRow("miles", "meter", "5", "8045.00");
  AddRow("miles", "yards", "5", "8798.12");
  AddRow("miles", "foot", "5", "26394.36");
  AddRow("miles", "inch", "5", "316732.28");
  AddRow("meter", "km", "1500", "1.50");
  AddRow("meter", "miles", "1500", "0.93");
  AddRow("meter", "meter", "1500", "1500.00");
  AddRow("meter", "yards", "1500", "1640.42");
  AddRow("meter", "foot", "1500", "4921.26");
  AddRow("meter", "inch", "1500", "59055.12");
  AddRow("yards", "km", "100", "0.09");
  AddRow("yards", "miles", "100", "0.06");
  AddRow("yards", "meter", "100", "91.44");
  AddRow("yards", "yards", "100", "100.00");
  AddRow("yards", "foot", "100", "300.00");
  AddRow("yards", "inch", "100", "3600.00");
  AddRow("foot", "km", "1000", "0.30");
  AddRow("foot", "miles", "1000", "0.19");
  AddRow("foot", "meter", "1000", "304.80");
  AddRow("foot", "yards", "1000", "333.33");
  AddRow("foot", "foot", "1000", "1000.00");
  AddRow("foot", "inch", "1000", "12000.00");
  AddRow("inch", "km", "1", "0.00");
  AddRow("inch", "km", "10000", "0.25");
  AddRow("inch", "miles", "10000", "0.16");
  AddRow("inch", "meter", "10000", "254.00");
  AddRow("inch", "yards", "10000", "277.78");
  AddRow("inch", "foot", "10000", "833.33");
  AddRow("inch", "inch", "10000", "10000.00");
  AddRow("meter", "km", "-1500", "-1.50");
  // value x source factor x target factor: value x (source x target) and value x target x
  // source give 5.07.
  AddRow("miles", "miles", "5.064999999999999833", "5.06");
  // From 10^18 on, 15 digits rounded once: just below the half-way point stays down.
  AddRow("km", "km", "1000000000000004995", "1E18");
  AddRow("km", "km", "1000000000000005000", "1.00000000000001E18");

  // Temperatures.
  AddRow("celsius", "fahrenheit", "100", "212.00");
  AddRow("celsius", "fahrenheit", "-40", "-40.00");
  AddRow("celsius", "celsius", "36.6", "36.60");
  AddRow("fahrenheit", "fahrenheit", "98.6", "98.60");
  AddRow("fahrenheit", "celsius", "212", "100.00");
  AddRow("fahrenheit", "celsius", "98.6", "37.00");
  AddRow("fahrenheit", "celsius", "-40", "-40.00");

  // Weights and volumes: the pound and gallon factors are no reciprocals, so a unit to itself
  // drifts a little.
  AddRow("lb ", "lb", "1", "1.00");
  AddRow("lb ", "lb", "1000", "999.98");
  AddRow("lb ", "kg", "1000", "453.59");
  // value x (source factor x 2.2046): value x source factor x 2.2046 gives 5.22.
  AddRow("lb ", "lb", "5.215080760740660825", "5.21");
  AddRow("kg", "lb", "1", "2.20");
  AddRow("kg", "lb", "100", "220.46");
  AddRow("kg", "kg", "100", "100.00");
  AddRow("gallon", "gallon", "1000", "999.99");
  AddRow("gallon", "liter", "1", "3.79");
  AddRow("gallon", "liter", "1000", "3785.41");
  // value x (source factor x 0.26417): value x source factor x 0.26417 gives 5.00.
  AddRow("gallon", "gallon", "5.0050412430413550287", "5.01");
  AddRow("liter", "gallon", "1", "0.26");
  AddRow("liter", "gallon", "100", "26.42");
  AddRow("liter", "liter", "100", "100.00");

  // No result: a value that is no number, a unit outside the lists, an overflow.
  AddRow("km", "miles", "", kNone);
  AddRow("km", "miles", "-", kNone);
  AddRow("celsius", "fahrenheit", "", kNone);
  AddRow("lb ", "kg", "-", kNone);
  AddRow("gallon", "liter", "1.2.3", kNone);
  AddRowAsWritten(".:", "km", "miles", "1,5");
  AddRowAsWritten(",.", "km", "miles", "1.5");
  const int sources = static_cast<int>(calculator::SourceUnitNames().size());
  AddRowAt(-1, 0, QStringLiteral("source before the list"), "1", kNone);
  AddRowAt(sources, 0, QStringLiteral("source past the list"), "1", kNone);
  for (const char* source : {"km", "celsius", "lb ", "liter"}) {
    const int index = SourceIndex(QString::fromUtf8(source));
    const int targets = static_cast<int>(calculator::TargetUnitsFor(index)->size());
    AddRowAt(index, -1, QStringLiteral("%1 -> before its targets").arg(source), "1", kNone);
    AddRowAt(index, targets, QStringLiteral("%1 -> past its targets").arg(source), "1", kNone);
  }
  AddRow("km", "meter", "1e4932", kNone);
  AddRow("kg", "lb", "1e4932", kNone);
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

  for (const QString& length : kLengths) {
    QTest::addRow("%s", qPrintable(length)) << SourceIndex(length) << true << kLengths;
  }
  const QStringList temperatures{"fahrenheit", "celsius"};
  const QStringList weights{"lb", "kg"};
  const QStringList volumes{"gallon", "liter"};
  QTest::addRow("celsius") << SourceIndex("celsius") << true << temperatures;
  QTest::addRow("fahrenheit") << SourceIndex("fahrenheit") << true << temperatures;
  QTest::addRow("lb ") << SourceIndex("lb ") << true << weights;
  QTest::addRow("kg") << SourceIndex("kg") << true << weights;
  QTest::addRow("gallon") << SourceIndex("gallon") << true << volumes;
  QTest::addRow("liter") << SourceIndex("liter") << true << volumes;
  QTest::addRow("before the list") << -1 << false << QStringList();
  QTest::addRow("past the list") << static_cast<int>(calculator::SourceUnitNames().size()) << false
                                 << QStringList();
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
