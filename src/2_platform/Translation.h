#pragma once
// The Italian texts of Qt's own widgets (the standard buttons, the file
// dialog, the edit boxes' context menus): Qt's translation catalogue
// qtbase_it.qm from Qt's translations folder (Debian's
// qt6-translations-l10n), installed once for the whole application. The
// dialogs of QtUi.h also set their button and label texts themselves, so
// that they read Italian where the catalogue is missing.
#include <QString>

namespace orvandi {

// Installs the catalogue into the running QApplication; false when the
// file is missing or unreadable (the program goes on with Qt's English
// texts where QtUi sets none). Calling it again does nothing more.
bool installItalianTranslation();

// The folder searched (Qt's translations folder, as installed).
QString qtTranslationsFolder();

}  // namespace orvandi
