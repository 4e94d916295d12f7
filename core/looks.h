#ifndef GARBWRIGHT_LOOKS_H
#define GARBWRIGHT_LOOKS_H

#include "core/folders.h"
#include "core/model.h"
#include "core/pipeline.h"

#include <QString>

namespace gw {

// Where a look is taken from. The folders are found as the game's file
// system finds names: without regard to case, so that data extracted or a
// mod packed with upper-case names ("PL/F_EQUIP/PL004_0000/HELM") is found.
struct LookSource
{
    QString path;       // the folder as it is on disk; when not found, as the catalogue spells it
    bool found = false;
};

// The model folder of a built-in armor set in the extracted data
// ("<extracted>/pl/f_equip/pl004_0000"), for the female or male models.
// `finder` is a FolderFinder on the extracted folder.
LookSource armorModelSource(FolderFinder &finder, const QString &extracted, bool female, const ArmorEntry &look);

// The piece folder an armor look is taken from: for a built-in set, the
// piece's folder in the extracted data ("<extracted>/pl/f_equip/pl004_0000/helm");
// for a mod, its piece folder in `modsFolder` ("<mods>/<mod>/head"); for an
// imported mod, the folder its manifest names for the piece, of the chosen
// gender when it has both ("<mods>/<mod>/m_equip/head").
LookSource armorPieceSource(const QString &extracted, const QString &modsFolder, bool female,
                            const ArmorEntry &look, Piece piece);

// The model folder of a weapon look in the extracted data ("<extracted>/wp/bow/bow003/mod"),
// or of an imported weapon in its mod ("<mods>/<mod>/wp/bow003/mod").
LookSource weaponSource(FolderFinder &finder, const QString &extracted, const WeaponEntry &look);
LookSource weaponSource(const QString &extracted, const WeaponEntry &look);

// The install of an armor piece's look from `source` over the worn armor's
// piece: the look comes from the chosen gender's data and, with `swapGender`,
// goes to the other gender's folder ("pl/m_equip/pl004_0000/helm"). An
// imported piece goes by the gender it was made for instead of `female`.
LookInstall armorPieceInstall(const QString &source, const ArmorEntry &look, const ArmorEntry &worn, Piece piece,
                              bool female, bool swapGender);

// The install of a weapon look (a model, or with `part` a part) from `source`
// over the carried weapon's model folder ("wp/two/two001/mod").
LookInstall weaponInstall(const QString &source, const WeaponEntry &desired, const WeaponEntry &target, bool part);

} // namespace gw

#endif
