// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>
#include <QString>
#include <QUrl>

namespace about {

// A label that shows an address and opens it on a left click: blue, underlined, the hand
// pointer over it, no tooltip. It is exactly as wide as its text and 13 px high.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  enum class Mode { Url, Email };

  explicit LinkLabel(QWidget* parent = nullptr);

  QString address() const { return text(); }
  // Shows the address and fits the label's width to it.
  void setAddress(const QString& address);

  Mode mode() const { return mode_; }
  void setMode(Mode mode) { mode_ = mode; }

  // What a click hands to the desktop: "mailto:" and the address in mail mode, otherwise the
  // address, with "http://" in front when it names no scheme.
  static QUrl Target(const QString& address, Mode mode);

 protected:
  bool event(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void fitToText();

  Mode mode_ = Mode::Url;
  bool pressed_ = false;
};

}  // namespace about
