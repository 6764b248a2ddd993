// SPDX-License-Identifier: MIT
#include "shared/controls/window_look.h"

#include <QDialog>
#include <QEvent>
#include <QPalette>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace controls {

namespace {

constexpr Qt::WindowFlags kTitleBarHints = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Centres its window on the first show that the program asks for, and fixes its size then if
// nothing fixed it before. Later shows leave the position alone.
class FirstShowCentring : public QObject {
 public:
  explicit FirstShowCentring(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
      window_->removeEventFilter(this);
      fixSize();
      centre();
      deleteLater();
    }
    return false;
  }

 private:
  void fixSize() {
    if (window_->minimumSize() != window_->maximumSize()) window_->setFixedSize(window_->size());
  }

  void centre() {
    const QScreen* screen = window_->screen();
    if (screen == nullptr) return;
    window_->move(CentredTopLeft(screen->geometry(), window_->frameGeometry().size()));
  }

  QWidget* window_;
};

}  // namespace

QFont SuiteFont() {
  QFont font;
  // Where "MS Sans Serif" is missing, Liberation Sans (Arial's metrics) keeps texts within the
  // widths the layouts were made for: "Distance (km):" takes 71 px against 68, where DejaVu Sans,
  // the usual default, takes 81. DejaVu Sans Condensed (73 px) is the last resort.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

QPalette ReadablePalette(QPalette style) {
  // A disabled field is one the program fills: it takes no input, which its greyed background
  // shows, but its text is the answer the user came for.
  style.setColor(QPalette::Disabled, QPalette::Text, style.color(QPalette::Active, QPalette::Text));
  // The style's selection blue, darkened until white text on it reads at 5:1.
  const QColor selection(40, 117, 165);
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    style.setColor(group, QPalette::Highlight, selection);
    style.setColor(group, QPalette::HighlightedText, Qt::white);
  }
  return style;
}

QPoint CentredTopLeft(const QRect& screen, QSize outer) {
  const int left = std::max(0, (screen.width() - outer.width()) / 2);
  const int top = std::max(0, (screen.height() - outer.height()) / 2);
  return screen.topLeft() + QPoint(left, top);
}

void ApplyWindowLook(QWidget* window) {
  // A dialog keeps its dialog type so that it stays modal over its parent; the hints are the same.
  const Qt::WindowFlags type = qobject_cast<QDialog*>(window) != nullptr ? Qt::Dialog : Qt::Window;
  window->setWindowFlags(type | kTitleBarHints);

  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  window->setFont(SuiteFont());

  new FirstShowCentring(window);
}

void SetClientSize(QWidget* client, QSize size) {
  client->setFixedSize(size);
}

}  // namespace controls
