// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemDelegate>
#include <QHeaderView>

#include "shared/controls/grid_draw_state.h"

namespace controls {

class StringGrid;

// Paints a cell with the grid lines, in the given colour, that close its section on the right and
// at the bottom.
void PaintSection(StringGrid* grid, QPainter* painter, const QRect& section, int col, int row,
                  GridDrawState state, const QColor& lines);
// Paints a fixed cell, its grid lines in the shadow colour.
void PaintFixedSection(StringGrid* grid, QPainter* painter, const QRect& section, int col, int row);

// Paints the grid's body cells through StringGrid::paintCell.
class GridCellDelegate : public QAbstractItemDelegate {
 public:
  explicit GridCellDelegate(StringGrid* grid);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  StringGrid* grid_;
};

// The fixed row (horizontal) or the fixed column (vertical) of a string grid: fixed-size
// sections painted through StringGrid::paintCell, not clickable, not resizable.
class GridFixedCells : public QHeaderView {
 public:
  GridFixedCells(Qt::Orientation orientation, StringGrid* grid);

  // The grid fixes the row's height and the column's width itself, so there is nothing to
  // measure: a header would size every section from its contents here.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  StringGrid* grid_;
};

}  // namespace controls
