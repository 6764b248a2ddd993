// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

#include "shared/text/text_settings.h"

namespace text {

// The four settings as a locale gives them, with the defaults where it gives none.
TextSettings TextSettingsFromLocale(const QLocale& locale);

// Fills the process-wide settings from the desktop's regional settings.
void LoadTextSettings();

}  // namespace text
