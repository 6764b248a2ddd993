// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

#include "shared/text/text_settings.h"

namespace shell {

// The four settings as a locale gives them, with the defaults where it gives none.
text::TextSettings TextSettingsFromLocale(const QLocale& locale);

}  // namespace shell
