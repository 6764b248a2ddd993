// SPDX-License-Identifier: MIT
#include "shared/shell/menu_shortcut_filter.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace shell {

namespace {

bool MatchesEnabledAction(const QList<QAction*>& actions, const QKeySequence& key) {
  for (const QAction* action : actions) {
    if (!action->isEnabled() || !action->isVisible()) continue;
    if (action->shortcuts().contains(key)) return true;
    if (const QMenu* menu = action->menu(); menu != nullptr) {
      if (MatchesEnabledAction(menu->actions(), key)) return true;
    }
  }
  return false;
}

const QMenuBar* MenuBarOf(const QWidget* window) {
  for (const QMenuBar* bar : window->findChildren<QMenuBar*>()) {
    if (bar->window() == window) return bar;
  }
  return nullptr;
}

}  // namespace

bool MenuShortcutFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
  const QWidget* window = static_cast<QWidget*>(watched)->window();
  const QMenuBar* bar = MenuBarOf(window);
  if (bar == nullptr || !bar->isEnabled()) return false;

  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  const QKeySequence key(QKeyCombination(keyEvent->modifiers() & ~Qt::KeypadModifier,
                                         static_cast<Qt::Key>(keyEvent->key())));
  if (!MatchesEnabledAction(bar->actions(), key)) return false;
  // Not accepted: the key goes to the shortcut map, which runs the menu action.
  event->ignore();
  return true;
}

}  // namespace shell
