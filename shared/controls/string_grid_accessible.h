// SPDX-License-Identifier: MIT
#pragma once

namespace controls {

// Gives every string grid, once called, the accessible interface described in the .cpp; the grid
// calls it when it is made.
void InstallStringGridInterface();

}  // namespace controls
