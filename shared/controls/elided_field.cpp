// SPDX-License-Identifier: MIT
#include "shared/controls/elided_field.h"

#include <QAbstractSpinBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

#include "shared/controls/elided_text.h"

namespace controls {

namespace {

// A line edit keeps its text this far inside its contents, across and down.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// The frame as the field describes it to its style when it paints itself.
QStyleOptionFrame FrameOption(const QLineEdit& field) {
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.rect = field.contentsRect();
  option.lineWidth = field.hasFrame()
                         ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field)
                         : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  if (field.isReadOnly()) option.state |= QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
  return option;
}

// Where the field draws its text: inside the style's contents area and the text margins.
QRect TextArea(const QLineEdit& field, const QStyleOptionFrame& option) {
  const QRect contents =
      field.style()->subElementRect(QStyle::SE_LineEditContents, &option, &field);
  return contents.marginsRemoved(field.textMargins());
}

// The widest text the field shows whole: the field takes one pixel more than the text's advance.
int TextRoom(const QLineEdit& field) {
  return TextArea(field, FrameOption(field)).width() - 2 * kHorizontalMargin - 1;
}

// A field being edited shows its real text and cursor, scrolled as the field scrolls it.
bool IsBeingEdited(const QLineEdit& field) {
  return !field.isReadOnly() && field.hasFocus();
}

bool HasElision(const QLineEdit& field) {
  return field.findChild<FieldElision*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// How the field's text is cut while it is drawn cut, else nothing.
std::optional<TextCut> CutOf(const QLineEdit& field) {
  if (IsBeingEdited(field)) return std::nullopt;
  return CutToFit(field.displayText(), field.fontMetrics(), TextRoom(field));
}

// A selection of the whole text as it falls on the drawn text: the mark is selected with any
// character it stands for.
QTextLayout::FormatRange DrawnSelection(const QLineEdit& field, TextCut cut) {
  const int start = field.selectionStart();
  const int end = field.selectionEnd();
  const auto drawnStart = [cut](int at) {
    if (at <= cut.head) return at;
    return at < cut.tail ? cut.head : cut.head + 1 + (at - cut.tail);
  };
  const auto drawnEnd = [cut](int at) {
    if (at <= cut.head) return at;
    return at <= cut.tail ? cut.head + 1 : cut.head + 1 + (at - cut.tail);
  };
  QTextLayout::FormatRange range;
  range.start = drawnStart(start);
  range.length = drawnEnd(end) - range.start;
  const QPalette& colours = field.palette();
  range.format.setBackground(colours.brush(QPalette::Highlight));
  range.format.setForeground(colours.brush(QPalette::HighlightedText));
  return range;
}

// Paints the field as it paints itself, with the drawn text in place of the whole one: the
// style's panel, then one line of text at the field's margins and alignment, in the colours of
// the field's current colour group.
void PaintCut(QLineEdit& field, TextCut cut) {
  QPainter painter(&field);
  const QStyleOptionFrame option = FrameOption(field);
  field.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &field);
  const QRect area = TextArea(field, option);
  painter.setClipRect(area);

  const QFontMetrics metrics = field.fontMetrics();
  const int lineHeight = std::max(metrics.boundingRect(field.text()).height(), metrics.height());
  const Qt::Alignment alignment =
      QStyle::visualAlignment(field.layoutDirection(), field.alignment());
  int top = area.y() + (area.height() - lineHeight + 1) / 2;
  if (alignment & Qt::AlignTop) top = area.y() + kVerticalMargin;
  if (alignment & Qt::AlignBottom) top = area.bottom() + 1 - lineHeight - kVerticalMargin;
  const QRect line(area.x() + kHorizontalMargin, top, area.width() - 2 * kHorizontalMargin,
                   lineHeight);

  QTextLayout layout(ElidedText(field.displayText(), cut), field.font());
  QTextOption textOption = layout.textOption();
  textOption.setTextDirection(field.layoutDirection());
  textOption.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(textOption);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  const QTextLine textLine = layout.createLine();
  layout.endLayout();

  const int widthUsed = qRound(textLine.naturalTextWidth()) + 1;
  int scroll = 0;
  if (alignment & Qt::AlignRight) scroll = widthUsed - line.width() + 1;
  if (alignment & Qt::AlignHCenter) scroll = (widthUsed - line.width()) / 2;
  const QPoint topLeft =
      line.topLeft() - QPoint(scroll, qRound(textLine.ascent()) - metrics.ascent());

  QList<QTextLayout::FormatRange> selections;
  if (field.hasSelectedText()) selections << DrawnSelection(field, cut);
  painter.setPen(field.palette().text().color());
  layout.draw(&painter, topLeft, selections, area);
}

}  // namespace

FieldElision::FieldElision(QLineEdit* field) : QObject(field), field_(field) {
  field->installEventFilter(this);
  field->update();
}

bool FieldElision::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_) return QObject::eventFilter(watched, event);
  if (event->type() != QEvent::Paint && event->type() != QEvent::ToolTip) return false;
  const std::optional<TextCut> cut = CutOf(*field_);
  if (!cut) return false;
  if (event->type() == QEvent::Paint) {
    PaintCut(*field_, *cut);
  } else {
    const auto* help = static_cast<const QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), field_->text(), field_, field_->rect());
  }
  return true;
}

void ElideWhenCut(QLineEdit* field) {
  if (!HasElision(*field)) new FieldElision(field);
}

void ElideWhenCut(QAbstractSpinBox* box) {
  if (auto* field = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
    ElideWhenCut(field);
  }
}

std::optional<QString> FieldTextAsDrawn(const QLineEdit& field) {
  const QString text = field.displayText();
  if (!HasElision(field) || IsBeingEdited(field)) {
    if (field.fontMetrics().horizontalAdvance(text) > TextRoom(field)) return std::nullopt;
    return text;
  }
  const std::optional<TextCut> cut = CutOf(field);
  return cut ? ElidedText(text, *cut) : text;
}

}  // namespace controls
