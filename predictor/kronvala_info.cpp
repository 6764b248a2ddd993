// SPDX-License-Identifier: MIT
#include "predictor/kronvala_info.h"

#include <iterator>

#include "predictor/predictor_window.h"

// The program's icon, rendered from its SVG when the suite was built.
#include "program_icon.h"

namespace predictor {

shell::ProgramInfo KronvalaInfo() {
  shell::ProgramInfo info;
  // These three are the desktop entry's and the package's, handed in by the build.
  info.name = QStringLiteral(SUITE_PROGRAM_NAME);
  info.summary = QStringLiteral(SUITE_PROGRAM_SUMMARY);
  info.desktopId = QStringLiteral(SUITE_DESKTOP_ID);
  info.title = QString::fromUtf8("Løbetider");
  info.aboutTitleWord = QStringLiteral("Skarvelin");
  info.icon.assign(std::begin(program_icon::kPictures), std::end(program_icon::kPictures));
  info.createWindow = shell::MakeWindow<PredictorWindow>;
  return info;
}

}  // namespace predictor
