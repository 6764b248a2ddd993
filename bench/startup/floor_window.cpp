// SPDX-License-Identifier: MIT
// The floor of the start-up comparison: the least that any window of the suite must show. It
// has what every one of the programs' windows must pay for and nothing more: the suite's font
// and readable palette set on the application, the window look (title-bar hints, fixed size,
// button-face background), a menu bar with one command, and one label. It is built like the
// programs, by the same CMake with the same compiler and flags against the same Qt, and takes
// its look from the programs' own code (shared/controls/window_look.cpp and the colour rules it
// uses, readable_colour.cpp), compiled in rather than linked, so that none of the programs'
// other libraries comes with it.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "shared/controls/window_look.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setFont(controls::SuiteFont());
  QApplication::setPalette(controls::ReadablePalette(QApplication::palette()));

  QMainWindow window;
  controls::ApplyWindowLook(&window);
  window.setWindowTitle(QString::fromUtf8("Beregn mulige løbetider..."));
  window.menuBar()->addAction(QStringLiteral("Om programmet..."));
  auto* label = new QLabel(QStringLiteral("Distance (m)"));
  window.setCentralWidget(label);
  controls::SetClientSize(label, QSize(387, 371));
  window.show();
  return QApplication::exec();
}
