// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

namespace shell {

// Lets the shortcuts of a window's menu bar win over its focused control: a line edit, for
// instance, claims Ctrl+X for cutting before the shortcut map is asked. Installed on the
// application, this refuses that claim when the key matches an enabled action of the menu bar
// of the window that has the focus, so the action runs and the control never sees the key.
class MenuShortcutFilter : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace shell
