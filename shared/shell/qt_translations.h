// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>

namespace shell {

// Loads the texts Qt draws itself (the context menus of fields and scroll bars, the buttons of
// message boxes) in the locale's language, from Qt's own translations; Qt's English stays where
// there is none. The windows' own texts are not translated, and their layout stays left to
// right whatever the language. Needs the application object.
void LoadQtTranslations(const QLocale& locale);

}  // namespace shell
