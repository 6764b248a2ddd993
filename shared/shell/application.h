#pragma once

#include <QApplication>
#include <QString>
#include <optional>

namespace shell {

// The program's application object. It keeps the application title itself (the text of the
// task-bar button and the caption of the error box; Qt's display name would be appended to every
// window caption), shows an exception that escapes an event handler in an error box and goes on,
// refuses drags that carry no data, reloads the text settings when the desktop's locale changes,
// and lets menu-bar shortcuts win over the focused control.
class Application : public QApplication {
  Q_OBJECT

 public:
  // Without a title, the title is derived from the program file's name.
  Application(int& argc, char** argv, std::optional<QString> title);
  ~Application() override;

  static QString title();

  bool notify(QObject* receiver, QEvent* event) override;

  // The error box: the message with the full-stop rule, the title as caption, an error icon and
  // an OK button. Returns when the user has closed it.
  static void ShowError(const QString& message);

 protected:
  bool event(QEvent* event) override;
};

}  // namespace shell
