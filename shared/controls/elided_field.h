// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QAbstractSpinBox;
class QLineEdit;

namespace controls {

// Draws a field's text cut with an elision mark where it is too wide for the field, so that no
// part of a long number reads as another, whole one ("2,1764…E400" rather than "2,17647058").
// A read-only field is drawn so always; an editable one while it does not have the focus, as
// the field being edited shows its real text and cursor. Everything else is the field's own:
// a text that fits is drawn by the field itself, and the text, its copy and its accessible
// value stay whole. A cut field shows its whole text as its tooltip. The mark is drawn in the
// field's font, margins and colours, where the field would draw a text that fits.
class FieldElision : public QObject {
  Q_OBJECT

 public:
  explicit FieldElision(QLineEdit* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* field_;
};

// Attaches a FieldElision to the field (or to a spin box's own field).
void ElideWhenCut(QLineEdit* field);
void ElideWhenCut(QAbstractSpinBox* box);

// What the field draws of its text: the elided text while it is drawn cut, the whole display
// text while that fits, and nothing while the field draws only a part of a text that does not
// fit (it is being edited, or has no FieldElision).
std::optional<QString> FieldTextAsDrawn(const QLineEdit& field);

}  // namespace controls
