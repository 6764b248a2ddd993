// SPDX-License-Identifier: MIT
#include "shared/about/label_3d.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include "shared/controls/accessible_interface.h"
#include "shared/controls/readable_colour.h"

namespace about {

namespace {

// Laid out like a plain label: left-aligned, tabs expanded, '&' marks an accelerator.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextShowMnemonic;

// The recessed style: the light copy moves down-right, the shadow copy right and up.
constexpr QPoint kLightOffset(2, 2);
constexpr QPoint kShadowOffset(1, -1);

// Read as the text it is, as a plain label is: Qt would give a widget that paints its own text
// the role of an empty area.
class Label3DInterface : public QAccessibleWidget {
 public:
  explicit Label3DInterface(Label3D* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const Label3D*>(widget())->text();
    return QAccessibleWidget::text(kind);
  }
};

}  // namespace

Label3D::Label3D(QWidget* parent) : Label3D(QString(), parent) {}

Label3D::Label3D(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
  controls::InstallAccessibleInterface<Label3D, Label3DInterface>();
  setAttribute(Qt::WA_OpaquePaintEvent);
  fitToText();
}

void Label3D::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  fitToText();
  update();
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
}

QSize Label3D::sizeHint() const {
  return fontMetrics().size(kTextFlags, text_);
}

void Label3D::fitToText() {
  resize(sizeHint());
  updateGeometry();
}

void Label3D::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) fitToText();
  QWidget::changeEvent(event);
}

void Label3D::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The button's text on the button face, in the group the label is drawn in.
  const QPalette& colours = palette();
  const QPalette::ColorGroup group = controls::DrawnColourGroup(*this);
  const QRect box = rect();
  painter.fillRect(box, colours.color(group, QPalette::Button));
  painter.setFont(font());

  painter.setPen(colours.color(group, QPalette::Light));
  painter.drawText(box.translated(kLightOffset), kTextFlags, text_);
  painter.setPen(colours.color(group, QPalette::Dark));
  painter.drawText(box.translated(kShadowOffset), kTextFlags, text_);
  painter.setPen(colours.color(group, QPalette::ButtonText));
  painter.drawText(box, kTextFlags, text_);
}

}  // namespace about
