// SPDX-License-Identifier: MIT
#include "tests/monkey/typed_text_check.h"

#include "shared/text/key_filter.h"
#include "tests/monkey/input_events.h"
#include "tests/monkey/random_content.h"

namespace monkey {

// Checks after each key event that typing added just characters the field's filter admits, and
// that undo and redo brought back a text seen earlier. NumberKeys and TimeMaskKeys build
// predicates for a TypedField. before() stores the fields that take keys with their texts, and
// after() compares them with the present texts and returns the first breach it meets. Call
// before() ahead of each event: it replaces the stored fields, while the seen texts add up over
// the whole run.
std::function<bool(char32_t)> NumberKeys(QChar mark, const QString& extra) {
  const QList<uint> more = extra.toUcs4();
  return [mark, more](char32_t c) {
    if (c == text::kBackspace) return false;
    if (text::FilterKey(c, mark.unicode())) return true;
    return more.contains(c);
  };
}

std::function<bool(char32_t)> TimeMaskKeys(QChar timeMark) {
  return [timeMark](char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'_' || c == timeMark.unicode();
  };
}

QString AddedText(const QString& before, const QString& after) {
  const QList<uint> old = before.toUcs4();
  const QList<uint> now = after.toUcs4();
  qsizetype start = 0;
  while (start < old.size() && start < now.size() && old[start] == now[start]) ++start;
  qsizetype end = 0;
  // Both bounds leave out the common beginning, so no character is matched twice. From "11" to
  // "111" start is 2 and end stays 0, which gives one added "1"; unbounded, end would reach 2 and
  // the length would be negative.
  while (end < old.size() - start && end < now.size() - start &&
         old[old.size() - 1 - end] == now[now.size() - 1 - end]) {
    ++end;
  }
  const QList<uint> added = now.mid(start, now.size() - start - end);
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(added.constData()), added.size());
}

namespace {

// A disabled or read-only field takes no keys; the program may write anything into it.
bool TakesKeys(const QPointer<QLineEdit>& field) {
  return !field.isNull() && field->isEnabled() && !field->isReadOnly();
}

}  // namespace

void TypedTextCheck::before(std::vector<TypedField> fields) {
  fields_.clear();
  textsBefore_.clear();
  for (TypedField& typed : fields) {
    if (!TakesKeys(typed.field)) continue;
    const QString text = typed.field->displayText();
    // Pushed in step with fields_, so that after() finds a field's old text at the same index.
    textsBefore_.push_back(text);
    seen_[typed.field.data()].insert(text);
    fields_.push_back(std::move(typed));
  }
}

QString TypedTextCheck::after(KeyEffect effect) {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const TypedField& typed = fields_[i];
    if (!TakesKeys(typed.field)) continue;
    const QString now = typed.field->displayText();
    const QString& old = textsBefore_[i];
    if (now == old) continue;
    std::set<QString>& seen = seen_[typed.field.data()];
    // Looked up before the insert below, which would otherwise make each new text count as seen.
    const bool seenBefore = seen.count(now) != 0;
    seen.insert(now);
    switch (effect) {
      case KeyEffect::None:
      case KeyEffect::Pastes:
        break;
      case KeyEffect::Restores:
        if (!seenBefore) {
          return QStringLiteral("undo or redo turned %1 from %2 into %3, a text it never showed")
              .arg(Describe(typed.field), Quoted(old), Quoted(now));
        }
        break;
      case KeyEffect::Types:
        for (const char32_t c : AddedText(old, now).toUcs4()) {
          if (typed.admits(c)) continue;
          return QStringLiteral("a key added %1, which the field's filter refuses: %2 became %3")
              .arg(Quoted(QString::fromUcs4(&c, 1)), Quoted(old), Describe(typed.field));
        }
        break;
    }
  }
  return QString();
}

}  // namespace monkey
