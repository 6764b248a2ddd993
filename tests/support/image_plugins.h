// SPDX-License-Identifier: MIT
#pragma once

#include <QFile>
#include <QImageReader>
#include <QTemporaryFile>

// Whether an image-format plugin (gif, jpeg, svg, ...) has been loaded into this process.
inline bool ImagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

// Whether a load of the image plugins shows in ImagePluginLoaded: reading a file that no built-in
// reader knows asks every plugin whether it can read it. Where no plugin is installed, or the
// process's maps cannot be read, no test can show that something avoids them. Loads the plugins.
inline bool ImagePluginLoadsAreSeen() {
  QTemporaryFile unknown;
  if (!unknown.open() || unknown.write("not a picture") < 0) return false;
  unknown.close();
  QImageReader(unknown.fileName()).read();
  return ImagePluginLoaded();
}
