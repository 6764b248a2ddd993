// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

namespace controls {

// Tells a screen reader what the window has just computed, without moving the focus: an object
// without pixels, of the notification role, whose text a screen reader reads out each time it
// appears. It is told once the user has paused (a run of keys is answered with the result of the
// last one), so that the echo of the user's own typing is not cut off by every step between.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Says text after the pause; a text still waiting to be said is dropped for it.
  void announce(const QString& text);
  // The same, when text differs from the last one given here: a result said once per change.
  void announceChange(const QString& text);
  // Drops a text still waiting; the next change is said whatever it is. For a result that is no
  // result, which is better left unsaid than read out as a number.
  void withdraw();

  // The pause before a text is said.
  static constexpr int kPauseMs = 600;

 signals:
  // A text has just been handed to the screen reader.
  void announced(const QString& text);

 private:
  void sayWaitingText();

  QTimer pause_;
  QString waiting_;
  QString lastGiven_;
};

}  // namespace controls
