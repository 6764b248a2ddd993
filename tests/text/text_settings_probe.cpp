// Loads the text settings from the environment's regional settings and prints them, one field
// a line, for the test that runs it in a child process with LC_ALL set.
#include <cstdio>
#include <string>

#include "shared/text/load_text_settings.h"

int main() {
  text::LoadTextSettings();
  const text::TextSettings& settings = text::CurrentTextSettings();
  const std::u32string marks{settings.DecimalMark, settings.TimeMark};
  const QString lines = QString::fromStdU32String(marks + U'\n' + settings.AmDesignator + U'\n' +
                                                  settings.PmDesignator + U'\n');
  std::fputs(lines.toUtf8().constData(), stdout);
  return 0;
}
