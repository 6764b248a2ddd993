// SPDX-License-Identifier: MIT
// Prints the process-wide text settings, one field a line, for the test that runs it in a child
// process with the regional settings of its environment. With no argument it loads them first;
// "unloaded" prints what a program holds before it loads them; "set-then-load" loads them over
// settings set beforehand, as a second load does when the desktop announces a change.
#include <cstdio>
#include <cstring>
#include <string>

#include "shared/shell/load_text_settings.h"

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  if (std::strcmp(mode, "set-then-load") == 0) {
    text::SetCurrentTextSettings({U'x', U'y', U"", U"later"});
  }
  if (std::strcmp(mode, "unloaded") != 0) {
    shell::LoadTextSettings();
  }
  const text::TextSettings& settings = text::CurrentTextSettings();
  const std::u32string marks{settings.DecimalMark, settings.TimeMark};
  const QString lines = QString::fromStdU32String(marks + U'\n' + settings.AmDesignator + U'\n' +
                                                  settings.PmDesignator + U'\n');
  std::fputs(lines.toUtf8().constData(), stdout);
  return 0;
}
