// SPDX-License-Identifier: MIT
#include "shared/shell/main_window.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QWindow>

#include "shared/controls/window_look.h"

namespace shell {

namespace {

bool IsPlainEnter(const QKeyEvent* event) {
  const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
  return enterKey && held == Qt::NoModifier;
}

bool CanClick(const QPushButton* button) {
  return button != nullptr && button->isVisible() && button->isEnabled();
}

// Another window of the program that the user works in, as the about dialog. Menus, lists'
// pop-ups, tooltips and the error box open over the window without leaving it.
bool IsOtherForm(const QWidget* window) {
  if (window == nullptr || qobject_cast<const QMessageBox*>(window) != nullptr) return false;
  const Qt::WindowType type = window->windowType();
  return type != Qt::Popup && type != Qt::ToolTip;
}

QWidget* WidgetOf(const QWindow* window) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->windowHandle() == window) return widget;
  }
  return nullptr;
}

// Selects a field's whole text, as entering it by Tab does, so that typing replaces it.
void SelectWholeText(QWidget* field) {
  if (auto* edit = qobject_cast<QLineEdit*>(field)) {
    edit->selectAll();
  } else if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(field)) {
    spinBox->selectAll();
  }
}

}  // namespace

MainWindow::MainWindow(QSize clientSize, QWidget* parent) : QMainWindow(parent) {
  controls::ApplyWindowLook(this);
  auto* area = new QWidget(this);
  setCentralWidget(area);
  controls::SetClientSize(area, clientSize);

  connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &MainWindow::noteFocusWindow);
}

void MainWindow::setDefaultButton(QPushButton* button) {
  if (defaultButton_ != nullptr) defaultButton_->setDefault(false);
  defaultButton_ = button;
  // Only drawn as the default: outside a dialog Qt routes no Enter to it.
  if (button != nullptr) button->setDefault(true);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  if (IsPlainEnter(event)) {
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    QPushButton* target = CanClick(focusedButton) ? focusedButton : defaultButton_.data();
    if (CanClick(target)) {
      target->click();
      event->accept();
      return;
    }
  }
  QMainWindow::keyPressEvent(event);
}

// A program's first window takes the focus when it comes up, also where no window manager
// hands it over. The focus it gives then leaves a field's text as it is, where Tab would select
// it: typing into a fresh window would append to the start value ("10000" + "50" gives
// "1000050"). So the field that will get the focus has its text selected first.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!shownBefore_ && !event->spontaneous()) {
    shownBefore_ = true;
    SelectWholeText(focusWidget());
    activateWindow();
  }
}

// The window's next activation comes from within the program once another of its forms has
// taken the focus or blocked this window. Coming back from another program does neither.
void MainWindow::noteFocusWindow(QWindow* window) {
  if (window != nullptr && window != windowHandle() && IsOtherForm(WidgetOf(window))) {
    activationFromProgram_ = true;
  }
}

bool MainWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowBlocked:
      if (IsOtherForm(QApplication::activeModalWidget())) activationFromProgram_ = true;
      break;
    case QEvent::WindowActivate:
      if (activationFromProgram_) {
        activationFromProgram_ = false;
        const bool handled = QMainWindow::event(event);
        emit activated();
        return handled;
      }
      break;
    default:
      break;
  }
  return QMainWindow::event(event);
}

}  // namespace shell
