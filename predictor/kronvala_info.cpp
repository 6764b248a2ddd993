// SPDX-License-Identifier: MIT
#include "predictor/kronvala_info.h"

#include "predictor/predictor_window.h"

namespace predictor {

shell::ProgramInfo KronvalaInfo() {
  shell::ProgramInfo info;
  // These three are the desktop entry's and the package's, handed in by the build.
  info.name = QStringLiteral(SUITE_PROGRAM_NAME);
  info.summary = QStringLiteral(SUITE_PROGRAM_SUMMARY);
  info.desktopId = QStringLiteral(SUITE_DESKTOP_ID);
  info.title = QString::fromUtf8("Løbetider");
  info.aboutTitleWord = QStringLiteral("Skarvelin");
  info.iconPath = QStringLiteral(":/icons/kronvala.svg");
  info.createWindow = shell::MakeWindow<PredictorWindow>;
  return info;
}

}  // namespace predictor
