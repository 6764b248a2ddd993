// SPDX-License-Identifier: MIT
#include "shared/shell/program_title.h"

namespace shell {

QString DefaultProgramTitle(const QString& programFilePath) {
  const QString fileName = programFilePath.mid(programFilePath.lastIndexOf(u'/') + 1);
  const QString stem = fileName.left(fileName.indexOf(u'.'));
  if (stem.isEmpty()) return QString();
  // Installed programs are named in lower case ("gorvane"); such a name gets the capital that the
  // program's own name has, so the installed program keeps the title it has in the build tree.
  const bool installedName = stem == stem.toLower();
  const QString first = installedName ? stem.left(1).toUpper() : stem.left(1);
  return first + stem.mid(1).toLower();
}

}  // namespace shell
