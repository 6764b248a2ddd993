// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "shared/controls/string_grid.h"
#include "shared/shell/about_command.h"
#include "shared/shell/application.h"
#include "tests/support/named_part.h"
#include "tests/support/program_windows.h"

// What a screen reader learns from the windows: every control it can reach has a name, labels are
// tied to their fields, and the prediction table gives its headers and cells.
//
// No accessibility bridge runs here (offscreen, no AT-SPI): QAccessible::queryAccessibleInterface
// builds the interfaces on demand all the same, so the tests read the tree as a screen reader
// would, with QAccessible::isActive() false. The table test also runs with it switched on, which
// makes the views send their update events as they do under a running bridge.

namespace {

// A shown main window with its about dialog attached, as the program starts them.
struct ShownWindow {
  explicit ShownWindow(Program program) : window(NewWindow(program)) {
    shell::AttachAboutDialog(*window, "Skarvelin");
    window->show();
    window->activateWindow();
  }
  bool ready() { return QTest::qWaitForWindowActive(window.get()); }
  std::unique_ptr<QWidget> window;
};

QString Describe(const QWidget* widget) {
  const QString name = widget->objectName();
  return QString::fromLatin1(widget->metaObject()->className()) +
         (name.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(name));
}

QString NameOf(QObject* object) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
  return iface != nullptr ? iface->text(QAccessible::Name) : QString();
}

bool CanTakeFocus(const QWidget* widget) {
  return widget->focusPolicy() != Qt::NoFocus && widget->isVisible();
}

// What a walk through a window's accessibility tree met.
struct TreeWalk {
  QSet<QWidget*> reached;
  QStringList unnamed;  // focusable controls and menu commands without a name

  void visit(QAccessibleInterface* iface, int depth) {
    if (iface == nullptr || depth > 32) return;
    QObject* object = iface->object();
    const bool unnamed = iface->text(QAccessible::Name).trimmed().isEmpty();
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      reached.insert(widget);
      if (CanTakeFocus(widget) && unnamed) this->unnamed << Describe(widget);
    } else if (iface->role() == QAccessible::MenuItem && unnamed) {
      this->unnamed << QStringLiteral("menu command \"%1\"").arg(object->objectName());
    }
    // The cells of a table are no widgets; the table's own name is what matters here.
    if (iface->role() == QAccessible::Table) return;
    for (int i = 0; i < iface->childCount(); ++i) visit(iface->child(i), depth + 1);
  }

  // Focusable controls the walk never met: a control inside a named one that speaks for it (the
  // edit line of a spin box) is fine; any other would be silent to a screen reader.
  QStringList unreached(const QWidget& window) const {
    QStringList missed;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (!CanTakeFocus(widget) || reached.contains(widget)) continue;
      bool spokenFor = false;
      for (QWidget* above = widget->parentWidget(); above != nullptr && above != &window;
           above = above->parentWidget()) {
        if (reached.contains(above) && !NameOf(above).isEmpty()) spokenFor = true;
      }
      if (!spokenFor) missed << Describe(widget);
    }
    return missed;
  }
};

TreeWalk WalkTree(QWidget& window) {
  TreeWalk walk;
  walk.visit(QAccessible::queryAccessibleInterface(&window), 0);
  return walk;
}

void CheckEveryControlNamed(QWidget& window) {
  const TreeWalk walk = WalkTree(window);
  QVERIFY2(walk.reached.contains(&window), "the window itself has no accessible interface");
  QVERIFY2(walk.unnamed.isEmpty(), qPrintable("without a name: " + walk.unnamed.join(", ")));
  const QStringList missed = walk.unreached(window);
  QVERIFY2(missed.isEmpty(), qPrintable("not in the accessibility tree: " + missed.join(", ")));
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void everyFocusableControlHasAName_data() {
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("page");
    QTest::newRow("Kronvala, Løbetider") << Program::Kronvala << "predictionPage";
    QTest::newRow("Kronvala, Vejledning") << Program::Kronvala << "helpPage";
    QTest::newRow("Tallimo") << Program::Tallimo << QString();
    QTest::newRow("Gorvane") << Program::Gorvane << QString();
  }
  void everyFocusableControlHasAName() {
    QFETCH(Program, program);
    QFETCH(QString, page);
    ShownWindow shown(program);
    QVERIFY(shown.ready());
    if (!page.isEmpty()) {
      auto* pages = NamedPart<QTabWidget>(*shown.window, "pages");
      pages->setCurrentWidget(NamedPart<QWidget>(*shown.window, qPrintable(page)));
    }
    CheckEveryControlNamed(*shown.window);
  }

  void aboutDialogPartsHaveNames() {
    ShownWindow shown(Program::Kronvala);
    QVERIFY(shown.ready());
    QDialog* about = shell::Application::instance()->aboutDialog();
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    CheckEveryControlNamed(*about);
    // The 3D labels paint their own text: without their names a screen reader would say nothing.
    QCOMPARE(NameOf(NamedPart<QWidget>(*about, "title")), QStringLiteral("\"Skarvelin\""));
    QVERIFY(!NameOf(NamedPart<QWidget>(*about, "rightsNotice")).isEmpty());
    about->hide();
  }

  // The texts a screen reader speaks for the controls whose own text says too little or nothing.
  void spokenNames_data() {
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const auto row = [](const char* tag, Program program, const char* control, const char* name) {
      QTest::newRow(tag) << program << QString::fromLatin1(control) << QString::fromUtf8(name);
    };
    row("Kronvala distance", Program::Kronvala, "recordDistance", "Distance i meter");
    row("Kronvala time", Program::Kronvala, "recordTime", "Tid for din personlige rekord");
    row("Kronvala Beregn", Program::Kronvala, "calculateButton", "Beregn");
    row("Kronvala Afslut", Program::Kronvala, "closeButton", "Afslut");
    row("Kronvala table", Program::Kronvala, "predictionTable", "Mulige løbetider");
    row("Tallimo distance", Program::Tallimo, "distanceField", "Distance i kilometer");
    row("Tallimo speed", Program::Tallimo, "speedField", "Hastighed");
    row("Tallimo time", Program::Tallimo, "timeField", "Tid");
    row("Tallimo distance box", Program::Tallimo, "distanceTarget", "Beregn distancen");
    row("Tallimo pace mode", Program::Tallimo, "paceMode", "Minutter og sekunder pr. kilometer");
    row("Tallimo value", Program::Tallimo, "valueField", "Værdi der skal omregnes");
    row("Tallimo result", Program::Tallimo, "resultField", "Omregnet værdi");
    row("Gorvane energy", Program::Gorvane, "energyField", "Energiindhold i kJ pr. 100 gram");
    row("Gorvane fat", Program::Gorvane, "fatField", "Fedtindhold i gram pr. 100 gram");
    row("Gorvane result", Program::Gorvane, "resultField", "Energiprocent fra fedt");
  }
  void spokenNames() {
    QFETCH(Program, program);
    QFETCH(QString, control);
    QFETCH(QString, name);
    ShownWindow shown(program);
    QCOMPARE(NameOf(NamedPart<QWidget>(*shown.window, qPrintable(control))), name);
  }

  // On Linux Qt names a drop-down list by its current entry (its label comes from a tied label):
  // the unit is spoken, and the description says which list it is.
  void unitListsSpeakTheirUnit_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("description");
    QTest::newRow("source") << "sourceUnit"
                            << "Enhed der omregnes fra";
    QTest::newRow("target") << "targetUnit"
                            << "Enhed der omregnes til";
  }
  void unitListsSpeakTheirUnit() {
    QFETCH(QString, list);
    QFETCH(QString, description);
    ShownWindow shown(Program::Tallimo);
    QVERIFY(shown.ready());
    auto* units = NamedPart<QComboBox>(*shown.window, qPrintable(list));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(units);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("km"));
    QCOMPARE(iface->text(QAccessible::Value), units->currentText());
    QCOMPARE(iface->text(QAccessible::Description), description);
  }

  // Each label is tied to its field: the field names it as its label, and the label still shows
  // its text as it did, with no mnemonic underline.
  void labelsTiedToFields_data() {
    QTest::addColumn<Program>("program");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    const auto row = [](const char* tag, Program program, const char* label, const char* field,
                        const char* shown) {
      QTest::newRow(tag) << program << QString::fromLatin1(label) << QString::fromLatin1(field)
                         << QString::fromUtf8(shown);
    };
    row("Kronvala Distance (m)", Program::Kronvala, "distanceLabel", "recordDistance",
        "Distance (m)");
    row("Kronvala PR:", Program::Kronvala, "recordLabel", "recordDistance", "PR:");
    row("Kronvala Tid", Program::Kronvala, "timeLabel", "recordTime", "Tid (tt:mm:ss)");
    row("Tallimo Distance", Program::Tallimo, "distanceLabel", "distanceField", "Distance (km):");
    row("Tallimo Hastighed", Program::Tallimo, "speedLabel", "speedField", "Hastighed:");
    row("Tallimo Tid", Program::Tallimo, "timeLabel", "timeField", "Tid:");
    row("Tallimo Omregn", Program::Tallimo, "convertLabel", "valueField", "Omregn");
    row("Tallimo til", Program::Tallimo, "toLabel", "targetUnit", "til");
    row("Gorvane energi", Program::Gorvane, "energyLabel", "energyField", "Indtast energiindhold");
    row("Gorvane kJ", Program::Gorvane, "energyUnitLabel", "energyField", "kJ");
    row("Gorvane fedt", Program::Gorvane, "fatLabel", "fatField", "Indtast fedtindhold");
    row("Gorvane gram", Program::Gorvane, "fatUnitLabel", "fatField", "gram/100 gram");
    row("Gorvane resultat", Program::Gorvane, "resultLabel", "resultField", "Varen indeholder");
    row("Gorvane energi-%", Program::Gorvane, "resultUnitLabel", "resultField", "energi-% fedt");
  }
  void labelsTiedToFields() {
    QFETCH(Program, program);
    QFETCH(QString, label);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    ShownWindow created(program);
    auto* labelWidget = NamedPart<QLabel>(*created.window, qPrintable(label));
    auto* fieldWidget = NamedPart<QWidget>(*created.window, qPrintable(field));
    QCOMPARE(labelWidget->buddy(), fieldWidget);
    QCOMPARE(labelWidget->text(), shown);
    QAccessibleInterface* labelIface = QAccessible::queryAccessibleInterface(labelWidget);
    QCOMPARE(labelIface->text(QAccessible::Name), shown);
    bool labelled = false;
    const auto relations =
        QAccessible::queryAccessibleInterface(fieldWidget)->relations(QAccessible::Label);
    for (const auto& [other, relation] : relations) labelled |= other == labelIface;
    QVERIFY(labelled);
  }

  // After "Beregn" the table gives, through its accessible interface, the fixed column as its
  // first column (a screen reader reads a row's header only on request, a row's cells always),
  // headed by the fixed corner, the column headers, and every cell's text, as the grid holds them.
  void predictionTableReadAloud_data() {
    QTest::addColumn<bool>("updatesActive");
    QTest::addColumn<int>("row");
    for (const bool active : {false, true}) {
      const char* mode = active ? "updates active" : "no bridge";
      QTest::addRow("%s, 100 m", mode) << active << 1;
      QTest::addRow("%s, 10000 m", mode) << active << 33;
      QTest::addRow("%s, marathon", mode) << active << 64;
    }
  }
  void predictionTableReadAloud() {
    QFETCH(bool, updatesActive);
    QFETCH(int, row);
    QAccessible::setActive(updatesActive);
    ShownWindow shown(Program::Kronvala);
    QVERIFY(shown.ready());
    auto* grid = NamedPart<controls::StringGrid>(*shown.window, "predictionTable");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table != nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    // Cells asked for before the calculation are kept; they must give the new texts.
    QVERIFY(cells->cellAt(row - 1, 0) != nullptr);

    QTest::mouseClick(NamedPart<QPushButton>(*shown.window, "calculateButton"), Qt::LeftButton);
    QVERIFY(!grid->cell(1, row).isEmpty());

    QCOMPARE(cells->rowCount(), 64);
    QCOMPARE(cells->columnCount(), 5);
    for (int col = 0; col <= 4; ++col) {
      QAccessibleInterface* cell = cells->cellAt(row - 1, col);
      QVERIFY(cell != nullptr);
      QCOMPARE(cell->role(), QAccessible::Cell);
      QCOMPARE(cell->text(QAccessible::Name), grid->cell(col, row));
      QCOMPARE(table->child(table->indexOfChild(cell)), cell);
      const auto columnHeaders = cell->tableCellInterface()->columnHeaderCells();
      QCOMPARE(columnHeaders.size(), 1);
      QCOMPARE(columnHeaders.first()->role(), QAccessible::ColumnHeader);
      QCOMPARE(columnHeaders.first()->text(QAccessible::Name), grid->cell(col, 0));
      QVERIFY(cell->tableCellInterface()->rowHeaderCells().isEmpty());
    }
    QCOMPARE(cells->columnDescription(0), QStringLiteral("Dist. (m)"));
    QCOMPARE(cells->columnDescription(4), QStringLiteral("Tid i sek."));
    if (row == 33) {
      QCOMPARE(cells->cellAt(32, 0)->text(QAccessible::Name), QStringLiteral("10000"));
      QCOMPARE(cells->cellAt(32, 1)->text(QAccessible::Name), QStringLiteral("00:39:47"));
    }
    QAccessible::setActive(false);
  }
};

int main(int argc, char** argv) {
  shell::Application application(argc, argv, QString::fromUtf8("Løbetider"));
  TestAccessibility test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
