#include "shared/shell/about_command.h"

#include "shared/about/about_box.h"

namespace shell {

void ShowAboutBox() {
  if (about::AboutBox != nullptr) about::AboutBox->exec();
}

}  // namespace shell
