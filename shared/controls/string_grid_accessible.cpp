// SPDX-License-Identifier: MIT
#include "shared/controls/string_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

#include "shared/controls/accessible_interface.h"
#include "shared/controls/string_grid.h"

// A screen reader reads a table row by row, and leaves a row's header out when it reads the
// whole row (Orca says it only on request): the fixed column, the distances in Kronvala, would
// never be heard with its row. So the grid shows the screen reader its fixed column as the
// table's first column, headed by the fixed corner cell, and its fixed row as the column
// headers; what is drawn does not change. A cell is addressed as Qt's own table interface does
// it, child (row + 1) * columns + column with the headers counted, so that the focus and
// selection events the view sends name the cells of this interface.

namespace controls {

namespace {

// One cell, at the grid's own column and row (0 is fixed).
class GridCellInterface : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  GridCellInterface(StringGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

  bool isValid() const override {
    return grid_ && col_ < grid_->columnCount() && row_ < grid_->rowCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return grid_->window()->windowHandle(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(grid_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? grid_->cell(col_, row_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    const QRect area = grid_->cellRect(col_, row_);
    return QRect(grid_->mapToGlobal(area.topLeft()), area.size());
  }
  QAccessible::Role role() const override {
    return row_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!grid_->rect().intersects(grid_->cellRect(col_, row_))) {
      state.invisible = true;
      state.offscreen = true;
    }
    if (row_ > 0 && col_ > 0) {
      state.selectable = true;
      state.selected = isSelected();
      state.focusable = true;
      state.focused = grid_->hasFocus() && grid_->currentIndex() == bodyIndex();
    }
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override {
    return row_ > 0 && col_ > 0 && grid_->selectionModel()->isSelected(bodyIndex());
  }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    if (row_ == 0) return {};
    return {table()->child(col_)};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_ == 0 ? 0 : row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  QModelIndex bodyIndex() const { return grid_->model()->index(row_ - 1, col_ - 1); }

  QPointer<StringGrid> grid_;
  int col_;
  int row_;
};

class GridInterface : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridInterface(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
  ~GridInterface() override { forgetCells(); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return grid()->rowCount() * grid()->columnCount(); }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    if (const auto known = cells_.constFind(index); known != cells_.constEnd()) {
      return QAccessible::accessibleInterface(*known);
    }
    const int columns = grid()->columnCount();
    auto* cell = new GridCellInterface(grid(), index % columns, index / columns);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Every cell handed out is in the cache.
    if (child == nullptr) return -1;
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    return cells_.key(id, -1);
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = grid()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = grid()->indexAt(at);
    if (!index.isValid()) return nullptr;
    return cellAt(index.row(), index.column() + 1);
  }

  // Rows are the body rows; column 0 is the fixed column.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return child((row + 1) * columnCount() + column);
  }
  int columnCount() const override { return grid()->columnCount(); }
  int rowCount() const override { return grid()->rowCount() - 1; }
  QString columnDescription(int column) const override { return grid()->cell(column, 0); }
  QString rowDescription(int) const override { return {}; }

  int selectedCellCount() const override {
    return int(grid()->selectionModel()->selectedIndexes().size());
  }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) {
      cells << cellAt(index.row(), index.column() + 1);
    }
    return cells;
  }
  int selectedColumnCount() const override { return int(selectedColumns().size()); }
  int selectedRowCount() const override { return int(selectedRows().size()); }
  QList<int> selectedColumns() const override {
    QList<int> columns;
    for (const QModelIndex& index : grid()->selectionModel()->selectedColumns()) {
      columns << index.column() + 1;
    }
    return columns;
  }
  QList<int> selectedRows() const override {
    QList<int> rows;
    for (const QModelIndex& index : grid()->selectionModel()->selectedRows()) rows << index.row();
    return rows;
  }
  bool isColumnSelected(int column) const override {
    return column > 0 && grid()->selectionModel()->isColumnSelected(column - 1);
  }
  bool isRowSelected(int row) const override {
    return grid()->selectionModel()->isRowSelected(row);
  }
  // The user selects a range by keys or the mouse; a screen reader's selection requests are not
  // taken.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }

  void modelChange(QAccessibleTableModelChangeEvent* event) override {
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) forgetCells();
  }

 private:
  StringGrid* grid() const { return static_cast<StringGrid*>(widget()); }
  void forgetCells() {
    for (const QAccessible::Id id : std::as_const(cells_))
      QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
  }

  mutable QHash<int, QAccessible::Id> cells_;
};

}  // namespace

void InstallStringGridInterface() {
  InstallAccessibleInterface<StringGrid, GridInterface>();
}

}  // namespace controls
