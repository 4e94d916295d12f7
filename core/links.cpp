/*
 * Tells whether an entry leads elsewhere and finds the first such entry on a path below a root.
 * The free onTheWay walks from the top down and asks isLink at each step; Checker gives the same
 * answer for the folders of many paths and remembers it for each folder. Remembered answers are
 * not looked up again, so a Checker suits only a time in which the folders stay as they are.
 */
#include "core/links.h"

#ifdef Q_OS_WIN
#include <QDir>
#include <qt_windows.h>
#endif

namespace gw::links {

bool isLink(const QFileInfo &info)
{
    if (info.isSymbolicLink() || info.isJunction())
        return true;
#ifdef Q_OS_WIN
    // Mount points, cloud placeholders of folders and other reparse points
    // lead elsewhere as well; Qt names only some of them.
    const DWORD attributes =
        GetFileAttributesW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(info.absoluteFilePath()).utf16()));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return true;
#endif
    return false;
}

bool isLink(const QString &path)
{
    return isLink(QFileInfo(path));
}

QString onTheWay(const QString &root, const QString &relative, Last last)
{
    int start = 0;
    for (;;) {
        const int slash = relative.indexOf(QLatin1Char('/'), start);
        // For "a/b/c" with Excluded, a and a/b are looked at and c is not.
        if (slash < 0 && last == Last::Excluded)
            return QString();
        const QString path = root + QLatin1Char('/') + relative.left(slash < 0 ? relative.size() : slash);
        if (isLink(path))
            return path;
        if (slash < 0)
            return QString();
        start = slash + 1;
    }
}

QString Checker::onTheWay(const QString &relative)
{
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QString();
    const QString folder = relative.left(slash);
    const auto found = folders.constFind(folder);
    if (found != folders.constEnd())
        return found.value();
    // The folder's own folders first (remembered as well), then the folder.
    QString link = onTheWay(folder);
    // A link higher up is the answer for this folder too, which is then not looked at itself.
    if (link.isEmpty()) {
        const QString path = root + QLatin1Char('/') + folder;
        if (isLink(path))
            link = path;
    }
    folders.insert(folder, link);
    return link;
}

} // namespace gw::links
