// SPDX-License-Identifier: MIT
// Prints the text settings the application object reads as it starts, one field a line, for the
// test that runs it in a child process with the regional settings of its environment.
#include <cstdio>
#include <optional>
#include <string>

#include "shared/shell/application.h"

int main(int argc, char** argv) {
  const shell::Application application(argc, argv, std::nullopt);
  const text::TextSettings& settings = application.textSettings();
  const std::u32string marks{settings.DecimalMark, settings.TimeMark};
  const QString lines = QString::fromStdU32String(marks + U'\n' + settings.AmDesignator + U'\n' +
                                                  settings.PmDesignator + U'\n');
  std::fputs(lines.toUtf8().constData(), stdout);
  return 0;
}
