// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace about {

// The maker's home-page address, as the link in the about dialog shows it.
QString HomePageAddress();

// One line with the years of publication and the maker's name.
QString RightsNotice();

// The terms-of-use notice under the link; currently empty.
QString TermsNotice();

}  // namespace about
