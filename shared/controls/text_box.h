// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace controls {

// A multi-line plain-text box. Text enters it by typing, by paste (Ctrl+V, Shift+Insert, the
// context menu, a middle click on the X selection) and by drop; only plain text is taken, and
// anything else (an empty or absent clipboard, images, bare file lists) is ignored. Qt 6.4's own
// insertion dereferences what an empty X clipboard hands it and crashes, so it is never called.
class TextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  // Replaces the text with the given lines, each beginning a line of its own.
  template <class Lines>
  void setLines(const Lines& lines) {
    QStringList texts;
    for (const char16_t* line : lines) texts << QString::fromUtf16(line);
    setPlainText(texts.join(u'\n'));
  }

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace controls
