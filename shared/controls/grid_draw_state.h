// SPDX-License-Identifier: MIT
#pragma once

namespace controls {

// How a grid cell is being drawn: a set of these flags, combined with | and tested with Has.
enum class GridDrawState { None = 0x0, Selected = 0x1, Focused = 0x2, Fixed = 0x4 };

constexpr GridDrawState operator|(GridDrawState a, GridDrawState b) {
  return static_cast<GridDrawState>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr GridDrawState& operator|=(GridDrawState& a, GridDrawState b) {
  return a = a | b;
}

constexpr bool Has(GridDrawState state, GridDrawState flag) {
  return (static_cast<int>(state) & static_cast<int>(flag)) != 0;
}

}  // namespace controls
