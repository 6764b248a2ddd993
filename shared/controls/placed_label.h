// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace controls {

// A plain label at a fixed top-left corner, sized to its text. The fonts here are wider than
// the layouts were drawn for, so labels take the width their text needs.
QLabel* PlaceLabel(const QString& caption, int left, int top, QWidget* parent);

// The same in the parent's font at the given weight, measured once, in that weight.
QLabel* PlaceLabel(const QString& caption, int left, int top, QWidget* parent,
                   QFont::Weight weight);

}  // namespace controls
