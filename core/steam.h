#ifndef GARBWRIGHT_STEAM_H
#define GARBWRIGHT_STEAM_H

#include <QString>
#include <QStringList>

namespace gw {

// The game's program file, by which a game folder is recognised.
QString gameProgramName(); // "MonsterHunterWorld.exe"

// Whether `folder` holds the game's program file.
bool isGameFolder(const QString &folder);

// Steam's own folders on this system, the likeliest first: on Windows the
// path the registry names (HKEY_CURRENT_USER\Software\Valve\Steam, SteamPath);
// on Linux ~/.steam/steam, ~/.local/share/Steam and the Flatpak Steam folder
// (~/.var/app/com.valvesoftware.Steam/.local/share/Steam). Only folders that
// exist. `home` replaces the home folder (tests).
QStringList steamRoots(const QString &home = QString());

// The library folders a Steam folder lists in steamapps/libraryfolders.vdf,
// the Steam folder itself first. A missing or malformed file gives the Steam
// folder alone.
QStringList steamLibraries(const QString &steamRoot);

// The game folder in the first library that holds
// steamapps/common/Monster Hunter World/MonsterHunterWorld.exe, or empty.
QString findGameFolder(const QStringList &steamRoots);

// The folder a game folder picker opens at when nothing is chosen yet: the
// first library's steamapps/common, else the first Steam folder, else empty.
QString likeliestGameParent(const QStringList &steamRoots);

} // namespace gw

#endif
