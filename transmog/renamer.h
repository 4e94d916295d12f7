#ifndef GARBWRIGHT_RENAMER_H
#define GARBWRIGHT_RENAMER_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace gw {

enum class RenamePass { Mod, Sound };

// The name an entry of a staged armor piece gets. The name is read as parts
// split at "_": every run of three digits in part 1 becomes `id`; in the Mod
// pass every run of four digits in part 2 becomes `variant`. All other parts,
// the extension included, stay as they are. A name without "_" keeps its name.
// With `swapGender`, every "f_" of the new name becomes "m_" when `female`,
// otherwise every "m_" becomes "f_".
QString renamedModelEntry(const QString &name, RenamePass pass, const QString &id,
                          const QString &variant, bool swapGender, bool female);

// The report of a rename refused because the new name is taken.
QString renameCollisionMessage(const QString &oldPath, const QString &newName);

struct RenameResult
{
    QList<QPair<QString, QString>> renamed; // old name, new name (in the folder they were in)
    QStringList errors;                     // one line per rename that failed, naming the path
    bool ok() const { return errors.isEmpty(); }
};

// Renames the entries directly inside `pieceFolder`/mod and `pieceFolder`/sound
// (not their subfolders' contents) with renamedModelEntry. A missing folder is
// an empty pass. A rename whose new name already exists is reported and the
// entry keeps its old name.
RenameResult renameModelFiles(const QString &pieceFolder, const QString &id, const QString &variant,
                              bool swapGender, bool female);

} // namespace gw

#endif
