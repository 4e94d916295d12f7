#ifndef GARBWRIGHT_FOLDERS_H
#define GARBWRIGHT_FOLDERS_H

#include "core/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace gw {

// Finds folders below `base` as the game's file system finds them: each name
// without regard to case ("PL/F_EQUIP" is "pl/f_equip"). A name spelled as
// asked is taken first, then those that differ from it only in case, by
// name; the first spelling under which the whole path is there wins.
// Listings are kept, so that one finder answers many questions about one
// tree quickly; make a new one when the tree changes.
class FolderFinder
{
public:
    explicit FolderFinder(const QString &base);

    // The folder `relative` ("/"-separated; "" is `base` itself) with its
    // names as they are on disk, or nothing when there is none.
    std::optional<QString> find(const QString &relative);

private:
    std::optional<QString> findFrom(const QString &at, const QStringList &names, int index);

    QString base;
    QHash<QString, QStringList> listed; // folder -> the folders in it
};

// What an extracted chunk folder holds: the game's "pl" (armor) and "wp"
// (weapon) folders, side by side, in either case.
struct ExtractedContents
{
    bool armors = false;
    bool weapons = false;
};
ExtractedContents checkExtractedFolder(const QString &folder);

// Whether a folder can be the game folder, the one that holds nativePC.
enum class GameFolderState {
    Ok,
    NotSet,         // empty
    NotAbsolute,    // a relative path: make it absolute when it is chosen
    RootFolder,     // "/", a drive ("C:/") or a network share's top
    IsNativePc,     // the nativePC folder itself: choose the folder that holds it
    InsideNativePc, // a folder inside a nativePC: choose the folder above that nativePC
    Missing,
    NotAFolder,     // a file, or a link to one
};
// Names are compared without regard to case, as the game's own folders are
// on Windows. Where the folder is a link, the place it leads to is checked too.
GameFolderState checkGameFolder(const QString &folder);

// A chosen folder as an absolute, clean path ("/"-separated); a relative one
// is taken from the current folder. Empty stays empty.
QString absoluteGameFolder(const QString &folder);

// The game's override folder inside the game folder.
QString nativePcFolder(const QString &gameFolder);

// Whether the core may change `nativePc`: the folder that holds it must be a
// game folder the core accepts (absolute, not a root, not a nativePC or
// inside one). Nothing when it may; otherwise the problem to report.
std::optional<Problem> unusableNativePc(const QString &nativePc);

} // namespace gw

#endif
