// SPDX-License-Identifier: MIT
#include "tests/monkey/drawn_text_check.h"

#include <QFontMetrics>
#include <QLineEdit>

#include "shared/controls/elided_field.h"
#include "shared/controls/elided_text.h"
#include "shared/controls/string_grid.h"
#include "tests/monkey/input_events.h"
#include "tests/monkey/random_content.h"

namespace monkey {

namespace {

// Compares the text each line edit and grid cell paints with the text it holds, and returns the
// first mismatch as a message, so an empty result means that nothing broke. CheckDrawnTexts walks
// the fields first and then the grids, passing each pair to IsWholeOrMarkedCut. Nothing is changed
// or remembered between calls.
QString Mismatch(const QString& where, const QString& drawn, const QString& text) {
  return where + QStringLiteral(" draws ") + Quoted(drawn) + QStringLiteral(" for ") + Quoted(text);
}

}  // namespace

bool IsWholeOrMarkedCut(const QString& drawn, const QString& text) {
  if (drawn == text) return true;
  const QChar mark = controls::kElisionMark;
  // The mark stands where the cut is: one more of them than the text has, with the text's start
  // before it and the text's end after it.
  if (drawn.count(mark) != text.count(mark) + 1) return false;
  // The text may hold marks of its own, so each mark in the drawn text is tried as the cut. With *
  // as the mark, "12*56" for "123456" splits into "12" and "56", which match both ends.
  for (qsizetype at = drawn.indexOf(mark); at >= 0; at = drawn.indexOf(mark, at + 1)) {
    const QString start = drawn.left(at);
    const QString end = drawn.mid(at + 1);
    // The strict comparison demands that something was really left out: "12*3456" for "123456"
    // keeps all six characters and is refused.
    if (start.size() + end.size() < text.size() && text.startsWith(start) && text.endsWith(end)) {
      return true;
    }
  }
  return false;
}

QString CheckDrawnTexts(const QWidget& window) {
  for (const QLineEdit* field : window.findChildren<QLineEdit*>()) {
    if (!field->isVisible()) continue;
    const std::optional<QString> drawn = controls::FieldTextAsDrawn(*field);
    const bool edited = field->hasFocus() && !field->isReadOnly();
    if (!drawn) {
      // Only an edited field without a drawn text is passed over; one that yields a text still
      // goes through the tests below.
      if (edited) continue;
      return Describe(field) + QStringLiteral(" draws part of ") + Quoted(field->displayText()) +
             QStringLiteral(" without a mark");
    }
    if (!IsWholeOrMarkedCut(*drawn, field->displayText())) {
      return Mismatch(Describe(field), *drawn, field->displayText());
    }
    // Whole means it fits: no wider than the field itself.
    if (field->fontMetrics().horizontalAdvance(*drawn) > field->width()) {
      return Describe(field) + QStringLiteral(" draws ") + Quoted(*drawn) +
             QStringLiteral(", wider than the field");
    }
  }
  for (const auto* grid : window.findChildren<controls::StringGrid*>()) {
    for (int row = 0; row < grid->rowCount(); ++row) {
      for (int col = 0; col < grid->columnCount(); ++col) {
        const QString text = grid->cell(col, row);
        const QString drawn = grid->cellTextAsDrawn(col, row);
        if (!IsWholeOrMarkedCut(drawn, text)) {
          return Mismatch(QStringLiteral("cell (%1, %2)").arg(col).arg(row), drawn, text);
        }
      }
    }
  }
  return QString();
}

}  // namespace monkey
