// SPDX-License-Identifier: MIT
#include "predictor/predictor_window.h"
#include "shared/shell/startup.h"

int main(int argc, char** argv) {
  shell::ProgramInfo info;
  info.title = QString::fromUtf8("Løbetider");
  info.aboutTitleWord = "Skarvelin";
  info.iconPath = ":/icons/kronvala.svg";
  info.summary = QStringLiteral(SUITE_PROGRAM_SUMMARY);  // the package's summary
  return shell::Run<predictor::PredictorWindow>(argc, argv, info);
}
