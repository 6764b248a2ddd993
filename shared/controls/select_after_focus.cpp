// SPDX-License-Identifier: MIT
#include "shared/controls/select_after_focus.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace controls {

namespace {

bool SelectsOnEntry(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::ShortcutFocusReason;
}

// What entering by Tab does to the field's text, done afterwards.
void SelectAsEntered(QWidget* field) {
  if (!field->hasFocus()) return;
  if (auto* edit = qobject_cast<QLineEdit*>(field)) {
    // A masked field puts the cursor on its first blank instead, as Qt does on entry.
    if (edit->inputMask().isEmpty()) {
      edit->selectAll();
    } else {
      edit->home(false);
    }
  } else if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(field)) {
    spinBox->selectAll();
  }
}

// Hands the field its focus as an entry that selects nothing, then selects from a queued call:
// the screen reader has been told of the focus by then.
class EntrySelection : public QObject {
 public:
  explicit EntrySelection(QWidget& field) : QObject(&field) { field.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::FocusIn) return false;
    const auto* focus = static_cast<QFocusEvent*>(event);
    if (!SelectsOnEntry(focus->reason())) return false;
    auto* field = static_cast<QWidget*>(watched);
    QFocusEvent plainEntry(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(field, &plainEntry);
    QMetaObject::invokeMethod(
        field,
        [field = QPointer<QWidget>(field)] {
          if (field) SelectAsEntered(field);
        },
        Qt::QueuedConnection);
    return true;
  }
};

}  // namespace

void SelectAfterFocus(QWidget& field) {
  new EntrySelection(field);
}

}  // namespace controls
