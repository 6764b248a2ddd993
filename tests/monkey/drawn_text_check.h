// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace monkey {

// Every text drawn in a field or a table cell of the window is the whole text, or a cut of it
// that shows where it is cut: its start and end kept, an elision mark between them. A number
// cut without a mark reads as another, whole number. A field being edited draws what Qt draws,
// a part scrolled into view beside the cursor, and is passed over. Returns what broke, or an
// empty text.
QString CheckDrawnTexts(const QWidget& window);

// Whether `drawn` is `text` whole, or `text` with a middle part replaced by one elision mark
// that the text itself does not hold there.
bool IsWholeOrMarkedCut(const QString& drawn, const QString& text);

}  // namespace monkey
