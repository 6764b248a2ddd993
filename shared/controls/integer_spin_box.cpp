// SPDX-License-Identifier: MIT
#include "shared/controls/integer_spin_box.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "shared/controls/beep.h"
#include "shared/controls/editing_keys.h"
#include "shared/controls/whole_number.h"
#include "shared/text/key_filter.h"

namespace controls {

namespace {

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || c == 0x7f;
}

}  // namespace

IntegerSpinBox::IntegerSpinBox(const text::TextSettings& settings, QWidget* parent)
    : QAbstractSpinBox(parent), decimalMark_(settings.DecimalMark) {
  connect(lineEdit(), &QLineEdit::textChanged, this, &IntegerSpinBox::textChanged);
  connect(lineEdit(), &QLineEdit::textChanged, this, &IntegerSpinBox::announceValue);
  setValue(minimum_);
}

int IntegerSpinBox::value() const {
  return ReadWholeNumber(text()).value_or(minimum_);
}

void IntegerSpinBox::setValue(int value) {
  setText(QString::number(clamped(value)));
}

void IntegerSpinBox::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  announceValue();  // a text that is not a number reads as the new minimum
}

void IntegerSpinBox::setSingleStep(int step) {
  step_ = step;
}

void IntegerSpinBox::setText(const QString& text) {
  lineEdit()->setText(text);
}

int IntegerSpinBox::clamped(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, minimum_, maximum_));
}

void IntegerSpinBox::announceValue() {
  const int now = value();
  if (now == announced_) return;
  announced_ = now;
  emit valueChanged(now);
  // Qt's own events from a step carry no value here (QAbstractSpinBox keeps none of ours), so
  // every change is told once more with the value.
  QAccessibleValueChangeEvent event(this, now);
  QAccessible::updateAccessibility(&event);
}

void IntegerSpinBox::stepBy(int steps) {
  setText(QString::number(clamped(value() + static_cast<long long>(steps) * step_)));
}

// Every text is acceptable: the key filter decides what may be typed, and value() decides what a
// text means.
QValidator::State IntegerSpinBox::validate(QString&, int&) const {
  return QValidator::Acceptable;
}

void IntegerSpinBox::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled IntegerSpinBox::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

bool IntegerSpinBox::admitsTypedText(const QString& typed) const {
  for (const char32_t c : typed.toUcs4()) {
    if (IsControlCharacter(c) || c == U'+' || c == U'-') continue;
    if (!text::FilterKey(c, decimalMark_)) return false;
  }
  return true;
}

void IntegerSpinBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    Beep();
    event->accept();  // the window's default button must not see it
    return;
  }
  // A combination with Ctrl, Alt or Meta types nothing: the box's editing commands go on, any
  // other is refused like a refused character.
  if (IsStrayCombination(*event) ||
      (!IsCommandCombination(*event) && !admitsTypedText(event->text()))) {
    Beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void IntegerSpinBox::inputMethodEvent(QInputMethodEvent* event) {
  if (!admitsTypedText(event->commitString())) {
    Beep();
    event->accept();
    return;
  }
  QAbstractSpinBox::inputMethodEvent(event);
}

void IntegerSpinBox::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  // Switching windows or opening a popup does not leave the box.
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
    return;
  }
  if (const std::optional<int> number = ReadWholeNumber(text())) {
    if (clamped(*number) != *number) setValue(*number);
  }
}

}  // namespace controls
