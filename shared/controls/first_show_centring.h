// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace controls {

// Centres a top-level window on its screen, title bar and borders included, when the program
// first shows it, and fixes its size then if nothing fixed it before. Later shows leave the
// position alone. On X11 the frame is drawn by the window manager and known only some time after
// the first show: the window is placed again once, when it is, unless it was moved meanwhile. On
// Wayland the compositor places every window and the window is not moved at all.
void CentreOnFirstShow(QWidget* window);

}  // namespace controls
