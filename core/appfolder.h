#ifndef GARBWRIGHT_APPFOLDER_H
#define GARBWRIGHT_APPFOLDER_H

#include <QString>

namespace gw {

// The application folder: the folder of the executable, base of every asset
// path (armors/, languages/, mods/, weapons/) and of the work folder. Tests
// point it at a temporary folder with setApplicationFolder.
QString applicationFolder();
void setApplicationFolder(const QString &folder); // empty: back to the executable's folder
// The mods folder beside the program: <application folder>/mods.
QString modsFolder();

} // namespace gw

#endif
