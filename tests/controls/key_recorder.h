// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>
#include <QList>
#include <QWidget>

// A window that records the keys its children let through to it.
class KeyRecorder : public QWidget {
 public:
  QList<int> keys;

 protected:
  void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};
