// SPDX-License-Identifier: MIT
#include "shared/controls/string_grid_parts.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "shared/controls/device_pixels.h"
#include "shared/controls/readable_colour.h"
#include "shared/controls/string_grid.h"
#include "shared/controls/string_grid_model.h"

namespace controls {

GridCellDelegate::GridCellDelegate(StringGrid* grid) : QAbstractItemDelegate(grid), grid_(grid) {}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  GridDrawState state = GridDrawState::None;
  if (option.state & QStyle::State_Selected) state |= GridDrawState::Selected;
  if (option.state & QStyle::State_HasFocus) state |= GridDrawState::Focused;
  // The option's area is the whole section: the grid draws no lines of its own.
  const QColor lines = QColor::fromRgba(
      static_cast<QRgb>(grid_->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, grid_)));
  PaintSection(grid_, painter, option.rect, GridPosition(index.column()), GridPosition(index.row()),
               state, lines);
}

QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
  return {grid_->defaultColumnWidth(), grid_->defaultRowHeight()};
}

GridFixedCells::GridFixedCells(Qt::Orientation orientation, StringGrid* grid)
    : QHeaderView(orientation, grid), grid_(grid) {
  setMinimumSectionSize(0);
  setSectionResizeMode(QHeaderView::Fixed);
  setSectionsClickable(false);
  setHighlightSections(false);
}

QSize GridFixedCells::sizeHint() const {
  return orientation() == Qt::Horizontal ? QSize(length(), minimumHeight())
                                         : QSize(minimumWidth(), length());
}

void GridFixedCells::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  // Beyond the last section lies the grid's empty background, as in the body.
  painter.fillRect(event->rect(), grid_->palette().brush(DrawnColourGroup(*grid_), QPalette::Base));
  const int extent = orientation() == Qt::Horizontal ? viewport()->width() : viewport()->height();
  for (int section = logicalIndexAt(0); section >= 0 && section < count(); ++section) {
    const int start = sectionViewportPosition(section);
    if (start >= extent) break;
    const QRect rect = orientation() == Qt::Horizontal
                           ? QRect(start, 0, sectionSize(section), viewport()->height())
                           : QRect(0, start, viewport()->width(), sectionSize(section));
    painter.save();
    paintSection(&painter, rect, section);
    painter.restore();
  }
}

void GridFixedCells::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const bool row0 = orientation() == Qt::Horizontal;
  const int col = row0 ? GridPosition(logicalIndex) : 0;
  const int row = row0 ? 0 : GridPosition(logicalIndex);
  PaintFixedSection(grid_, painter, rect, col, row);
}

void PaintSection(StringGrid* grid, QPainter* painter, const QRect& section, int col, int row,
                  GridDrawState state, const QColor& lines) {
  // The section holds the cell and the grid lines to its right and below it.
  grid->paintCell(painter, section.adjusted(0, 0, -1, -1), col, row, state);
  const QRect pixels = DevicePixels(*painter, section);
  FillDevicePixels(*painter, EdgeLine(*painter, pixels, Edge::Right), lines);
  FillDevicePixels(*painter, EdgeLine(*painter, pixels, Edge::Bottom), lines);
}

void PaintFixedSection(StringGrid* grid, QPainter* painter, const QRect& section, int col,
                       int row) {
  PaintSection(grid, painter, section, col, row, GridDrawState::Fixed,
               grid->palette().color(DrawnColourGroup(*grid), QPalette::Shadow));
}

}  // namespace controls
