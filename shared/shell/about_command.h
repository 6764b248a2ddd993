#pragma once

namespace shell {

// The about command: shows the program's about dialog modally and returns when the user has
// closed it. The dialog's result is not used.
void ShowAboutBox();

}  // namespace shell
