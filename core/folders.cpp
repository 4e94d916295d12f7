#include "core/folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace gw {

FolderFinder::FolderFinder(const QString &base)
    : base(base)
{
}

std::optional<QString> FolderFinder::find(const QString &relative)
{
    if (base.isEmpty())
        return std::nullopt;
    const QString asWritten = relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
    if (QFileInfo(asWritten).isDir())
        return asWritten;
    if (!QFileInfo(base).isDir())
        return std::nullopt;
    return findFrom(base, relative.split(QLatin1Char('/'), Qt::SkipEmptyParts), 0);
}

// Where a system tells case apart, one tree may hold both "pl" and "PL" (data
// extracted twice, by different tools): each spelling is tried in turn.
std::optional<QString> FolderFinder::findFrom(const QString &at, const QStringList &names, int index)
{
    if (index == names.size())
        return at;
    const QString &name = names.at(index);
    const QString asAsked = at + QLatin1Char('/') + name;
    if (QFileInfo(asAsked).isDir()) {
        if (std::optional<QString> found = findFrom(asAsked, names, index + 1))
            return found;
    }
    auto inside = listed.constFind(at);
    if (inside == listed.constEnd())
        inside = listed.insert(at, QDir(at).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name));
    // A copy: the recursion below may add listings, which can move the ones held.
    const QStringList folders = inside.value();
    for (const QString &onDisk : folders) {
        if (onDisk == name || onDisk.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (std::optional<QString> found = findFrom(at + QLatin1Char('/') + onDisk, names, index + 1))
            return found;
    }
    return std::nullopt;
}

ExtractedContents checkExtractedFolder(const QString &folder)
{
    ExtractedContents contents;
    if (folder.isEmpty())
        return contents;
    FolderFinder finder(folder);
    contents.armors = finder.find(QStringLiteral("pl")).has_value();
    contents.weapons = finder.find(QStringLiteral("wp")).has_value();
    return contents;
}

namespace {

// `clean` is "/"-separated and cleaned. Drive letters are recognised on every
// system, so that a folder setting carried over from Windows is refused the
// same way everywhere.
bool isRootPath(const QString &clean)
{
    if (clean == QLatin1String("/"))
        return true;
    const bool driveLetter = (clean.size() == 2 || (clean.size() == 3 && clean.at(2) == QLatin1Char('/')))
                             && clean.at(1) == QLatin1Char(':') && clean.at(0).isLetter()
                             && clean.at(0).unicode() < 0x80;
    if (driveLetter)
        return true;
    // A network share: "//server" or "//server/share".
    if (clean.startsWith(QLatin1String("//")))
        return clean.mid(2).split(QLatin1Char('/'), Qt::SkipEmptyParts).size() <= 2;
    return false;
}

// Where the path stands against nativePC folders, by its names alone.
GameFolderState nativePcPlace(const QString &clean)
{
    const QStringList parts = clean.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.at(i).compare(QLatin1String("nativePC"), Qt::CaseInsensitive) == 0)
            return i + 1 == parts.size() ? GameFolderState::IsNativePc : GameFolderState::InsideNativePc;
    }
    return GameFolderState::Ok;
}

GameFolderState placeOf(const QString &clean)
{
    if (isRootPath(clean))
        return GameFolderState::RootFolder;
    return nativePcPlace(clean);
}

} // namespace

GameFolderState checkGameFolder(const QString &folder)
{
    if (folder.isEmpty())
        return GameFolderState::NotSet;
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    if (isRootPath(clean))
        return GameFolderState::RootFolder;
    if (!QDir::isAbsolutePath(clean))
        return GameFolderState::NotAbsolute;
    const GameFolderState place = nativePcPlace(clean);
    if (place != GameFolderState::Ok)
        return place;

    const QFileInfo info(clean);
    if (!info.exists())
        return GameFolderState::Missing;
    if (!info.isDir())
        return GameFolderState::NotAFolder;
    // A link (or a folder below one) may lead to a drive's top or into a
    // nativePC under another name.
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty() && canonical != clean)
        return placeOf(canonical);
    return GameFolderState::Ok;
}

QString absoluteGameFolder(const QString &folder)
{
    if (folder.isEmpty())
        return QString();
    return QDir::cleanPath(QDir::current().absoluteFilePath(QDir::fromNativeSeparators(folder)));
}

QString nativePcFolder(const QString &gameFolder)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(gameFolder));
    return clean.endsWith(QLatin1Char('/')) ? clean + QStringLiteral("nativePC") : clean + QStringLiteral("/nativePC");
}

std::optional<Problem> unusableNativePc(const QString &nativePc)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(nativePc));
    const int slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString game = slash <= 0 ? clean.left(slash + 1) : clean.left(slash);
    const GameFolderState state = checkGameFolder(game);
    switch (state) {
    case GameFolderState::NotSet:
    case GameFolderState::NotAbsolute:
    case GameFolderState::RootFolder:
    case GameFolderState::IsNativePc:
    case GameFolderState::InsideNativePc:
        return Problem{ProblemKind::UnusableGameFolder, QDir::toNativeSeparators(game), QString(),
                       QString::number(int(state))};
    case GameFolderState::Ok:
    case GameFolderState::Missing:
    case GameFolderState::NotAFolder:
        break; // the lock says what is wrong with a folder that is not there
    }
    return std::nullopt;
}

} // namespace gw
