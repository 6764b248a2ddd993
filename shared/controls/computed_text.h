// SPDX-License-Identifier: MIT
#pragma once

class QLineEdit;
class QString;

namespace controls {

// Writes a text the program computed into a field and shows the text's start. Left at the end,
// the cursor would show the tail of a number wider than the field, which reads as another number.
void WriteComputedText(QLineEdit& field, const QString& text);

}  // namespace controls
