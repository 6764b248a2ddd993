// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractSpinBox>
#include <QString>

#include "shared/text/text_settings.h"

namespace controls {

// A whole-number box with up and down buttons whose text is the truth. value() reads the text;
// a text that is not a whole number (empty, a lone sign, a decimal mark, too many digits) reads
// as the minimum and is left as it stands. The buttons and the Up and Down keys step within the
// range. Typing admits digits, signs, the decimal mark and control characters; Enter and every
// other character are refused with a beep and go no further. Leaving the box moves a whole
// number outside the range to the nearest limit.
//
// Qt's accessible spin box reads the value, the range and the step through these properties by
// name; Qt 6.4 asks for the step as "stepSize", other versions as "singleStep", so both are given.
class IntegerSpinBox : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged USER true)
  Q_PROPERTY(int minimum READ minimum)
  Q_PROPERTY(int maximum READ maximum)
  Q_PROPERTY(int singleStep READ singleStep WRITE setSingleStep)
  Q_PROPERTY(int stepSize READ singleStep)

 public:
  // Typing admits the decimal mark of the given settings.
  explicit IntegerSpinBox(const text::TextSettings& settings, QWidget* parent = nullptr);

  int value() const;
  void setValue(int value);  // clamped to the range; writes the text
  void setRange(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  void setSingleStep(int step);
  int singleStep() const { return step_; }
  void setText(const QString& text);  // as if typed: not checked, not clamped

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  void textChanged(const QString& text);
  // The value read from the text changed, whatever changed the text or the range.
  void valueChanged(int value);

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool admitsTypedText(const QString& typed) const;
  int clamped(long long value) const;
  // Tells listeners and assistive technology when the value read from the text has changed.
  void announceValue();

  const char32_t decimalMark_;
  int minimum_ = 0;
  int maximum_ = 99;
  int step_ = 1;
  int announced_ = 0;
};

}  // namespace controls
