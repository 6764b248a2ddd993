// SPDX-License-Identifier: MIT
#include "shared/controls/masked_time_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QValidator>
#include <QWidget>

#include "shared/controls/beep.h"
#include "shared/controls/editing_keys.h"

namespace controls {

namespace {

constexpr QChar kBlank = u'_';

bool IsWindowOrPopupSwitch(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// Swallows the mouse press that is on its way to a widget whose focus was refused, so that a
// refused click on a button neither clicks it nor leaves it drawn pressed behind the error box.
// The press follows the focus change within the same event; the filter is gone after it.
class RefusedPressSwallower : public QObject {
 public:
  explicit RefusedPressSwallower(QWidget* target) : target_(target) {
    qApp->installEventFilter(this);
    deleteLater();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (!press || target_ == nullptr || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget != target_ && !target_->isAncestorOf(widget)) return false;
    qApp->removeEventFilter(this);
    return true;
  }

 private:
  QPointer<QWidget> target_;
};

// Qt's mask takes any Unicode digit for a digit position; the time reader takes only 0 to 9. An
// edit that would bring another digit in, typed, pasted or dropped, is undone.
class AsciiDigitsOnly : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& /*position*/) const override {
    for (const QChar c : input) {
      if (c.isDigit() && (c < u'0' || c > u'9')) return Invalid;
    }
    return Acceptable;
  }
};

}  // namespace

QString TimeInputMask(char32_t timeMark) {
  // Escaped, so that a mark that is also a mask letter stands for itself.
  const QString separator = QStringLiteral("\\") + QString::fromUcs4(&timeMark, 1);
  return QStringLiteral("09") + separator + QStringLiteral("99") + separator +
         QStringLiteral("99;") + kBlank;
}

MaskedTimeEdit::MaskedTimeEdit(const text::TextSettings& settings, QWidget* parent)
    : QLineEdit(parent), timeMark_(settings.TimeMark) {
  setValidator(new AsciiDigitsOnly(this));
  setInputMask(TimeInputMask(timeMark_));
}

// The field's positions 2 and 5 always hold the time mark, whatever the text had there.
QString MaskedTimeEdit::withTimeMarks(QString text) const {
  constexpr int kTimeLength = 8;
  if (text.size() == kTimeLength) {
    const QString markText = QString::fromUcs4(&timeMark_, 1);
    text.replace(2, 1, markText);
    text.replace(5, 1, markText);
  }
  return text;
}

QString MaskedTimeEdit::timeText() const {
  QString shown = displayText();
  shown.replace(kBlank, u' ');
  return shown;
}

void MaskedTimeEdit::setTimeText(const QString& text) {
  // The mask takes its blank character for an empty position but would shift the digits over a
  // space, or over a separator other than its own.
  QString masked = text;
  masked.replace(u' ', kBlank);
  setText(withTimeMarks(masked));
}

void MaskedTimeEdit::focusInEvent(QFocusEvent* event) {
  // Coming back from another window or a popup, or after a refused leave, is the same visit.
  const bool sameVisit = holding_ || (entered_ && IsWindowOrPopupSwitch(event->reason()));
  if (!sameVisit) textAtEntry_ = displayText();
  entered_ = true;
  QLineEdit::focusInEvent(event);
}

void MaskedTimeEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The error box itself takes the focus this way; so does switching to another program.
  if (IsWindowOrPopupSwitch(event->reason())) return;
  if (isModified() && !hasAcceptableInput()) {
    if (event->reason() == Qt::MouseFocusReason && QApplication::focusWidget() != nullptr) {
      new RefusedPressSwallower(QApplication::focusWidget());
    }
    refuseLeaving();
  } else {
    entered_ = false;
    holding_ = false;
  }
}

void MaskedTimeEdit::refuseLeaving() {
  // A page switch takes the focus twice in one go (clearing it, then hiding the page): one
  // refusal, one beep.
  if (!errorPending_) Beep();
  holding_ = true;
  // A field hidden with its page, or disabled, cannot take the focus back; the error still shows.
  if (isVisible() && isEnabled()) {
    setFocus(Qt::OtherFocusReason);
    setCursorPosition(firstBlankRequiredPosition());
  }
  if (errorPending_) return;
  errorPending_ = true;
  // Reported from the event loop rather than from inside the focus change: a modal error box
  // shown in the middle of Qt's focus handling would run its own event loop there.
  QMetaObject::invokeMethod(
      this,
      [this] {
        errorPending_ = false;
        emit leaveRefused(QString::fromLatin1(kInvalidInputMessage));
      },
      Qt::QueuedConnection);
}

int MaskedTimeEdit::firstBlankRequiredPosition() const {
  const QString shown = displayText();
  // Position 0 is the optional hour digit.
  for (int i = 1; i < shown.size(); ++i) {
    if (shown[i] == kBlank) return i;
  }
  return 0;
}

void MaskedTimeEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isModified()) {
    setText(textAtEntry_);
    event->accept();
    return;
  }
  // Alt+5 is no typing: the mask would take the digit.
  if (IsStrayCombination(*event)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace controls
