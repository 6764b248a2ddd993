// SPDX-License-Identifier: MIT
#include "predictor/kronvala_info.h"
#include "shared/shell/startup.h"

int main(int argc, char** argv) {
  // KronvalaInfo finishes before Run starts; Run's result becomes the exit status.
  return shell::Run(argc, argv, predictor::KronvalaInfo());
}
