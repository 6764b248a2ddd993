// SPDX-License-Identifier: MIT
#include "shared/controls/string_grid_model.h"

#include <algorithm>

namespace controls {

StringGridModel::StringGridModel(int columns, int rows, QObject* parent)
    : QAbstractTableModel(parent),
      columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      cells_(columns_ * rows_) {}

bool StringGridModel::contains(int col, int row) const {
  return col >= 0 && col < columns_ && row >= 0 && row < rows_;
}

QString StringGridModel::cell(int col, int row) const {
  return contains(col, row) ? cells_[row * columns_ + col] : QString();
}

void StringGridModel::setCell(int col, int row, const QString& text) {
  if (!contains(col, row)) return;
  QString& stored = cells_[row * columns_ + col];
  if (stored == text) return;
  stored = text;
  // One cell, one notice: the view repaints that cell only.
  if (row == 0 && col == 0) return;  // the corner is painted with its header
  if (row == 0) {
    emit headerDataChanged(Qt::Horizontal, BodyPosition(col), BodyPosition(col));
  } else if (col == 0) {
    emit headerDataChanged(Qt::Vertical, BodyPosition(row), BodyPosition(row));
  } else {
    const QModelIndex changed = index(BodyPosition(row), BodyPosition(col));
    emit dataChanged(changed, changed, {Qt::DisplayRole});
  }
}

int StringGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : BodyPosition(rows_);
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : BodyPosition(columns_);
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return cell(GridPosition(index.column()), GridPosition(index.row()));
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::DisplayRole) {
    return orientation == Qt::Horizontal ? cell(GridPosition(section), 0)
                                         : cell(0, GridPosition(section));
  }
  // Item views expose the corner as an empty pane, so the fixed column's own header (the corner
  // text) reaches screen readers as the description of each fixed-column cell.
  if (role == Qt::AccessibleDescriptionRole && orientation == Qt::Vertical) return cell(0, 0);
  return {};
}

}  // namespace controls
