// SPDX-License-Identifier: MIT
#include "shared/controls/typed_key_filter.h"

#include <QKeyEvent>
#include <QWidget>

#include "shared/controls/editing_keys.h"

namespace controls {
namespace {

// Enter, Escape and Tab are routed by the window; Delete carries a character on X11 but types
// none.
bool CarriesText(const QKeyEvent& key) {
  if (key.text().isEmpty()) return false;
  switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return false;
    default:
      return true;
  }
}

}  // namespace

TypedKeyFilter::TypedKeyFilter(Filter filter, QObject* parent)
    : QObject(parent), filter_(std::move(filter)) {}

void TypedKeyFilter::attachTo(QWidget* field) {
  field->installEventFilter(this);
}

bool TypedKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (!CarriesText(key)) return false;
  // A combination with Ctrl, Alt or Meta that got here is no shortcut of the window: the field's
  // own editing commands go on, anything else types nothing.
  if (IsCommandCombination(key)) return IsStrayCombination(key);
  // A key may type more than one character (an input method, a dead key): all must pass.
  for (char32_t c : key.text().toUcs4()) {
    if (!filter_(c)) return true;
  }
  return false;
}

}  // namespace controls
