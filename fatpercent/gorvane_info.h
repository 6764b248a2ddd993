// SPDX-License-Identifier: MIT
#pragma once

#include "shared/shell/program_info.h"

namespace fatpercent {

// Gorvane's identity and main window.
shell::ProgramInfo GorvaneInfo();

}  // namespace fatpercent
