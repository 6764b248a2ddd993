// SPDX-License-Identifier: MIT
#include "shared/controls/computed_text.h"

#include <QLineEdit>

namespace controls {

void WriteComputedText(QLineEdit& field, const QString& text) {
  field.setText(text);
  field.setCursorPosition(0);
}

}  // namespace controls
