// SPDX-License-Identifier: MIT
#pragma once

#include "shared/shell/program_info.h"

namespace calculator {

// Tallimo's identity and main window.
shell::ProgramInfo TallimoInfo();

}  // namespace calculator
