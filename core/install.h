#ifndef GARBWRIGHT_INSTALL_H
#define GARBWRIGHT_INSTALL_H

#include "core/result.h"

#include <QList>
#include <QString>

namespace gw {

// One file to install: where it comes from and where it goes, relative to the
// install's target folder ("/"-separated, no "." or ".." parts).
struct InstallFile
{
    QString source;
    QString relative;
};

// Copies `files` into nativePc/`relativeTarget` (for example
// "pl/f_equip/pl004_0000/helm"), replacing files of the same name; the
// sources stay as they are. Each file is recorded before it is written; a file
// there that is not Garbwright's own is kept aside first (once: a later
// install never replaces that kept copy). Folders the install creates are
// recorded too. Several files are put in place at a time; problems are
// reported in the order of the relative paths.
Result installFiles(QList<InstallFile> files, const QString &nativePc, const QString &relativeTarget);

} // namespace gw

#endif
