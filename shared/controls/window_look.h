// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace controls {

// The suite's font: "MS Sans Serif" 8 pt, with fallbacks whose widths fit the window layouts
// where that family is not installed.
QFont SuiteFont();

// The style's colours with the pairs mended whose text would not read (a pair reads at 6:1, so
// that its thinnest glyphs read at 4.5:1 as drawn): a text colour of an active or inactive window
// that does not read on its background, the selection's colour where its text does not read on it,
// and the text of a disabled field (Tallimo's computed answer), which takes the enabled text
// colour. A colour that reads is the palette's own, whichever theme handed it in.
QPalette ReadablePalette(QPalette style);

// Gives a top-level window (main window or dialog) the suite's look: title bar with the system
// menu and the close button only, a size that cannot be changed, button-face background (with
// the button's text colour on it) and the suite font. The window is centred on the screen when it
// is first shown and keeps its position afterwards, so a dialog hidden and shown again comes back
// where it was.
void ApplyWindowLook(QWidget* window);

// Fixes the client area of a window. For a QMainWindow pass its central widget: the menu bar then
// sits above the given size and the window takes the sum as its fixed size.
void SetClientSize(QWidget* client, QSize size);

// Where a window of the given outer size is centred on a screen: each offset rounded down and
// raised to 0 where the window is larger than the screen.
QPoint CentredTopLeft(const QRect& screen, QSize outer);

}  // namespace controls
