#include "shared/shell/program_title.h"

namespace shell {

QString DefaultProgramTitle(const QString& programFilePath) {
  const QString fileName = programFilePath.mid(programFilePath.lastIndexOf(u'/') + 1);
  const QString stem = fileName.left(fileName.indexOf(u'.'));
  if (stem.isEmpty()) return stem;
  return stem.left(1) + stem.mid(1).toLower();
}

}  // namespace shell
