#ifndef GARBWRIGHT_ARMORCATALOGUE_H
#define GARBWRIGHT_ARMORCATALOGUE_H

#include <QString>
#include <QStringList>

namespace gw {

// One row of the built-in armor table. Names are the untranslated source texts
// (context "MainWindow"); an absent piece has an empty name.
struct BuiltinArmor
{
    int id;
    int variant;
    int type; // 0 playable, 1 non-playable
    const char *name;
    const char *head;
    const char *body;
    const char *arm;
    const char *wst;
    const char *leg;
};

// The 89 built-in sets in table order.
const BuiltinArmor *builtinArmors();
int builtinArmorCount();

// Identifier texts: at least three digits for an armor identifier, four for a variant.
QString formatArmorId(int n);
QString formatVariant(int n);

// Names of the entries of the mods folder, folders and plain files alike, in
// the order the file system gives them. A missing folder gives none.
QStringList modFolderEntries(const QString &modsFolder);

// Piece folder words of a mod: "head", "body", "arm", "wst", "leg".
bool modHasPiece(const QString &modsFolder, const QString &modName, const QString &pieceWord);

} // namespace gw

#endif
