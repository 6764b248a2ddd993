// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>

// For the programs run when the suite is built that write pictures into C++ headers.
namespace controls::pixel_header {

// The header's opening: the generator's note, the includes and the namespace.
QByteArray Opening(const char* note, const char* space, const char* include = nullptr);
// The closing of that namespace.
QByteArray Closing(const char* space);

// A picture as an array of premultiplied ARGB words, row after row.
QByteArray PixelArray(const char* name, const QImage& picture);

// Writes the header, or says why not on the error stream. The program's exit status.
int Write(const char* program, const char* path, const QByteArray& text);

}  // namespace controls::pixel_header
