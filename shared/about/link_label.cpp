// SPDX-License-Identifier: MIT
#include "shared/about/link_label.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>

#include "shared/controls/readable_colour.h"

namespace about {

namespace {
constexpr int kLinkHeight = 13;
const QColor kLinkBlue(0, 0, 255);
}  // namespace

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setMargin(0);
  setIndent(0);
  setCursor(Qt::PointingHandCursor);

  // Only the underline and the text colour are set here; family and size still come from the
  // window, as with every other label.
  QFont underlined;
  underlined.setUnderline(true);
  setFont(underlined);
  // The link's blue, lighter or darker where the window's background would swallow it.
  controls::SetReadableColour(*this, QPalette::WindowText, kLinkBlue, QPalette::Window);
  fitToText();
}

void LinkLabel::setAddress(const QString& address) {
  setText(address);
  fitToText();
}

QUrl LinkLabel::Target(const QString& address, Mode mode) {
  if (mode == Mode::Email) return QUrl(QStringLiteral("mailto:") + address);
  return QUrl::fromUserInput(address);
}

void LinkLabel::fitToText() {
  resize(fontMetrics().horizontalAdvance(text()), kLinkHeight);
}

bool LinkLabel::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    event->accept();
    return true;
  }
  return QLabel::event(event);
}

void LinkLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitToText();
  QLabel::changeEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool clicked =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // The desktop's answer is not looked at: an address that cannot be opened changes nothing.
  if (clicked) QDesktopServices::openUrl(Target(address(), mode_));
}

}  // namespace about
