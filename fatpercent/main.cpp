// SPDX-License-Identifier: MIT
#include "fatpercent/fat_percent_window.h"
#include "shared/shell/startup.h"

int main(int argc, char** argv) {
  shell::ProgramInfo info;
  // No title of its own: the program is known by its file's name.
  info.aboutTitleWord = "\"Fedtprocent\"";
  info.iconPath = ":/icons/gorvane.svg";
  info.summary = QStringLiteral(SUITE_PROGRAM_SUMMARY);  // the package's summary
  return shell::Run<fatpercent::FatPercentWindow>(argc, argv, info);
}
