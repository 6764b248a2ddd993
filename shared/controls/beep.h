// SPDX-License-Identifier: MIT
#pragma once

namespace controls {

// Signals a refused key or input. Every control beeps through here, so tests can count
// beeps and the desktop bell is rung in one place.
void Beep();

// How many times Beep() has run under the running application object.
int BeepCount();

}  // namespace controls
