// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace controls {

class StringGrid;

// The texts of a block of a grid's cells, as a spreadsheet takes them from the clipboard: the
// cells of a row split by tabs, each row ended by a line break. The texts are the cells' own, so
// a spreadsheet in the same locale reads "159,2" as a number. Columns and rows are grid
// coordinates, fixed cells included, and both ranges are inclusive.
QString TabSeparatedCells(const StringGrid& grid, int firstCol, int lastCol, int firstRow,
                          int lastRow);

}  // namespace controls
