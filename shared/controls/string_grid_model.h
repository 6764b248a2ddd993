// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QVector>

namespace controls {

// A string grid counts its columns and rows from the fixed row 0 and column 0; the item view
// counts its body (columns and rows from the grid's 1) and its header sections from 0. The two
// conversions between a grid column or row and the view's body or section number:
constexpr int BodyPosition(int gridPosition) {
  return gridPosition - 1;
}
constexpr int GridPosition(int bodyPosition) {
  return bodyPosition + 1;
}

// The cells of a string grid, by column and row, fixed row 0 and column 0 included. The item
// view sees the body (columns and rows from 1); row 0 is the horizontal header's data and
// column 0 the vertical header's.
class StringGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  StringGridModel(int columns, int rows, QObject* parent = nullptr);

  int gridColumns() const { return columns_; }
  int gridRows() const { return rows_; }
  bool contains(int col, int row) const;
  QString cell(int col, int row) const;
  void setCell(int col, int row, const QString& text);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  int columns_;
  int rows_;
  QVector<QString> cells_;  // row by row
};

}  // namespace controls
