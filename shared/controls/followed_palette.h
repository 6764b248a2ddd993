// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

class QPalette;
class QWidget;

namespace controls {

// Sets a widget's own colours in the palette it would have without them.
using PaletteRule = std::function<void(QPalette&)>;

// Gives the widget the colours the rule makes of the palette it inherits (its parent's, or the
// application's for a window), now and again whenever that palette changes: a desktop that
// switches from a light scheme to a dark one while the program runs reaches every colour the
// suite sets, also in a window that is hidden. A widget may follow several rules; each later one
// sees what the earlier ones set.
void FollowPalette(QWidget& widget, PaletteRule rule);

}  // namespace controls
