// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "tests/monkey/field_patterns.h"

namespace monkey {

// What a key event may do to the text of a field.
enum class KeyEffect {
  None,      // not a key event, or a key that reaches no field of the window
  Types,     // a key the field's key filter sees: whatever it adds must pass that filter
  Pastes,    // a key the field takes for pasting: the clipboard's text is not filtered
  Restores,  // undo or redo: the field goes back to a text it held before
};

// A field whose typed characters pass through a filter, and the characters the filter admits.
struct TypedField {
  QPointer<QLineEdit> field;
  std::function<bool(char32_t)> admits;
};

// Typed characters the number filter lets through: the digits and the given mark (the
// backspace it also admits inserts nothing). `extra` lists more admitted characters.
std::function<bool(char32_t)> NumberKeys(QChar mark, const QString& extra = QString());

// What a masked time field may show at any position: a digit, the blank '_', the time mark.
std::function<bool(char32_t)> TimeMaskKeys(QChar timeMark);

// A key event never adds a character that the field's filter refuses. Compares each field's
// text before and after the event; the added characters are the part between the longest
// common beginning and end. Undo and redo may only bring back a text the field showed before.
class TypedTextCheck {
 public:
  // Notes the fields and their texts before an event.
  void before(std::vector<TypedField> fields);
  // Returns what broke, or an empty text.
  QString after(KeyEffect effect);

 private:
  std::vector<TypedField> fields_;
  std::vector<QString> textsBefore_;
  // Every text each field was seen with; undo and redo reach no other.
  std::map<const QLineEdit*, std::set<QString>> seen_;
};

// The characters of `after` that an edit of `before` added: what lies between their longest
// common beginning and their longest common end.
QString AddedText(const QString& before, const QString& after);

}  // namespace monkey
