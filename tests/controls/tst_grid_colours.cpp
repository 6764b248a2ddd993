// SPDX-License-Identifier: MIT
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <QtTest>

#include "shared/controls/string_grid.h"

using controls::StringGrid;

// The colours the grid draws: its cells and headers in the colour group the grid is drawn in
// (dimmed with its window, greyed when disabled), as every other text of the window is, and each
// fixed cell raised, light above and left, dark below and right.

namespace {

constexpr QPalette::ColorRole kGridRoles[] = {
    QPalette::Base,      QPalette::Text,     QPalette::Button,          QPalette::ButtonText,
    QPalette::Light,     QPalette::Dark,     QPalette::Shadow,          QPalette::Highlight,
    QPalette::Mid,       QPalette::Midlight, QPalette::HighlightedText, QPalette::Window,
    QPalette::WindowText};

// A colour of its own for every role in every group.
QColor Distinct(QPalette::ColorGroup group, int role) {
  return QColor(40 + 15 * role, 60 + 70 * int(group), 200 - 12 * role);
}

QPalette DistinctColours() {
  QPalette colours;
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    for (const QPalette::ColorRole role : kGridRoles) {
      colours.setColor(group, role, Distinct(group, role));
    }
  }
  return colours;
}

// Without smoothing, so that each pixel of a text is the text's colour.
QFont SharpFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// A small grid with texts in its fixed row and column and in its body, no scroll bars.
void Fill(StringGrid& grid) {
  grid.setFont(SharpFont());
  grid.setPalette(DistinctColours());
  grid.setDefaultColumnWidth(50);
  grid.setDefaultRowHeight(16);
  grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid.resize(3 * 51 + 10, 3 * 17 + 10);
  for (int col = 0; col < grid.columnCount(); ++col) {
    for (int row = 0; row < grid.rowCount(); ++row) {
      grid.setCell(col, row, QStringLiteral("%1%2").arg(col).arg(row));
    }
  }
}

QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The colours drawn inside the grid's cells, fixed and body ones (the frame around them is the
// style's).
QSet<QRgb> CellColours(StringGrid& grid) {
  const QImage drawn = Grab(grid);
  QSet<QRgb> seen;
  for (int col = 0; col < grid.columnCount(); ++col) {
    for (int row = 0; row < grid.rowCount(); ++row) {
      const QRect cell = grid.cellRect(col, row) & drawn.rect();
      for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) seen.insert(drawn.pixel(x, y));
      }
    }
  }
  return seen;
}

QSet<QRgb> ColoursOf(QPalette::ColorGroup group, std::initializer_list<QPalette::ColorRole> roles) {
  QSet<QRgb> colours;
  for (const QPalette::ColorRole role : roles) colours.insert(Distinct(group, role).rgb());
  return colours;
}

QString Names(const QSet<QRgb>& colours) {
  QStringList names;
  for (const QRgb colour : colours) names << QColor(colour).name();
  names.sort();
  return names.join(u' ');
}

}  // namespace

class TestGridColours : public QObject {
  Q_OBJECT

 private slots:
  void cellsTakeTheGridsColourGroup_data();
  void cellsTakeTheGridsColourGroup();
  void fixedCellIsRaised();
};

void TestGridColours::cellsTakeTheGridsColourGroup_data() {
  QTest::addColumn<QPalette::ColorGroup>("group");
  QTest::newRow("window active") << QPalette::Active;
  QTest::newRow("window behind another") << QPalette::Inactive;
  QTest::newRow("disabled") << QPalette::Disabled;
}

// Body cells: the field's background and text; fixed cells: the button face and its text and the
// raised edge's light and dark; all of the one group (a selection's too), none of another.
void TestGridColours::cellsTakeTheGridsColourGroup() {
  QFETCH(QPalette::ColorGroup, group);
  QWidget window;
  auto* grid = new StringGrid(3, 3, &window);
  Fill(*grid);
  window.resize(grid->size());
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QWidget other;
  if (group == QPalette::Inactive) {
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
  }
  grid->setEnabled(group != QPalette::Disabled);

  const QSet<QRgb> drawn = CellColours(*grid);
  QSet<QRgb> groupColours;
  for (const QPalette::ColorRole role : kGridRoles)
    groupColours.insert(Distinct(group, role).rgb());
  const QSet<QRgb> needed =
      ColoursOf(group, {QPalette::Base, QPalette::Text, QPalette::Button, QPalette::ButtonText,
                        QPalette::Light, QPalette::Dark});
  const QString report = QStringLiteral("drawn: %1\nneeded: %2").arg(Names(drawn), Names(needed));
  QVERIFY2(groupColours.contains(drawn), qPrintable(report));
  QVERIFY2(drawn.contains(needed), qPrintable(report));
}

// Inside a fixed cell's area: its top and left lines in the light colour, its bottom and right
// lines in the dark one (the corners where they meet go to the dark lines, which come last).
void TestGridColours::fixedCellIsRaised() {
  StringGrid grid(3, 3);
  Fill(grid);
  // Without texts, which may touch the edge lines of a small cell.
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) grid.setCell(col, row, QString());
  }
  // The same colours in every group, whichever the grid is drawn in.
  QPalette colours;
  for (const QPalette::ColorRole role : kGridRoles)
    colours.setColor(role, Distinct(QPalette::Active, role));
  grid.setPalette(colours);
  const QImage drawn = Grab(grid);
  const QColor light = Distinct(QPalette::Active, QPalette::Light);
  const QColor dark = Distinct(QPalette::Active, QPalette::Dark);
  const QColor face = Distinct(QPalette::Active, QPalette::Button);
  for (const QPoint& fixed : {QPoint(1, 0), QPoint(0, 1), QPoint(0, 0)}) {
    const QRect cell = grid.cellRect(fixed.x(), fixed.y());
    const QString where = QStringLiteral("cell %1,%2 ").arg(fixed.x()).arg(fixed.y());
    for (int x = cell.left(); x < cell.right(); ++x) {
      QVERIFY2(drawn.pixelColor(x, cell.top()) == light, qPrintable(where + "top edge"));
      QVERIFY2(drawn.pixelColor(x + 1, cell.bottom()) == dark, qPrintable(where + "bottom edge"));
    }
    for (int y = cell.top(); y < cell.bottom(); ++y) {
      QVERIFY2(drawn.pixelColor(cell.left(), y) == light, qPrintable(where + "left edge"));
      QVERIFY2(drawn.pixelColor(cell.right(), y + 1) == dark, qPrintable(where + "right edge"));
    }
    QCOMPARE(drawn.pixelColor(cell.center()), face);
  }
}

QTEST_MAIN(TestGridColours)
#include "tst_grid_colours.moc"
