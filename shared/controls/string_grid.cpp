// SPDX-License-Identifier: MIT
#include "shared/controls/string_grid.h"

#include <QAbstractButton>
#include <QBrush>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "shared/controls/device_pixels.h"
#include "shared/controls/elided_text.h"
#include "shared/controls/grid_text.h"
#include "shared/controls/readable_colour.h"
#include "shared/controls/string_grid_accessible.h"
#include "shared/controls/string_grid_model.h"
#include "shared/controls/string_grid_parts.h"

namespace controls {

namespace {

// Draws a text table over QTableView with row 0 and column 0 held fixed. The model keeps the text;
// body cells, both headers and the corner all end up in paintCell, which takes font and background
// from cellStyle and the possibly cut text from drawnText, the same pair the tooltip check uses.
// Public methods count from the fixed row and column while Qt's indexes and sections start one
// later, so BodyPosition and GridPosition convert between them. Cell sizes are stored without the
// grid line, so Qt's sections are one pixel larger.
constexpr int kGridLine = 1;
constexpr int kTextInset = 2;

// Light above and left, dark below and right: the raised face of a fixed cell.
void DrawRaisedEdge(QPainter* painter, const QRect& face, const QPalette& palette,
                    QPalette::ColorGroup group) {
  const QColor light = palette.color(group, QPalette::Light);
  FillDevicePixels(*painter, EdgeLine(*painter, face, Edge::Top), light);
  FillDevicePixels(*painter, EdgeLine(*painter, face, Edge::Left), light);
  const QColor dark = palette.color(group, QPalette::Dark);
  FillDevicePixels(*painter, EdgeLine(*painter, face, Edge::Bottom), dark);
  FillDevicePixels(*painter, EdgeLine(*painter, face, Edge::Right), dark);
}

void DrawFocusFrame(QPainter* painter, const QRect& area, const QColor& colour) {
  QPen pen(colour, 1, Qt::DotLine);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  // A 1 px outline covers one pixel more than its rectangle each way, so a 64 by 24 area needs a
  // 63 by 23 rectangle to stay inside the cell.
  painter->drawRect(area.adjusted(0, 0, -1, -1));
}

}  // namespace

StringGrid::StringGrid(int columns, int rows, QWidget* parent)
    : QTableView(parent), cells_(new StringGridModel(columns, rows, this)) {
  InstallStringGridInterface();
  setHorizontalHeader(new GridFixedCells(Qt::Horizontal, this));
  setVerticalHeader(new GridFixedCells(Qt::Vertical, this));
  setItemDelegate(new GridCellDelegate(this));
  setModel(cells_);

  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setTabKeyNavigation(false);  // Tab moves on to the next control
  // Each cell draws the grid lines after it (GridCellDelegate), on whole device pixels, where
  // the view's own lines would come out one or two device pixels wide at a fractional scale.
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  // Whole rows and columns: by pixels, a body row could stop half under the fixed row.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);

  // The top-left fixed cell sits where the view keeps its corner button; paint it ourselves.
  corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
  if (corner_ != nullptr) corner_->installEventFilter(this);

  setDefaultColumnWidth(64);
  setDefaultRowHeight(24);

  // Like a freshly made grid of this kind, the first body cell is the current one and selected.
  if (cells_->rowCount() > 0 && cells_->columnCount() > 0) {
    selectionModel()->setCurrentIndex(cells_->index(0, 0), QItemSelectionModel::ClearAndSelect);
  }
}

int StringGrid::columnCount() const {
  // Counts the fixed column, so it is one more than the model's own columnCount().
  return cells_->gridColumns();
}

int StringGrid::rowCount() const {
  return cells_->gridRows();
}

QString StringGrid::cell(int col, int row) const {
  return cells_->cell(col, row);
}

void StringGrid::setCell(int col, int row, const QString& text) {
  cells_->setCell(col, row, text);
  // The model sends no notice for cell (0, 0), so the corner has to be repainted from here.
  if (col == 0 && row == 0 && corner_ != nullptr) corner_->update();
}

void StringGrid::setDefaultColumnWidth(int width) {
  columnWidth_ = width;
  // Width 64 gives sections of 65 px: the cell and the grid line on its right.
  horizontalHeader()->setDefaultSectionSize(width + kGridLine);
  // The vertical header is grid column 0, so it takes the same width as the body columns.
  verticalHeader()->setFixedWidth(width + kGridLine);
}

void StringGrid::setDefaultRowHeight(int height) {
  rowHeight_ = height;
  verticalHeader()->setDefaultSectionSize(height + kGridLine);
  horizontalHeader()->setFixedHeight(height + kGridLine);
}

QRect StringGrid::cellRect(int col, int row) const {
  if (!cells_->contains(col, row)) return {};
  const QSize size(columnWidth_, rowHeight_);
  if (col == 0 && row == 0) {
    return {corner_ != nullptr ? corner_->pos() : QPoint(), size};
  }
  if (row == 0) {
    const QHeaderView* header = horizontalHeader();
    return {header->pos() + QPoint(header->sectionViewportPosition(BodyPosition(col)), 0), size};
  }
  if (col == 0) {
    const QHeaderView* header = verticalHeader();
    return {header->pos() + QPoint(0, header->sectionViewportPosition(BodyPosition(row))), size};
  }
  const QRect section = visualRect(cells_->index(BodyPosition(row), BodyPosition(col)));
  return QRect(section.topLeft() + viewport()->pos(), size);
}

void StringGrid::paintCell(QPainter* painter, const QRect& area, int col, int row,
                           GridDrawState state) {
  // Each text in the colour that belongs to its background, in the group the grid is drawn in
  // (an inactive window's colours when another window has the focus).
  const QPalette& colours = palette();
  const QPalette::ColorGroup group = DrawnColourGroup(*this);
  QPalette::ColorRole background = QPalette::Base;
  QPalette::ColorRole text = QPalette::Text;
  if (Has(state, GridDrawState::Fixed)) {
    background = QPalette::Button;
    text = QPalette::ButtonText;
  } else if (Has(state, GridDrawState::Selected) && !Has(state, GridDrawState::Focused)) {
    // The focused cell shows its focus frame instead of the highlight.
    background = QPalette::Highlight;
    text = QPalette::HighlightedText;
  }
  const QBrush brush = colours.brush(group, background);
  const QColor textColour = colours.color(group, text);

  const CellStyle style = cellStyle(col, row, state, brush);
  // The cell ends where the grid lines after it begin, on whole device pixels.
  const int line = DeviceLineWidth(*painter);
  const QRect face = DevicePixels(*painter, area.adjusted(0, 0, kGridLine, kGridLine))
                         .adjusted(0, 0, -line, -line);
  painter->save();
  painter->setClipRect(PainterArea(*painter, face), Qt::IntersectClip);
  FillDevicePixels(*painter, face, style.background);
  const QFont& font = style.font;

  if (Has(state, GridDrawState::Fixed)) DrawRaisedEdge(painter, face, colours, group);
  // An empty cell, as every body cell is at start, has no text to measure or draw.
  if (!cells_->cell(col, row).isEmpty()) {
    painter->setFont(font);
    painter->setPen(textColour);
    const int baseline = area.top() + kTextInset + QFontMetrics(font).ascent();
    painter->drawText(area.left() + kTextInset, baseline, drawnText(col, row, font));
  }
  if (Has(state, GridDrawState::Focused)) DrawFocusFrame(painter, area, textColour);
  painter->restore();
}

QString StringGrid::selectedText() const {
  const QModelIndexList selected = selectionModel()->selectedIndexes();
  if (selected.isEmpty()) return QString();
  // A grid of 4 columns and 3 rows has 3 * 2 = 6 body cells; with all 6 selected, the fixed row
  // and column are included in the text.
  const int bodyCells = BodyPosition(columnCount()) * BodyPosition(rowCount());
  if (selected.size() == bodyCells) {
    return TabSeparatedCells(*this, 0, columnCount() - 1, 0, rowCount() - 1);
  }
  // The selection is one block: its corners are the least and greatest row and column.
  int firstCol = columnCount(), lastCol = 0, firstRow = rowCount(), lastRow = 0;
  // The bounds start inside out, so the first index sets all four. Body columns 2 to 3 become grid
  // columns 3 to 4.
  for (const QModelIndex& index : selected) {
    firstCol = std::min(firstCol, GridPosition(index.column()));
    lastCol = std::max(lastCol, GridPosition(index.column()));
    firstRow = std::min(firstRow, GridPosition(index.row()));
    lastRow = std::max(lastRow, GridPosition(index.row()));
  }
  return TabSeparatedCells(*this, firstCol, lastCol, firstRow, lastRow);
}

void StringGrid::copySelection() const {
  const QString text = selectedText();
  // Without a selection the clipboard keeps what it held.
  if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void StringGrid::copyWholeTable() const {
  QGuiApplication::clipboard()->setText(
      TabSeparatedCells(*this, 0, columnCount() - 1, 0, rowCount() - 1));
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  // Qt's own Ctrl+C copies the current cell alone.
  if (event == QKeySequence::Copy) {
    copySelection();
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction(QString::fromUtf8("Kopiér"), this, &StringGrid::copySelection);
  copy->setEnabled(selectionModel()->hasSelection());
  menu.addAction(QString::fromUtf8("Kopiér hele tabellen"), this, &StringGrid::copyWholeTable);
  // exec returns only once the menu is closed, so the menu can live on the stack.
  menu.exec(event->globalPos());
}

void StringGrid::scrollContentsBy(int dx, int dy) {
  // The base class sets the header offsets from the scroll bars, so aligning has to come after it.
  QTableView::scrollContentsBy(dx, dy);
  alignWholeSectionsAtTheEnd();
}

void StringGrid::updateGeometries() {
  // A resize can move the end of the range without any scrolling, so alignment is checked here
  // too, once the new ranges are set.
  QTableView::updateGeometries();
  alignWholeSectionsAtTheEnd();
}

// At the end of its range Qt puts the last row against the bottom edge, which leaves the top row
// cut by the fixed row. The range already ends where the last rows fit whole, so start the view
// at that row instead; the last row stays in full view, with room to spare below it.
void StringGrid::alignWholeSectionsAtTheEnd() {
  const std::pair<QHeaderView*, QScrollBar*> axes[] = {{verticalHeader(), verticalScrollBar()},
                                                       {horizontalHeader(), horizontalScrollBar()}};
  for (const auto& [header, bar] : axes) {
    // A maximum of 0 means there is nothing to scroll, and short of the maximum the view already
    // starts on a whole section.
    if (bar->maximum() == 0 || bar->value() != bar->maximum()) continue;
    // The bar counts sections, the offset pixels. Ten 25 px rows in a 110 px viewport: four fit
    // whole, so the maximum is 6. Qt's offset of 250 - 110 = 140 would show 10 px of row 5; 6 * 25
    // = 150 starts at row 6 and leaves 10 px free below row 9.
    const int wholeStart = header->sectionPosition(header->logicalIndex(bar->value()));
    if (header->offset() == wholeStart) continue;
    header->setOffset(wholeStart);
    // The body takes its positions from the header's offset, so it must be redrawn when that
    // moves.
    viewport()->update();
  }
}

void StringGrid::setCellStyleHook(CellStyleHook hook) {
  styleHook_ = std::move(hook);
  viewport()->update();
}

CellStyle StringGrid::cellStyle(int col, int row, GridDrawState state,
                                const QBrush& background) const {
  const CellStyle standard{font(), background};
  return styleHook_ ? styleHook_(col, row, state, standard) : standard;
}

bool StringGrid::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!showClippedText(help->pos(), help->globalPos())) {
      // Takes down a tip left from another cell when the pointer rests on text that fits or on
      // empty background.
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QTableView::viewportEvent(event);
}

bool StringGrid::showClippedText(const QPoint& at, const QPoint& globalAt) {
  const QModelIndex index = indexAt(at);
  if (!index.isValid()) return false;
  const int col = GridPosition(index.column());
  const int row = GridPosition(index.row());
  const QString text = cells_->cell(col, row);
  // Equal strings mean nothing was cut, so there is nothing more to show.
  if (cellTextAsDrawn(col, row) == text) return false;
  QToolTip::showText(globalAt, text, viewport(), visualRect(index));
  return true;
}

QString StringGrid::drawnText(int col, int row, const QFont& font) const {
  // Only the left inset is taken off: a 64 px column leaves 62 px for text.
  return ElidedText(cells_->cell(col, row), QFontMetrics(font), columnWidth_ - kTextInset);
}

QString StringGrid::cellTextAsDrawn(int col, int row) const {
  // Only the font matters here, so the hook is called outside painting with an empty brush, and
  // without Selected or Focused.
  const GridDrawState state = col == 0 || row == 0 ? GridDrawState::Fixed : GridDrawState::None;
  return drawnText(col, row, cellStyle(col, row, state, QBrush()).font);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == corner_ && event->type() == QEvent::Paint) {
    QPainter painter(corner_);
    PaintFixedSection(this, &painter, corner_->rect(), 0, 0);
    // Returning true keeps the button from painting itself over the cell.
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace controls
