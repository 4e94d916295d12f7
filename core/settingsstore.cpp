/*
 * Chooses the settings store at each opening from one process-wide path.
 */
#include "core/settingsstore.h"

#include <QMutex>
#include <QMutexLocker>

namespace gw {

namespace {

QMutex fileMutex;

// Use the returned reference only while holding fileMutex.
QString &fileInUse()
{
    static QString path;
    return path;
}

} // namespace

std::unique_ptr<QSettings> openSettings()
{
    // Works on a copy, so the mutex is already free when QSettings is built; stores opened earlier
    // keep their file.
    const QString file = settingsFile();
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Garbwright"),
                                       QStringLiteral("velrond"));
}

void useSettingsFile(const QString &path)
{
    const QMutexLocker locker(&fileMutex);
    fileInUse() = path;
}

QString settingsFile()
{
    const QMutexLocker locker(&fileMutex);
    return fileInUse();
}

} // namespace gw
