// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "shared/text/text_settings.h"

namespace shell {

class MainWindow;

// A program's icon at one size: a square of premultiplied ARGB words, row after row.
struct IconPicture {
  int size;
  const std::uint32_t* pixels;
};

// Who a program is: one of these per program, made in its window library, tells the start-up,
// the tests and the monkey the same facts the desktop entry and the package are made from.
struct ProgramInfo {
  QString name;                   // "Kronvala": the desktop entry's and the package's name
  std::optional<QString> title;   // none: derived from the program file's name
  QString aboutTitleWord;         // shown between double quotation marks in the about dialog
  std::vector<IconPicture> icon;  // the program's icon at each size it has; none: Qt's default
  QString summary;                // what the program is, in a few words, for --help
  QString desktopId;              // the desktop entry's file name without ".desktop"
  // Makes the main window, which reads and writes text with the given regional settings.
  std::unique_ptr<MainWindow> (*createWindow)(const text::TextSettings& settings) = nullptr;
};

// The maker of a program's main window, for ProgramInfo::createWindow.
template <class Window>
std::unique_ptr<MainWindow> MakeWindow(const text::TextSettings& settings) {
  return std::make_unique<Window>(settings);
}

}  // namespace shell
