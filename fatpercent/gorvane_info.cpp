// SPDX-License-Identifier: MIT
#include "fatpercent/gorvane_info.h"

#include <iterator>

#include "fatpercent/fat_percent_window.h"

// The program's icon, rendered from its SVG when the suite was built.
#include "program_icon.h"

namespace fatpercent {

shell::ProgramInfo GorvaneInfo() {
  shell::ProgramInfo info;
  // These three are the desktop entry's and the package's, handed in by the build.
  info.name = QStringLiteral(SUITE_PROGRAM_NAME);
  info.summary = QStringLiteral(SUITE_PROGRAM_SUMMARY);
  info.desktopId = QStringLiteral(SUITE_DESKTOP_ID);
  // No title of its own: the program is known by its file's name.
  info.aboutTitleWord = QStringLiteral("Fedtprocent");
  info.icon.assign(std::begin(program_icon::kPictures), std::end(program_icon::kPictures));
  info.createWindow = shell::MakeWindow<FatPercentWindow>;
  return info;
}

}  // namespace fatpercent
