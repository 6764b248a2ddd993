// SPDX-License-Identifier: MIT
#pragma once

class QString;
class QWidget;

namespace shell {

// Hands the application object the program's about dialog, made hidden as a child of the main
// window (so that it stays above the window and the focus returns there) when it is first needed.
void AttachAboutDialog(QWidget& mainWindow, const QString& titleWord);

// The about command: shows the application's about dialog modally and returns when the user has
// closed it. The dialog's result is not used.
void ShowAboutDialog();

}  // namespace shell
