#ifndef GARBWRIGHT_FOLDERS_H
#define GARBWRIGHT_FOLDERS_H

#include <QString>

namespace gw {

// What an extracted chunk folder holds: the game's "pl" (armor) and "wp"
// (weapon) folders, side by side.
struct ExtractedContents
{
    bool armors = false;
    bool weapons = false;
};
ExtractedContents checkExtractedFolder(const QString &folder);

enum class GameFolderState { Ok, NotSet, Missing, NotAFolder };
GameFolderState checkGameFolder(const QString &folder);

// The game's override folder inside the game folder.
QString nativePcFolder(const QString &gameFolder);

} // namespace gw

#endif
