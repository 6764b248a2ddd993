// SPDX-License-Identifier: MIT
#include "shared/controls/text_box.h"

#include <QMimeData>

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

}  // namespace controls
