// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStringList>
#include <QUrl>
#include <QtTest>
#include <memory>

// Text and other data that reach a control other than by typing: through the clipboard, the X
// selection, or a drop.
namespace foreign_input {

enum class Payload { Nothing, EmptyData, Image, FileList, Text, TextAndImage };

// New data of the given kind; Nothing gives no data at all.
inline QMimeData* MakePayload(Payload payload, const QString& text = QStringLiteral("7,5")) {
  if (payload == Payload::Nothing) return nullptr;
  auto* data = new QMimeData;
  if (payload == Payload::Image || payload == Payload::TextAndImage) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    data->setImageData(image);
  }
  if (payload == Payload::FileList) data->setUrls({QUrl::fromLocalFile("/tmp/løb.png")});
  if (payload == Payload::Text || payload == Payload::TextAndImage) data->setText(text);
  return data;
}

// Puts the payload on the clipboard (Nothing: an empty clipboard).
inline void SetClipboard(Payload payload, const QString& text = QStringLiteral("7,5")) {
  QMimeData* data = MakePayload(payload, text);
  QGuiApplication::clipboard()->setMimeData(data ? data : new QMimeData);
}

// The widget that receives mouse and drop events at a point of the control: a scroll area's
// viewport, a spin box's line edit.
inline QWidget* ReceiverAt(QWidget* control, QPoint at) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) return area->viewport();
  QWidget* child = control->childAt(at);
  return child ? child : control;
}

// Drags the data over the middle of the control and drops it there, as a drag from another
// program would. Returns whether the control took the drop.
inline bool DropOnto(QWidget* control, const QMimeData* data) {
  QWidget* receiver = ReceiverAt(control, control->rect().center());
  const QPoint at = receiver->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &enter);
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(receiver, &drop);
  return drop.isAccepted();
}

// Every key way of pasting: Ctrl+V, Shift+Insert and Ctrl+Shift+Insert (the X selection).
inline void PasteWithKeys(QWidget* control) {
  QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(control, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::keyClick(control, Qt::Key_Insert, Qt::ShiftModifier | Qt::ControlModifier);
}

// The paste entry of a text control's own context menu, triggered (when it is offered at all).
inline void PasteFromContextMenu(QWidget* control) {
  std::unique_ptr<QMenu> menu;
  if (auto* line = qobject_cast<QLineEdit*>(control)) menu.reset(line->createStandardContextMenu());
  if (auto* box = qobject_cast<QPlainTextEdit*>(control))
    menu.reset(box->createStandardContextMenu());
  if (!menu) return;
  if (auto* pasteEntry = menu->findChild<QAction*>("edit-paste")) pasteEntry->trigger();
}

// Gives every enabled control of the window that takes the focus every kind of payload, by every
// paste route and by drop, then leaves it with Escape (which undoes an unfinished time). Returns
// the read-only fields whose text changed because of it.
inline QStringList FeedEveryControl(QWidget* window) {
  const Payload payloads[] = {Payload::Nothing,  Payload::EmptyData, Payload::Image,
                              Payload::FileList, Payload::Text,      Payload::TextAndImage};
  QStringList changed;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    auto* readOnlyField = qobject_cast<QLineEdit*>(control);
    const bool takesText = control->focusPolicy() != Qt::NoFocus || readOnlyField;
    if (!control->isVisible() || !control->isEnabled() || !takesText) continue;
    if (readOnlyField && !readOnlyField->isReadOnly()) readOnlyField = nullptr;
    const QString before = readOnlyField ? readOnlyField->text() : QString();
    for (const Payload payload : payloads) {
      control->setFocus();
      SetClipboard(payload);
      PasteWithKeys(control);
      PasteFromContextMenu(control);
      const std::unique_ptr<QMimeData> data(MakePayload(payload));
      DropOnto(control, data.get());
      QTest::keyClick(control, Qt::Key_Escape);
    }
    if (readOnlyField && readOnlyField->text() != before) changed << readOnlyField->objectName();
  }
  return changed;
}

}  // namespace foreign_input
