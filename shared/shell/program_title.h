// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace shell {

// The title a program has when it sets none: its file's name without the folder, cut off at the
// first full stop, the first character unchanged and every later letter in lower case.
// "C:/BIN/ABC.EXE" gives "Abc", "A.B.EXE" gives "A". A name without capitals, as programs are
// installed ("/usr/bin/gorvane"), gets its first letter in capitals: "Gorvane".
QString DefaultProgramTitle(const QString& programFilePath);

}  // namespace shell
