// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaType>
#include <QString>
#include <string>

#include "shared/text/extended.h"
#include "tests/support/extended_values.h"
#include "tests/support/test_marks.h"

// Extended values travel through QtTest tables wrapped, so no digit is lost on the way.
struct ExtendedValue {
  text::Extended value = 0;
};
Q_DECLARE_METATYPE(ExtendedValue)

inline ExtendedValue Ext(text::Extended value) {
  return ExtendedValue{value};
}

inline QString Q(const std::u32string& text) {
  return QString::fromStdU32String(text);
}
inline std::u32string U(const QString& text) {
  return text.toStdU32String();
}
