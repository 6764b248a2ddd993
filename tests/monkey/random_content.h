// SPDX-License-Identifier: MIT
#pragma once

#include <QMimeData>
#include <QString>
#include <memory>

#include "tests/monkey/field_patterns.h"
#include "tests/monkey/random_stream.h"

namespace monkey {

// Something to paste or drop, and how the event list shows it. No data stands for a clipboard
// that nobody owns.
struct RandomContent {
  std::unique_ptr<QMimeData> data;
  QString description;
};

// Text a user may paste: numbers and times in both sets of marks, signs, blanks, letters, texts
// that read as infinite or undefined, very long digit runs, line breaks, or nothing.
QString RandomText(RandomStream& random, Marks marks);

// Text, empty text, an image, file and web addresses, HTML, or (when allowed) no data at all.
RandomContent RandomMimeContent(RandomStream& random, Marks marks, bool allowNoData);

// A text as the event list shows it: quoted, with control characters escaped and long texts cut.
QString Quoted(const QString& text);

}  // namespace monkey
