// SPDX-License-Identifier: MIT
#pragma once

class QAction;
class QString;
class QWidget;

namespace shell {

// Creates the program's about dialog, hidden, as a child of the main window (so that it stays
// above the window and the focus returns there), and hands it to the application object.
void AttachAboutDialog(QWidget& mainWindow, const QString& titleWord);

// The about command: shows the application's about dialog modally and returns when the user has
// closed it. The dialog's result is not used.
void ShowAboutDialog();

// Makes the menu's command show the about dialog, once the menu bar has handed the focus back.
// Run from inside the bar's own handling of Alt and Enter, the dialog would leave the focus with
// the bar when it closes, and the window would take no more keys.
void ConnectAboutCommand(QAction& command);

}  // namespace shell
