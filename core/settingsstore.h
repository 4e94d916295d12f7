#ifndef GARBWRIGHT_SETTINGSSTORE_H
#define GARBWRIGHT_SETTINGSSTORE_H

#include <QSettings>
#include <QString>

#include <memory>

namespace gw {

// The one place Garbwright's settings store is opened. By default it is the
// system's native store under organisation "Garbwright", application
// "velrond": on Windows the registry key HKEY_CURRENT_USER\Software\Garbwright\velrond,
// on Linux ~/.config/Garbwright/velrond.conf.
std::unique_ptr<QSettings> openSettings();

// Makes openSettings() open the INI file `path` instead of the native store
// (tests point it into their temporary folder, so that they never touch the
// player's registry or home folder). An empty path restores the native store.
void useSettingsFile(const QString &path);
// The INI file in use, or empty for the native store.
QString settingsFile();

} // namespace gw

#endif
