// SPDX-License-Identifier: MIT
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSize>

class QWindow;

namespace shell {

// The base of the programs' main windows: the shared window look, a fixed client area below the
// menu bar, and keyboard routing. Enter (without Shift, Ctrl, Alt or Meta) that no control claims
// clicks the default button, or the focused push button when one has the focus; a multi-line text
// field keeps its Enter. Escape closes nothing.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The client area is the central widget, of the given fixed size; controls go on it.
  explicit MainWindow(QSize clientSize, QWidget* parent = nullptr);

  QWidget* client() const { return centralWidget(); }

  QPushButton* defaultButton() const { return defaultButton_; }
  void setDefaultButton(QPushButton* button);

 signals:
  // The window has become the program's active window from within the program: on its first
  // showing and when a modal dialog of the program has closed over it, but not when the user
  // comes back from another program.
  void activated();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void noteFocusWindow(QWindow* window);

  QPointer<QPushButton> defaultButton_;
  bool activationFromProgram_ = true;
  bool shownBefore_ = false;
};

}  // namespace shell
