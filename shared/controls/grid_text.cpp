// SPDX-License-Identifier: MIT
#include "shared/controls/grid_text.h"

#include "shared/controls/string_grid.h"

namespace controls {

QString TabSeparatedCells(const StringGrid& grid, int firstCol, int lastCol, int firstRow,
                          int lastRow) {
  QString text;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int col = firstCol; col <= lastCol; ++col) {
      if (col > firstCol) text += u'\t';
      text += grid.cell(col, row);
    }
    text += u'\n';
  }
  return text;
}

}  // namespace controls
