// SPDX-License-Identifier: MIT
#include "shared/controls/followed_palette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>
#include <utility>
#include <vector>

namespace controls {

namespace {

// Works the widget's own colours out anew each time the palette it inherits changes.
class PaletteFollower : public QObject {
 public:
  explicit PaletteFollower(QWidget& widget) : QObject(&widget), widget_(widget) {
    widget.installEventFilter(this);
    // A window inherits the application's palette, and Qt tells only the application when that
    // changes, not a window that sets colours of its own.
    if (widget.isWindow() && QCoreApplication::instance() != nullptr) {
      QCoreApplication::instance()->installEventFilter(this);
    }
  }

  static PaletteFollower& Of(QWidget& widget) {
    for (QObject* child : widget.children()) {
      if (auto* follower = dynamic_cast<PaletteFollower*>(child)) return *follower;
    }
    return *new PaletteFollower(widget);
  }

  void add(PaletteRule rule) {
    rules_.push_back(std::move(rule));
    apply();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (applying_) return false;
    const bool inherited = watched == &widget_
                               ? event->type() == QEvent::PaletteChange ||
                                     event->type() == QEvent::ApplicationPaletteChange
                               : watched == QCoreApplication::instance() &&
                                     event->type() == QEvent::ApplicationPaletteChange;
    if (inherited) apply();
    return false;
  }

 private:
  void apply() {
    applying_ = true;
    // An empty palette sets no colour of its own: the widget takes the inherited palette whole,
    // and the rules' colours are then the only ones it sets, so that every other colour still
    // comes from its parent or the application.
    widget_.setPalette(QPalette());
    QPalette own = widget_.palette();
    for (const PaletteRule& rule : rules_) rule(own);
    widget_.setPalette(own);
    applying_ = false;
  }

  QWidget& widget_;
  std::vector<PaletteRule> rules_;
  bool applying_ = false;
};

}  // namespace

void FollowPalette(QWidget& widget, PaletteRule rule) {
  PaletteFollower::Of(widget).add(std::move(rule));
}

}  // namespace controls
