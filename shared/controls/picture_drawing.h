// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace controls {

// The buttons' pictures as they are drawn, 16 x 16 units: drawn once, when the suite is built,
// into the pixels the buttons show (make_button_pictures), so that no program draws them at
// start; the tests check the built pixels against a fresh drawing.
enum class ButtonPicture { Ok, Calculator };

// The picture at the given scale (1 or 2): 16 * scale pixels square, premultiplied ARGB.
QImage DrawButtonPicture(ButtonPicture picture, int scale);

// The disabled look of a picture drawn at the given scale: its dark parts in grey over a white
// copy shifted down and to the right, its light parts left out.
QImage GreyedButtonPicture(const QImage& picture, int scale);

}  // namespace controls
