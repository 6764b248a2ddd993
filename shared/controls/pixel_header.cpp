// SPDX-License-Identifier: MIT
#include "shared/controls/pixel_header.h"

#include <QFile>
#include <QString>
#include <cstdio>

namespace controls::pixel_header {

QByteArray Opening(const char* note, const char* space, const char* include) {
  QByteArray text = "// " + QByteArray(note) + "\n#pragma once\n\n#include <cstdint>\n";
  if (include != nullptr) text += "\n#include \"" + QByteArray(include) + "\"\n";
  return text + "\nnamespace " + QByteArray(space) + " {\n\n";
}

QByteArray Closing(const char* space) {
  return "\n}  // namespace " + QByteArray(space) + "\n";
}

QByteArray PixelArray(const char* name, const QImage& picture) {
  const QImage pixels = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QByteArray text = "constexpr std::uint32_t " + QByteArray(name) + "[] = {";
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    text += "\n   ";
    for (int x = 0; x < pixels.width(); ++x) {
      text += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + "u,";
    }
  }
  return text + "\n};\n";
}

int Write(const char* program, const char* path, const QByteArray& text) {
  QFile out(QString::fromLocal8Bit(path));
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size()) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, path);
    return 1;
  }
  return 0;
}

}  // namespace controls::pixel_header
