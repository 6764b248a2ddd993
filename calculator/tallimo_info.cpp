// SPDX-License-Identifier: MIT
#include "calculator/tallimo_info.h"

#include <iterator>

#include "calculator/calculator_window.h"

// The program's icon, rendered from its SVG when the suite was built.
#include "program_icon.h"

namespace calculator {

shell::ProgramInfo TallimoInfo() {
  shell::ProgramInfo info;
  // These three are the desktop entry's and the package's, handed in by the build.
  info.name = QStringLiteral(SUITE_PROGRAM_NAME);
  info.summary = QStringLiteral(SUITE_PROGRAM_SUMMARY);
  info.desktopId = QStringLiteral(SUITE_DESKTOP_ID);
  info.title = QStringLiteral("Lommeregner");
  info.aboutTitleWord = QStringLiteral("Lommeregner");
  info.icon.assign(std::begin(program_icon::kPictures), std::end(program_icon::kPictures));
  info.createWindow = shell::MakeWindow<CalculatorWindow>;
  return info;
}

}  // namespace calculator
