// SPDX-License-Identifier: MIT
#include "shared/controls/window_look.h"

#include "shared/controls/first_show_centring.h"
#include "shared/controls/followed_palette.h"
#include "shared/controls/readable_colour.h"

#include <QDialog>
#include <QPalette>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace controls {

namespace {

// Each text colour with the background it is drawn on.
constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> kTextPairs[] = {
    {QPalette::WindowText, QPalette::Window},
    {QPalette::Text, QPalette::Base},
    {QPalette::ButtonText, QPalette::Button},
};

constexpr Qt::WindowFlags kTitleBarHints = Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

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
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    // The theme's text colours where they read on their backgrounds; where one does not (some
    // schemes grey an inactive window's fields until their text reads at 4.3:1), the same hue
    // darker or lighter, as far as that goes. A disabled text is meant to read less, and keeps
    // its colour.
    for (const auto& [text, background] : kTextPairs) {
      style.setColor(group, text,
                     ReadableAgainst(style.color(group, text), style.color(group, background)));
    }
  }
  for (const QPalette::ColorGroup group : kColourGroups) {
    // The user's own selection colour where its text reads on it; where not, the same hue
    // darker or lighter until it does: the style's light blue (white on it: 3.7:1) becomes
    // #22648d, on which a selected lone "0" still reads at 4.5:1.
    style.setColor(group, QPalette::Highlight,
                   ReadableAgainst(style.color(group, QPalette::Highlight),
                                   style.color(group, QPalette::HighlightedText)));
  }
  // A disabled field is one the program fills: it takes no input, which its greyed background
  // shows, but its text is the answer the user came for, so it is drawn as an enabled field's
  // text is, as far as that reads on the greyed background.
  style.setColor(QPalette::Disabled, QPalette::Text,
                 ReadableAgainst(style.color(QPalette::Active, QPalette::Text),
                                 style.color(QPalette::Disabled, QPalette::Base)));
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

  // The button face behind every text of the window, and so the button's text colour on it, in
  // each colour group.
  FollowPalette(*window, [](QPalette& palette) {
    for (const QPalette::ColorGroup group : kColourGroups) {
      palette.setColor(group, QPalette::Window, palette.color(group, QPalette::Button));
      palette.setColor(group, QPalette::WindowText, palette.color(group, QPalette::ButtonText));
    }
  });
  window->setAutoFillBackground(true);
  window->setFont(SuiteFont());

  CentreOnFirstShow(window);
}

void SetClientSize(QWidget* client, QSize size) {
  client->setFixedSize(size);
}

}  // namespace controls
