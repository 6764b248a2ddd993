// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QLineEdit;
class QRect;
class QWidget;

namespace controls {

// An edit field at a fixed place and size, with the object name the tests find it by and the
// text it starts with.
QLineEdit* PlaceEdit(const char* name, const QRect& geometry, QWidget* parent,
                     const QString& text = QString());

}  // namespace controls
