// SPDX-License-Identifier: MIT
#pragma once

#include <QBrush>
#include <QFont>
#include <QString>
#include <QTableView>
#include <functional>

#include "shared/controls/grid_draw_state.h"

class QPainter;

namespace controls {

class StringGridModel;

// How one cell is drawn: the font of its text and the brush of its background.
struct CellStyle {
  QFont font;
  QBrush background;
};

// Given a cell (column, row), how it is being drawn and the style the grid would give it, returns
// the style to draw it with.
using CellStyleHook =
    std::function<CellStyle(int col, int row, GridDrawState state, const CellStyle& standard)>;

// A grid of text cells addressed by column and row, with row 0 and column 0 fixed and drawn
// like headers. Cells are not editable; the user selects a range of them. For every cell it
// paints, the grid asks its cell style hook (if one is set) for that cell's font and background,
// fills the background and draws the text 2 px in from
// the cell's left and top edges; a text too wide for its cell is drawn cut with an elision mark
// ("2410832.2…"), so that no cut number reads as another, whole one. Enter is left to the window.
// It scrolls by whole rows and columns, so no body row lies half under the fixed row, and a body
// cell whose text is cut shows the whole text as its tooltip. Ctrl+C copies the selected cells to
// the clipboard as tab-separated text, the fixed row and column with them when the whole table is
// selected (Ctrl+A); the context menu offers "Kopiér" and "Kopiér hele tabellen".
class StringGrid : public QTableView {
  Q_OBJECT

 public:
  StringGrid(int columns, int rows, QWidget* parent = nullptr);

  int columnCount() const;
  int rowCount() const;
  QString cell(int col, int row) const;
  // The cell's text as the grid draws it: whole when it fits, else cut with the elision mark.
  QString cellTextAsDrawn(int col, int row) const;
  void setCell(int col, int row, const QString& text);

  // Sizes of every cell, without the 1 px grid line that follows each column and row.
  void setDefaultColumnWidth(int width);
  int defaultColumnWidth() const { return columnWidth_; }
  void setDefaultRowHeight(int height);
  int defaultRowHeight() const { return rowHeight_; }

  // The cell's area in the grid's coordinates, without its grid lines; where the cell is
  // scrolled out of sight the area lies outside the grid.
  QRect cellRect(int col, int row) const;

  // Draws one cell the way described above; the grid's item delegate, headers and corner call it.
  void paintCell(QPainter* painter, const QRect& area, int col, int row, GridDrawState state);

  void setCellStyleHook(CellStyleHook hook);

  // The selected cells as tab-separated text (the whole grid when every body cell is selected);
  // empty without a selection.
  QString selectedText() const;
  void copySelection() const;
  void copyWholeTable() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;

 private:
  // The style of one cell: the standard one, as the hook changes it.
  CellStyle cellStyle(int col, int row, GridDrawState state, const QBrush& background) const;
  QString drawnText(int col, int row, const QFont& font) const;
  bool showClippedText(const QPoint& at, const QPoint& globalAt);
  void alignWholeSectionsAtTheEnd();

  StringGridModel* cells_;
  QWidget* corner_;
  CellStyleHook styleHook_;
  int columnWidth_ = 0;
  int rowHeight_ = 0;
};

}  // namespace controls
