// SPDX-License-Identifier: MIT
#include "shared/controls/elided_text.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>

namespace controls {

namespace {

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Where the exponent of a number begins ("E400", "e-5", "E+12" at the end, after a digit or a
// decimal mark), or the text's length when it has none.
int ExponentStart(const QString& text) {
  int at = text.size();
  while (at > 0 && IsDigit(text[at - 1])) --at;
  if (at == text.size()) return text.size();
  if (at > 0 && (text[at - 1] == u'+' || text[at - 1] == u'-')) --at;
  if (at < 2 || (text[at - 1] != u'E' && text[at - 1] != u'e')) return text.size();
  const QChar before = text[at - 2];
  if (!IsDigit(before) && before != u',' && before != u'.') return text.size();
  return at - 1;
}

// The longest head that fits before the mark and the tail, or nothing when not even the mark and
// the tail fit. Heads grow one character (grapheme) at a time and the search stops at the first
// that is too wide, so a long pasted text costs only the few heads that could fit.
std::optional<int> LongestHead(const QString& text, int tail, const QFontMetrics& metrics,
                               int room) {
  const QString end = QChar(kElisionMark) + text.mid(tail);
  if (metrics.horizontalAdvance(end) > room) return std::nullopt;
  int head = 0;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (int next = graphemes.toNextBoundary(); next > 0 && next <= tail;
       next = graphemes.toNextBoundary()) {
    if (metrics.horizontalAdvance(text.left(next) + end) > room) break;
    head = next;
  }
  return head;
}

}  // namespace

std::optional<TextCut> CutToFit(const QString& text, const QFontMetrics& metrics, int room) {
  if (metrics.horizontalAdvance(text) <= room) return std::nullopt;
  const int exponent = ExponentStart(text);
  if (const std::optional<int> head = LongestHead(text, exponent, metrics, room)) {
    return TextCut{*head, exponent};
  }
  const int end = text.size();
  return TextCut{LongestHead(text, end, metrics, room).value_or(0), end};
}

QString ElidedText(const QString& text, TextCut cut) {
  return text.left(cut.head) + QChar(kElisionMark) + text.mid(cut.tail);
}

QString ElidedText(const QString& text, const QFontMetrics& metrics, int room) {
  const std::optional<TextCut> cut = CutToFit(text, metrics, room);
  return cut ? ElidedText(text, *cut) : text;
}

}  // namespace controls
