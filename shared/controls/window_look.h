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

// The style's colours with the two text pairs mended that fall short of 4.5:1, the usual
// threshold for text, on Fusion's light palette: the greyed text of a disabled field (Tallimo's
// computed answer, 1.6:1) takes the active text colour, and white on the selection's light blue
// (3.7:1) gets a darker blue (5:1 on any palette). Every other pair is the palette's own, so a
// palette a theme hands in (a dark one, say) is only as readable as the theme made it.
QPalette ReadablePalette(QPalette style);

// Gives a top-level window (main window or dialog) the suite's look: title bar with the system
// menu and the close button only, a size that cannot be changed, button-face background and the
// suite font. The window is centred on the screen when it is first shown and keeps its position
// afterwards, so a dialog hidden and shown again comes back where it was.
void ApplyWindowLook(QWidget* window);

// Fixes the client area of a window. For a QMainWindow pass its central widget: the menu bar then
// sits above the given size and the window takes the sum as its fixed size.
void SetClientSize(QWidget* client, QSize size);

// Where a window of the given outer size is centred on a screen: each offset rounded down and
// raised to 0 where the window is larger than the screen.
QPoint CentredTopLeft(const QRect& screen, QSize outer);

}  // namespace controls
