// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

namespace controls {

// Gives every widget of class Widget the accessible interface Interface, made from the widget,
// instead of the one Qt would give it. Called by the widget's constructor; the factory is
// installed with the first call.
template <typename Widget, typename Interface>
void InstallAccessibleInterface() {
  static const bool kInstalled = [] {
    QAccessible::installFactory(
        [](const QString& className, QObject* object) -> QAccessibleInterface* {
          if (className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
          return new Interface(static_cast<Widget*>(object));
        });
    return true;
  }();
  Q_UNUSED(kInstalled);
}

}  // namespace controls
