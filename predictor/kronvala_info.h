// SPDX-License-Identifier: MIT
#pragma once

#include "shared/shell/program_info.h"

namespace predictor {

// Kronvala's identity and main window.
shell::ProgramInfo KronvalaInfo();

}  // namespace predictor
