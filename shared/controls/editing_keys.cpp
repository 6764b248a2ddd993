// SPDX-License-Identifier: MIT
#include "shared/controls/editing_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <array>

namespace controls {

namespace {

constexpr std::array kEditingCommands = {
    QKeySequence::SelectAll,
    QKeySequence::Copy,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Backspace,
    QKeySequence::Delete,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteCompleteLine,
};

// Ctrl+A arrives as U+0001 on X11, Ctrl+Tab as a tab: control characters type nothing.
bool CarriesPrintableText(const QKeyEvent& key) {
  const QString text = key.text();
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7f; });
}

}  // namespace

bool IsCommandCombination(const QKeyEvent& key) {
  return (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

bool IsEditingCommand(const QKeyEvent& key) {
  return std::any_of(kEditingCommands.begin(), kEditingCommands.end(),
                     [&key](QKeySequence::StandardKey command) { return key.matches(command); });
}

bool IsStrayCombination(const QKeyEvent& key) {
  return IsCommandCombination(key) && CarriesPrintableText(key) && !IsEditingCommand(key);
}

}  // namespace controls
