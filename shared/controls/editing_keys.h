// SPDX-License-Identifier: MIT
#pragma once

class QKeyEvent;

namespace controls {

// A key held with Ctrl, Alt or Meta is a command, not typing, whatever character it carries.
// (AltGr, which types the third character of a key, is no command.)
bool IsCommandCombination(const QKeyEvent& key);

// A combination that a text field carries out as an edit of its own: select all, copy, cut,
// paste, undo, redo, delete a word.
bool IsEditingCommand(const QKeyEvent& key);

// A combination that carries a printable character and reaches a field without being a shortcut
// of the window or one of the field's editing commands: Alt+B where no B is underlined. It must
// type nothing, though X11 hands it over with the letter as its text and a line edit would insert
// that.
bool IsStrayCombination(const QKeyEvent& key);

}  // namespace controls
