/*
 * Works out folder paths afresh on each call from one shared override, so paths fetched before a
 * change keep the old folder.
 */
#include "core/appfolder.h"

#include <QCoreApplication>

namespace gw {

namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString applicationFolder()
{
    const QString &folder = overrideFolder();
    // Without an override, this needs a QCoreApplication to exist already.
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void setApplicationFolder(const QString &folder)
{
    overrideFolder() = folder;
}

QString modsFolder()
{
    return applicationFolder() + QStringLiteral("/mods");
}

} // namespace gw
