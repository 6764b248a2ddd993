// SPDX-License-Identifier: MIT
#include "shared/controls/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "shared/controls/accessible_interface.h"

namespace controls {

namespace {

// Screen readers read out an object of the notification role when it appears, as they read a
// desktop notice; Qt gives a plain widget no such role, so the announcer's interface says it.
class NotificationInterface : public QAccessibleWidget {
 public:
  explicit NotificationInterface(Announcer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}
};

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  InstallAccessibleInterface<Announcer, NotificationInterface>();
  setObjectName(QStringLiteral("announcer"));
  // Nothing to see or click: no size, under every other control.
  setGeometry(0, 0, 0, 0);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  lower();
  hide();
  pause_.setSingleShot(true);
  pause_.setInterval(kPauseMs);
  connect(&pause_, &QTimer::timeout, this, &Announcer::sayWaitingText);
}

void Announcer::announce(const QString& text) {
  waiting_ = text;
  pause_.start();
}

void Announcer::announceChange(const QString& text) {
  if (text == lastGiven_) return;
  lastGiven_ = text;
  announce(text);
}

void Announcer::withdraw() {
  pause_.stop();
  lastGiven_.clear();
}

// The text becomes the object's name and the object appears anew, which is what a screen reader
// hears of it; in a window that is not shown there is no one to tell.
void Announcer::sayWaitingText() {
  if (!parentWidget()->isVisible()) return;
  setAccessibleName(waiting_);
  hide();
  show();
  emit announced(waiting_);
}

}  // namespace controls
