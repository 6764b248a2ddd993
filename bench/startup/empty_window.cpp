// SPDX-License-Identifier: MIT
// The yardstick: an empty Qt main window, shown and painted.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.resize(387, 390);
  window.show();
  return app.exec();
}
