// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>
#include <memory>

namespace controls {

// The programs' style: the platform's own (or the one chosen with -style), except that a menu
// bar reads no picture file when it is made. Reading one makes Qt's image reader load every
// image-format plugin, the SVG module with them, to ask which can read it: a twentieth of a
// program's start-up. So the picture of a menu bar's overflow button is read when the button is
// first drawn (it shows only when a bar's commands do not fit).
//
// Alt alone moves into the menu bar on every style: some captions have no mnemonic, so that is
// the only way the keyboard reaches their commands.
//
// The windows' fields, lists and buttons have fixed sizes, made for Fusion. Where the platform's
// style asks for more room than a control has (Breeze's fields want 26 pixels, ours have 21),
// it draws the control without its frame or with its text on the frame; such a control is drawn
// by Fusion instead, in the same palette, so it keeps the desktop's colours.
class SuiteStyle : public QProxyStyle {
  Q_OBJECT

 public:
  SuiteStyle();
  ~SuiteStyle() override;

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
  void polish(QWidget* widget) override;
  void unpolish(QWidget* widget) override;
  using QProxyStyle::polish;
  using QProxyStyle::unpolish;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void useDesignedStyleIfCramped(QWidget* control);

  // The style the layouts were made for, made when a control first needs it.
  std::unique_ptr<QStyle> designedStyle_;
};

}  // namespace controls
