// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <optional>

namespace controls {

// Lines written with hard breaks for one font and width, as paragraphs that flow at any other:
// the lines of a paragraph joined by single blanks (their trailing blanks dropped), and an empty
// line, which ends a paragraph, kept. Wrapped again at another width, hard breaks would leave
// single words alone on lines.
QStringList FlowingParagraphs(const QStringList& lines);

// A multi-line plain-text box. Text enters it by typing, by paste (Ctrl+V, Shift+Insert, the
// context menu, a middle click on the X selection) and by drop; only plain text is taken, and
// anything else (an empty or absent clipboard, images, bare file lists) is ignored. Qt 6.4's own
// insertion dereferences what an empty X clipboard hands it and crashes, so it is never called.
class TextBox : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  // Replaces the text with the given lines as flowing paragraphs (see FlowingParagraphs), which
  // the box wraps at its own width. A hidden box takes them when it is next shown, at the width
  // it shows them at: laid out before, at the width of a box not yet placed, they would be laid
  // out twice before the first paint, or for a page never opened.
  template <class Lines>
  void setFlowingLines(const Lines& lines) {
    QStringList texts;
    for (const char16_t* line : lines) texts << QString::fromUtf16(line);
    setTextWhenShown(FlowingParagraphs(texts).join(u'\n'));
  }

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setTextWhenShown(const QString& text);

  std::optional<QString> textToShow_;
};

}  // namespace controls
