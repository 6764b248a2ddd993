// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <optional>

// What a closed message box showed.
struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
};

// Closes the next message box that comes up, from the nested event loop that shows it, and
// keeps what it showed.
class MessageBoxCloser : public QObject {
 public:
  MessageBoxCloser() {
    connect(&timer_, &QTimer::timeout, this, &MessageBoxCloser::closeVisibleBox);
    timer_.start(5);
  }
  std::optional<SeenBox> seen;

 private:
  void closeVisibleBox() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (box == nullptr || !box->isVisible()) continue;
      seen = SeenBox{box->windowTitle(), box->text(), box->icon(), int(box->buttons().size())};
      timer_.stop();
      box->button(QMessageBox::Ok)->click();
      return;
    }
  }
  QTimer timer_;
};
