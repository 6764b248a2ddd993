// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace controls {

// A field entered by Tab, Backtab or a shortcut has its text selected once the focus has reached
// it, not while the focus moves there. Qt 6.4 selects while it moves the focus and tells screen
// readers of the selection before it tells them of the focus, and Orca 43 then says only that
// the selection changed, never which field was entered. For line edits and spin boxes.
void SelectAfterFocus(QWidget& field);

}  // namespace controls
