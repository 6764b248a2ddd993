// SPDX-License-Identifier: MIT
#include "calculator/calculator_window.h"
#include "shared/shell/startup.h"

int main(int argc, char** argv) {
  shell::ProgramInfo info;
  info.title = QStringLiteral("Lommeregner");
  info.aboutTitleWord = QStringLiteral("\"Lommeregner\"");
  info.iconPath = QStringLiteral(":/icons/tallimo.svg");
  info.summary = QStringLiteral(SUITE_PROGRAM_SUMMARY);  // the package's summary
  return shell::Run<calculator::CalculatorWindow>(argc, argv, info);
}
