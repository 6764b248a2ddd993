// SPDX-License-Identifier: MIT
#include "calculator/target_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "shared/controls/accessible_interface.h"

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

}  // namespace

TargetBox::TargetBox(QWidget* parent) : QCheckBox(parent) {
  controls::InstallAccessibleInterface<TargetBox, TargetBoxInterface>();
  setFocusPolicy(Qt::NoFocus);
}

}  // namespace calculator
