// SPDX-License-Identifier: MIT
#include "shared/controls/text_box.h"

#include <QMimeData>
#include <utility>

namespace controls {

QStringList FlowingParagraphs(const QStringList& lines) {
  QStringList paragraphs;
  bool inParagraph = false;
  for (const QString& line : lines) {
    QString words = line;
    while (words.endsWith(u' ')) words.chop(1);
    if (words.isEmpty()) {
      paragraphs << QString();
      inParagraph = false;
    } else if (inParagraph) {
      paragraphs.last() += u' ' + words;
    } else {
      paragraphs << words;
      inParagraph = true;
    }
  }
  return paragraphs;
}

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent) {}

bool TextBox::canInsertFromMimeData(const QMimeData* source) const {
  return source != nullptr && source->hasText() && !isReadOnly();
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) return;
  insertPlainText(source->text());
}

void TextBox::setTextWhenShown(const QString& text) {
  if (isVisible()) {
    textToShow_.reset();
    setPlainText(text);
  } else {
    textToShow_ = text;
  }
}

void TextBox::showEvent(QShowEvent* event) {
  // Before Qt's own handling, which brings the cursor into view and sets the scroll bars as for
  // a box that always held the text.
  if (textToShow_) setPlainText(*std::exchange(textToShow_, std::nullopt));
  QPlainTextEdit::showEvent(event);
}

}  // namespace controls
