// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

namespace controls {

// The buttons' pictures as they are drawn, kButtonPictureSize units square: drawn once, when the
// suite is built, into the pixels the buttons show (make_button_pictures), so that no program draws
// them at start; the tests check the built pixels against a fresh drawing.
enum class ButtonPicture { Ok, Calculator };

// The side of a button's picture in device-independent pixels; the buttons show it at this size.
inline constexpr int kButtonPictureSize = 16;

// The picture at the given scale (1 or 2): kButtonPictureSize * scale pixels square, premultiplied
// ARGB.
QImage DrawButtonPicture(ButtonPicture picture, int scale);

// The disabled look of a picture drawn at the given scale: its dark parts in grey over a white
// copy shifted down and to the right, its light parts left out.
QImage GreyedButtonPicture(const QImage& picture, int scale);

}  // namespace controls
