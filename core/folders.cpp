#include "core/folders.h"

#include <QDir>
#include <QFileInfo>

namespace gw {

ExtractedContents checkExtractedFolder(const QString &folder)
{
    ExtractedContents contents;
    if (folder.isEmpty())
        return contents;
    const QDir dir(folder);
    contents.armors = QFileInfo(dir.filePath(QStringLiteral("pl"))).isDir();
    contents.weapons = QFileInfo(dir.filePath(QStringLiteral("wp"))).isDir();
    return contents;
}

GameFolderState checkGameFolder(const QString &folder)
{
    if (folder.isEmpty())
        return GameFolderState::NotSet;
    const QFileInfo info(folder);
    if (!info.exists())
        return GameFolderState::Missing;
    if (!info.isDir())
        return GameFolderState::NotAFolder;
    return GameFolderState::Ok;
}

QString nativePcFolder(const QString &gameFolder)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(gameFolder));
    return clean.endsWith(QLatin1Char('/')) ? clean + QStringLiteral("nativePC") : clean + QStringLiteral("/nativePC");
}

} // namespace gw
