// SPDX-License-Identifier: MIT
#include "shared/about/maker_details.h"

namespace about {

QString HomePageAddress() {
  return QString::fromUtf8(SUITE_HOME_PAGE);
}

QString RightsNotice() {
  return QString::fromUtf8(SUITE_RIGHTS_NOTICE);
}

QString TermsNotice() {
  return QString();
}

}  // namespace about
