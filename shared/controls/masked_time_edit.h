// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <QString>

#include "shared/text/text_settings.h"

namespace controls {

// What a refused leave reports.
inline constexpr char kInvalidInputMessage[] =
    "Invalid input value.  Use escape key to abandon changes";

// The input mask of a time field: an optional hour digit, a required one, then minutes and
// seconds of two required digits each, split by the given time mark; blanks show as '_'.
QString TimeInputMask(char32_t timeMark);

// A time field "h9:99:99" whose separators are the time mark of the settings it is given and whose
// digits are 0 to 9 only, however they arrive. Blank positions read as spaces in timeText(). Esc
// restores the text the field had when it received the focus. Leaving it after an edit that left a
// required digit blank is refused: it beeps, keeps the focus and emits leaveRefused from a queued
// call, once the focus change is over, so that a window can show the message in its error box; a
// mouse click that tried to leave goes no further.
class MaskedTimeEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit MaskedTimeEdit(const text::TextSettings& settings, QWidget* parent = nullptr);

  // The text a time parser reads: blank positions as spaces, separators included.
  QString timeText() const;
  // Writes a time text position by position: spaces stand for blank positions, and the two
  // separator positions of an eight-character text take the field's time mark.
  void setTimeText(const QString& text);

 signals:
  void leaveRefused(const QString& message);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void refuseLeaving();
  int firstBlankRequiredPosition() const;

  QString withTimeMarks(QString text) const;

  const char32_t timeMark_;
  QString textAtEntry_;
  bool entered_ = false;  // between taking the focus and a leave that was allowed
  bool holding_ = false;  // a leave was refused; the entry text stays what it was
  bool errorPending_ = false;
};

}  // namespace controls
