// SPDX-License-Identifier: MIT
#include "calculator/target_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace calculator {

namespace {

// Qt gives a check box only a "toggle" action, and a screen reader that clicks from its review
// keys asks for "click" or "press" before it tries the pointer, which does not reach a box
// without focus everywhere. This one offers "press" too; both click it as the user does.
class TargetBoxInterface : public QAccessibleWidget {
 public:
  explicit TargetBoxInterface(TargetBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = box()->isChecked();
    return state;
  }

  QStringList actionNames() const override {
    if (!box()->isEnabled()) return {};
    return {pressAction(), toggleAction()};
  }

  void doAction(const QString& actionName) override {
    if (!box()->isEnabled()) return;
    if (actionName == pressAction() || actionName == toggleAction()) box()->click();
  }

  QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

 private:
  TargetBox* box() const { return static_cast<TargetBox*>(widget()); }
};

QAccessibleInterface* TargetBoxInterfaceFor(const QString& className, QObject* object) {
  if (className != QLatin1String(TargetBox::staticMetaObject.className())) return nullptr;
  return new TargetBoxInterface(static_cast<TargetBox*>(object));
}

}  // namespace

TargetBox::TargetBox(QWidget* parent) : QCheckBox(parent) {
  static const bool kInterfaceInstalled = [] {
    QAccessible::installFactory(TargetBoxInterfaceFor);
    return true;
  }();
  Q_UNUSED(kInterfaceInstalled);
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace calculator
