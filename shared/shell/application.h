// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QString>
#include <optional>

#include "shared/text/text_settings.h"

namespace shell {

// The program's application object. It reads the user's regional text settings once, as it
// starts, and hands them to the windows the program makes. It keeps the application title itself
// (the text of the task-bar button and the caption of the error box; Qt's display name would be
// appended to every window caption), holds the program's about dialog, shows an exception that
// escapes an event handler in an error box and goes on, refuses drags that carry no data, and lets
// menu-bar shortcuts win over the focused control.
class Application : public QApplication {
  Q_OBJECT

 public:
  // Without a title, the title is derived from the program file's name.
  Application(int& argc, char** argv, std::optional<QString> title);
  ~Application() override;

  // The regional settings the program started with; a change on the desktop later does not
  // reach them, so fields and readers always agree on the marks.
  const text::TextSettings& textSettings() const { return textSettings_; }

  // The running application object, or none.
  static Application* instance();

  // The application's title; empty when no application object runs.
  static QString title();

  // The program's about dialog, which the about command shows; none until one is attached, and
  // none again once it is destroyed.
  QDialog* aboutDialog() const { return aboutDialog_; }
  void setAboutDialog(QDialog* dialog) { aboutDialog_ = dialog; }

  bool notify(QObject* receiver, QEvent* event) override;

  // The error box: the message with the full-stop rule, the title as caption, an error icon and
  // an OK button. Returns when the user has closed it.
  static void ShowError(const QString& message);

 private:
  QString title_;
  text::TextSettings textSettings_;
  QPointer<QDialog> aboutDialog_;
};

}  // namespace shell
