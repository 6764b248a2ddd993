// SPDX-License-Identifier: MIT
#include <QBrush>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include "shared/controls/string_grid.h"
#include "shared/controls/window_look.h"
#include "tests/controls/key_recorder.h"

using controls::GridDrawState;
using controls::StringGrid;

namespace {

// The predictor's grid: 5 columns, 65 rows, cells of 62 x 16.
StringGrid* MakeGrid(QWidget* parent = nullptr) {
  // Five columns of 62 with a line after each take 5 x 63 = 315 pixels, which leaves 22 of the 337
  // for the frame and scroll bar. The 65 rows need 65 x 17 = 1105 pixels, far more than 217, so
  // the grid always has something to scroll.
  auto* grid = new StringGrid(5, 65, parent);
  grid->setFont(controls::SuiteFont());
  grid->setDefaultColumnWidth(62);
  grid->setDefaultRowHeight(16);
  grid->resize(337, 217);
  return grid;
}

// Pixels of a cell clearly darker than the background: the ink of its text.
int InkIn(const QImage& image, const QRect& cell) {
  int ink = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    // right() and bottom() of a QRect are the last pixels inside it, hence the <= in both loops.
    for (int x = cell.left(); x <= cell.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) ++ink;
    }
  }
  return ink;
}

QImage Grab(QWidget* widget) {
  // Grabbing renders a widget that was never shown, so tests that only look at pixels need no
  // show(). The fixed format lets whole grabs be compared.
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How a cell is drawn unlike a plain one of the same size and text: along each of its four edges
// (the pixels that differ there), and inside them.
struct Difference {
  int top = 0, bottom = 0, left = 0, right = 0, inside = 0;
};

Difference DifferenceFrom(const QImage& image, const QRect& cell, const QRect& plain) {
  Difference difference;
  for (int y = 0; y < cell.height(); ++y) {
    for (int x = 0; x < cell.width(); ++x) {
      if (image.pixel(cell.left() + x, cell.top() + y) ==
          image.pixel(plain.left() + x, plain.top() + y)) {
        continue;
      }
      const bool edge = y == 0 || y == cell.height() - 1 || x == 0 || x == cell.width() - 1;
      if (!edge) ++difference.inside;
      if (y == 0) ++difference.top;
      if (y == cell.height() - 1) ++difference.bottom;
      if (x == 0) ++difference.left;
      if (x == cell.width() - 1) ++difference.right;
    }
  }
  return difference;
}

}  // namespace

class TestStringGrid : public QObject {
  Q_OBJECT

 private slots:
  void cellsByColumnAndRow() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    QCOMPARE(grid->columnCount(), 5);
    QCOMPARE(grid->rowCount(), 65);
    // A cell nobody has written reads as an empty string, just like one outside the grid.
    QCOMPARE(grid->cell(4, 64), QString());
    grid->setCell(0, 0, "Dist. (m)");
    grid->setCell(4, 0, "Tid i sek.");
    grid->setCell(0, 33, "10000");
    grid->setCell(1, 33, "00:39:47");
    grid->setCell(4, 64, "last");
    QCOMPARE(grid->cell(0, 0), QString("Dist. (m)"));
    QCOMPARE(grid->cell(4, 0), QString("Tid i sek."));
    QCOMPARE(grid->cell(0, 33), QString("10000"));
    QCOMPARE(grid->cell(1, 33), QString("00:39:47"));
    // Column and row swapped: a grid that mixed up its arguments would return the 00:39:47 written
    // to column 1, row 33.
    QCOMPARE(grid->cell(33, 1), QString());
    QCOMPARE(grid->cell(4, 64), QString("last"));
    // Outside the grid nothing is stored.
    grid->setCell(5, 0, "x");
    grid->setCell(0, 65, "x");
    grid->setCell(-1, 0, "x");
    QCOMPARE(grid->cell(5, 0), QString());
    QCOMPARE(grid->cell(0, 65), QString());
  }

  void cellsAreSizedWithOneLineBetween() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    // One cell each from the fixed corner, the fixed row, the fixed column and the body.
    for (const QPoint& cell : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(2, 3)}) {
      QCOMPARE(grid->cellRect(cell.x(), cell.y()).size(), QSize(62, 16));
    }
    // Width 62 plus one line makes a step of 63, height 16 plus one line a step of 17. The steps
    // are measured in the body as well as from the fixed corner, so both parts must keep the same
    // spacing.
    QCOMPARE(grid->cellRect(1, 0).left() - grid->cellRect(0, 0).left(), 63);
    QCOMPARE(grid->cellRect(2, 3).left() - grid->cellRect(1, 3).left(), 63);
    QCOMPARE(grid->cellRect(0, 1).top() - grid->cellRect(0, 0).top(), 17);
    QCOMPARE(grid->cellRect(2, 4).top() - grid->cellRect(2, 3).top(), 17);
    // All five columns fit beside the vertical scroll bar.
    QVERIFY(grid->cellRect(4, 1).right() < grid->viewport()->geometry().right());
  }

  void eachPaintedCellRaisesTheHook() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    QMap<QPair<int, int>, GridDrawState> painted;
    grid->setCellStyleHook(
        [&painted](int col, int row, GridDrawState state, const controls::CellStyle& standard) {
          // Returning the standard style unchanged makes this hook a pure observer. A cell painted
          // twice keeps its latest state.
          painted[{col, row}] = state;
          return standard;
        });
    Grab(grid.get());
    QCOMPARE(painted.value({0, 0}), GridDrawState::Fixed);
    QCOMPARE(painted.value({3, 0}), GridDrawState::Fixed);
    QCOMPARE(painted.value({0, 5}), GridDrawState::Fixed);
    // A fresh grid has its first body cell selected.
    QCOMPARE(painted.value({1, 1}), GridDrawState::Selected);
    // value() returns a default-made state for a missing key, so contains() has to prove first
    // that the cell was painted at all.
    QVERIFY(painted.contains({4, 5}));
    QCOMPARE(painted.value({4, 5}), GridDrawState::None);
    QVERIFY(!painted.contains({1, 64}));  // scrolled out of sight
  }

  // The hook only ever sets bold, so a plain cell stays plain only if the grid resets the font
  // before each cell.
  void hookFontAppliesToThatCellOnly() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    grid->setCellStyleHook([](int col, int, GridDrawState, const controls::CellStyle& standard) {
      // The standard style is const, so the hook changes a copy: bold on for columns 0 and 1, off
      // for 2 to 4.
      controls::CellStyle style = standard;
      style.font.setBold(col < 2);
      return style;
    });
    for (int col = 0; col < 5; ++col) {
      grid->setCell(col, 0, "Tid");
      grid->setCell(col, 3, "00:39:47");
    }
    const QImage image = Grab(grid.get());
    // Row 0 is fixed and row 3 is body. Within a row all five columns hold the same text, so a
    // difference in ink can come only from the weight of the font.
    for (const int row : {0, 3}) {
      const int plain = InkIn(image, grid->cellRect(2, row));
      // With blank cells the equalities for columns 3 and 4 would hold as 0 == 0.
      QVERIFY(plain > 0);
      QVERIFY2(InkIn(image, grid->cellRect(0, row)) > plain, "column 0 not bold");
      QVERIFY2(InkIn(image, grid->cellRect(1, row)) > plain, "column 1 not bold");
      QCOMPARE(InkIn(image, grid->cellRect(3, row)), plain);
      QCOMPARE(InkIn(image, grid->cellRect(4, row)), plain);
    }
  }

  void hookBrushFillsThatCell() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    grid->setCellStyleHook(
        [](int col, int row, GridDrawState, const controls::CellStyle& standard) {
          controls::CellStyle style = standard;
          if (col == 3 && row == 2) style.background = QBrush(Qt::red);
          return style;
        });
    const QImage image = Grab(grid.get());
    const QRect red = grid->cellRect(3, 2);
    QCOMPARE(QColor(image.pixel(red.center())), QColor(Qt::red));
    // The last pixel inside the cell, so the fill has to reach the edge and not just the middle.
    QCOMPARE(QColor(image.pixel(red.bottomRight())), QColor(Qt::red));
    QVERIFY(QColor(image.pixel(grid->cellRect(3, 3).center())) != QColor(Qt::red));
    QVERIFY(QColor(image.pixel(grid->cellRect(2, 2).center())) != QColor(Qt::red));
  }

  void textStartsTwoPixelsInAndIsClipped() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    grid->setCell(2, 2, "WWWWWWWWWWWWWWWWWWWW");
    const QImage image = Grab(grid.get());
    const QRect cell = grid->cellRect(2, 2);
    // The two leftmost columns and the two topmost rows of pixels must stay free of ink. The check
    // on the whole cell then shows that the text was drawn at all.
    QCOMPARE(InkIn(image, QRect(cell.left(), cell.top(), 2, cell.height())), 0);
    QCOMPARE(InkIn(image, QRect(cell.left(), cell.top(), cell.width(), 2)), 0);
    QVERIFY(InkIn(image, cell) > 0);
    // Twenty wide letters need far more than 62 pixels, and the empty neighbour would show any
    // that ran over.
    QCOMPARE(InkIn(image, grid->cellRect(3, 2)), 0);
  }

  void writesRepaintWhatChanged() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    // This grab paints the cells empty, so a cell that went on showing its old picture would have
    // no more ink in the second grab.
    const QImage before = Grab(grid.get());
    grid->setCell(0, 0, "Dist. (m)");
    grid->setCell(2, 0, "min/km");
    grid->setCell(0, 4, "400");
    grid->setCell(3, 4, "2,45");
    const QImage after = Grab(grid.get());
    for (const QPoint& cell : {QPoint(0, 0), QPoint(2, 0), QPoint(0, 4), QPoint(3, 4)}) {
      const QRect area = grid->cellRect(cell.x(), cell.y());
      QVERIFY(InkIn(after, area) > InkIn(before, area));
    }
  }

  // The focused cell shows a frame along its edges, empty or not, and nothing else: a keyboard
  // user sees where the focus is before any cell holds a text. The frame follows the arrow keys.
  void focusedCellShowsAFrame_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty cells") << "";
    QTest::newRow("cells with a text") << "00:39:47";
  }
  void focusedCellShowsAFrame() {
    QFETCH(QString, text);
    QWidget window;
    auto* before = new QLineEdit(&window);
    StringGrid* grid = MakeGrid(&window);
    grid->move(0, 30);
    window.resize(340, 250);
    for (int col = 1; col < grid->columnCount(); ++col) grid->setCell(col, 1, text);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(grid->hasFocus());
    const auto area = [grid](int col) { return grid->cellRect(col, 1).translated(grid->pos()); };
    for (const int focused : {1, 2}) {
      const QImage image = Grab(&window);
      const int plain = focused == 1 ? 3 : 1;
      const Difference frame = DifferenceFrom(image, area(focused), area(plain));
      const QByteArray report =
          QString::asprintf("cell %d differs on top %d, bottom %d, left %d, right %d, inside %d",
                            focused, frame.top, frame.bottom, frame.left, frame.right, frame.inside)
              .toUtf8();
      const QSize size = area(focused).size();
      // A frame one sees: a good part of each edge drawn, however it is dashed.
      QVERIFY2(frame.top >= size.width() / 4 && frame.bottom >= size.width() / 4 &&
                   frame.left >= size.height() / 4 && frame.right >= size.height() / 4,
               report.constData());
      QVERIFY2(frame.inside == 0, report.constData());
      QTest::keyClick(grid, Qt::Key_Right);
    }
  }

  void enterPassesUpTabLeaves() {
    KeyRecorder window;
    StringGrid* grid = MakeGrid(&window);
    auto* next = new StringGrid(2, 2, &window);
    next->move(0, 230);
    window.resize(340, 280);
    window.show();
    window.activateWindow();
    // hasFocus() is true only in the active window, so the check after Tab depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Enter);
    // Qt hands a key event that a widget ignores to its parent, which is how both keys reach the
    // window, in the order they were pressed.
    QCOMPARE(window.keys, (QList<int>{Qt::Key_Return, Qt::Key_Enter}));
    // Qt's table views by default use Tab to step from cell to cell; here it has to leave for the
    // sibling grid.
    QTest::keyClick(grid, Qt::Key_Tab);
    QVERIFY(next->hasFocus());
  }

  void selectsARangeNotFixedCells() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    // cellRect counts from the corner of the grid, while mouse positions count from the viewport,
    // so the viewport's offset is taken off.
    const QPoint from = grid->cellRect(1, 2).center() - grid->viewport()->pos();
    const QPoint to = grid->cellRect(3, 4).center() - grid->viewport()->pos();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier, to);
    // Columns 1 to 3 by rows 2 to 4 give 3 x 3 = 9 cells.
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 9);
    // A click on the fixed column selects nothing there.
    QWidget* fixedColumn = grid->verticalHeader()->viewport();
    // A click on a row header normally selects the whole row, which would leave the 4 body cells
    // of that row selected instead of these 9.
    QTest::mouseClick(fixedColumn, Qt::LeftButton, Qt::NoModifier, QPoint(10, 40));
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 9);
  }

  // However the grid is scrolled to its end, the top body row lies wholly below the fixed row and
  // the last row is wholly in view.
  void scrollsByWholeRows_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("wheel") << "wheel";
    QTest::newRow("Ctrl+End") << "Ctrl+End";
    QTest::newRow("scroll bar") << "scroll bar";
    QTest::newRow("arrow keys") << "arrow keys";
  }
  void scrollsByWholeRows() {
    QFETCH(QString, route);
    std::unique_ptr<StringGrid> grid(MakeGrid());
    for (int row = 1; row < grid->rowCount(); ++row) grid->setCell(0, row, QString::number(row));
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    grid->setFocus();
    QScrollBar* bar = grid->verticalScrollBar();
    if (route == "wheel") {
      // An angle delta of -120 is one notch downwards. At three lines a notch, 40 notches ask for
      // 120 rows, well past the 64 in the body.
      for (int i = 0; i < 40; ++i) {
        QWheelEvent wheel(QPointF(100, 100), grid->viewport()->mapToGlobal(QPointF(100, 100)),
                          QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
      }
    } else if (route == "Ctrl+End") {
      QTest::keyClick(grid.get(), Qt::Key_End, Qt::ControlModifier);
    } else if (route == "scroll bar") {
      bar->setValue(bar->maximum());
    } else {
      // Route names not matched above land here. Seventy presses exceed the 63 steps from the
      // first body row to the last, and the surplus must not move the view away from its end.
      for (int i = 0; i < 70; ++i) QTest::keyClick(grid.get(), Qt::Key_Down);
    }
    QCOMPARE(bar->value(), bar->maximum());
    const int topRow = grid->rowAt(0);
    // visualRect is relative to the viewport, so a negative top would mean that the row is partly
    // hidden.
    QVERIFY(grid->visualRect(grid->model()->index(topRow, 0)).top() >= 0);
    // The model counts body rows from 0, without the fixed row: the grid's row 64 is model row 65
    // - 2 = 63.
    const int lastRow = grid->rowCount() - 2;
    QVERIFY(grid->visualRect(grid->model()->index(lastRow, 0)).bottom() <
            grid->viewport()->height());
    // A step back up shows one more whole row at the top.
    bar->setValue(bar->maximum() - 1);
    QCOMPARE(grid->rowAt(0), topRow - 1);
    QCOMPARE(grid->visualRect(grid->model()->index(topRow - 1, 0)).top(), 0);
  }

  // A cell whose text the column cuts off shows the whole text as its tooltip; others show none.
  void clippedTextInATooltip() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    grid->setCell(1, 1, "3349092:20:00");
    grid->setCell(2, 1, "00:39:47");
    grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
    // Short texts first: a hidden tooltip fades out only after a while.
    const auto tooltipAt = [&grid](int col, int row) {
      const QPoint at = grid->cellRect(col, row).center() - grid->viewport()->pos();
      // Sending the event directly avoids waiting for the hover delay.
      QHelpEvent help(QEvent::ToolTip, at, grid->viewport()->mapToGlobal(at));
      QApplication::sendEvent(grid->viewport(), &help);
      return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    // A text that fits and an empty cell, neither of which may raise a tooltip.
    QCOMPARE(tooltipAt(2, 1), QString());
    QCOMPARE(tooltipAt(3, 1), QString());
    QCOMPARE(tooltipAt(1, 1), QString("3349092:20:00"));
  }

  // A text the column cuts off is drawn with an elision mark where it is cut, and exactly as a
  // cell holding that drawn text; texts that fit are drawn whole. The cell keeps its whole text.
  void cutTextsAreDrawnWithAMark() {
    std::unique_ptr<StringGrid> grid(MakeGrid());
    std::unique_ptr<StringGrid> drawnAsIs(MakeGrid());
    const QString mark(QChar(u'\u2026'));
    // Body cells, one of them in the last column, plus one cell in the fixed column and one in the
    // fixed row.
    const QList<QPoint> cells = {QPoint(1, 1), QPoint(4, 1), QPoint(2, 2), QPoint(0, 3),
                                 QPoint(3, 0)};
    const QStringList texts = {"2410832.20.00", "2,17647058823529E400", "00:39:47", "123456789012",
                               "Tid i sekunder"};
    for (int i = 0; i < cells.size(); ++i) grid->setCell(cells[i].x(), cells[i].y(), texts[i]);
    for (int i = 0; i < cells.size(); ++i) {
      const QString drawn = grid->cellTextAsDrawn(cells[i].x(), cells[i].y());
      QCOMPARE(grid->cell(cells[i].x(), cells[i].y()), texts[i]);
      // Of the five texts only 00:39:47 fits its column; the other four must come back changed.
      QCOMPARE(drawn == texts[i], texts[i] == "00:39:47");
      if (drawn != texts[i]) QVERIFY2(drawn.count(mark) == 1, qPrintable(drawn));
      drawnAsIs->setCell(cells[i].x(), cells[i].y(), drawn);
    }
    // The exponent survives the cut, since 2,17 without its E400 would read as a number near 2.
    QVERIFY(grid->cellTextAsDrawn(4, 1).endsWith(mark + "E400"));
    // The digits before the first dot stay whole, so the cut falls after them.
    QVERIFY(grid->cellTextAsDrawn(1, 1).startsWith("2410832"));
    // The second grid holds the shortened texts as its own. The pictures match only if those texts
    // fit as they stand and are not cut again.
    QCOMPARE(Grab(grid.get()), Grab(drawnAsIs.get()));
  }

  // Copying gives the cells' own texts, tab-separated and a line per row: the selected block, or
  // the whole grid with its fixed row and column once every body cell is selected.
  void copiesTheSelectionAsTabSeparatedText_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // Without keys, the copy takes the one cell a fresh grid has selected, column 1, row 1.
    QTest::newRow("one cell") << ""
                              << "1,1\n";
    QTest::newRow("a block") << "Shift+Right Shift+Down"
                             << "1,1\t2,1\n1,2\t2,2\n";
    // Once all 3 x 3 body cells are selected, the copy grows to the full 4 x 4 table.
    QTest::newRow("Ctrl+A: the whole table")
        << "Ctrl+A"
        << "h0\th1\th2\th3\n0,1\t1,1\t2,1\t3,1\n0,2\t1,2\t2,2\t3,2\n0,3\t1,3\t2,3\t3,3\n";
  }
  void copiesTheSelectionAsTabSeparatedText() {
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    StringGrid grid(4, 4);
    for (int col = 0; col < 4; ++col) {
      grid.setCell(col, 0, QString("h%1").arg(col));
      for (int row = 1; row < 4; ++row) grid.setCell(col, row, QString("%1,%2").arg(col).arg(row));
    }
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setFocus();
    // A known text beforehand, so a copy that did nothing shows up as "before" and not as a
    // leftover from an earlier row.
    QGuiApplication::clipboard()->setText("before");
    // SkipEmptyParts makes an empty key list run the loop zero times; without it an empty sequence
    // would be indexed.
    for (const QString& key : keys.split(' ', Qt::SkipEmptyParts)) {
      const QKeySequence sequence(key);
      QTest::keyClick(&grid, Qt::Key(sequence[0].key()), sequence[0].keyboardModifiers());
    }
    QTest::keyClick(&grid, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    // Copying takes nothing away.
    QCOMPARE(grid.cell(1, 1), QString("1,1"));
  }

  // On a real X display another program (here xclip, standing in for a spreadsheet) reads what
  // the grid copied. Run alone on Xvfb (see CMakeLists.txt).
  void otherProgramsReadTheCopy() {
    if (QGuiApplication::platformName() != "xcb") QSKIP("needs a real X display");
    StringGrid grid(3, 2);
    for (int col = 0; col < 3; ++col) {
      grid.setCell(col, 0, QString("h%1").arg(col));
      // The letter outside ASCII also puts the encoding to the test on its way to the other
      // program.
      grid.setCell(col, 1, QString::fromUtf8("%1,5 ø").arg(col));
    }
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.copyWholeTable();
    QProcess reader;
    reader.start("xclip", {"-selection", "clipboard", "-o"});
    // The copy is served from this process's event loop while the reader waits.
    QTRY_COMPARE_WITH_TIMEOUT(reader.state(), QProcess::NotRunning, 10000);
    QCOMPARE(reader.exitCode(), 0);
    // A reader that could not be started counts as not running too, so it is this output that
    // proves the copy was read.
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()),
             QString::fromUtf8("h0\th1\th2\n0,5 ø\t1,5 ø\t2,5 ø\n"));
  }

  // The context menu copies the selection or the whole table.
  void contextMenuCopies_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Kopiér") << QString::fromUtf8("Kopiér") << "1,1\n";
    QTest::newRow("Kopiér hele tabellen")
        << QString::fromUtf8("Kopiér hele tabellen") << "h0\th1\th2\n0,1\t1,1\t2,1\n";
  }
  void contextMenuCopies() {
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    StringGrid grid(3, 2);
    for (int col = 0; col < 3; ++col) {
      grid.setCell(col, 0, QString("h%1").arg(col));
      grid.setCell(col, 1, QString("%1,1").arg(col));
    }
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QGuiApplication::clipboard()->setText("before");
    QStringList offered;
    // Queued before the request is sent, because the entries are compared straight after sendEvent
    // returns. The timer has to fire while the menu is open, and closing the menu there lets that
    // call finish.
    QTimer::singleShot(0, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // With no menu open, offered stays empty and the comparison of the entries fails.
      if (menu == nullptr) return;
      for (QAction* action : menu->actions()) {
        offered << action->text();
        // The loop goes on after the trigger, so offered lists the entries that follow it as well.
        if (action->text() == entry) action->trigger();
      }
      menu->close();
    });
    // The request lands on the cell that is already selected, so copying the selection gives "1,1"
    // and a line end.
    const QPoint at = grid.cellRect(1, 1).center() - grid.viewport()->pos();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, grid.viewport()->mapToGlobal(at));
    QApplication::sendEvent(grid.viewport(), &request);
    QCOMPARE(offered,
             QStringList({QString::fromUtf8("Kopiér"), QString::fromUtf8("Kopiér hele tabellen")}));
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
  }
};

QTEST_MAIN(TestStringGrid)
#include "tst_string_grid.moc"
