// SPDX-License-Identifier: MIT
#pragma once

#include <QStringView>
#include <optional>

namespace controls {

// Reads a whole number as a spin box holds it: blanks in front, an optional sign, then decimal
// digits and nothing else, within the 32-bit range. No grouping, no decimal mark.
std::optional<int> ReadWholeNumber(QStringView text);

}  // namespace controls
