#ifndef GARBWRIGHT_REQUEST_H
#define GARBWRIGHT_REQUEST_H

#include "core/model.h"

#include <QList>
#include <QString>

#include <optional>

namespace gw {

// One armor piece the player wants to change: the look for it and the worn
// armor whose piece it replaces (none when no worn piece is chosen).
struct ArmorPieceRequest
{
    Piece piece = Piece::Head;
    ArmorEntry look;
    std::optional<ArmorEntry> worn;
};

// An armor transmog as the armor page hands it over: the pieces (in any
// order), the gender whose models are copied and whether they go to the
// other gender's folder.
struct ArmorRequest
{
    QList<ArmorPieceRequest> pieces;
    bool female = true;
    bool swapGender = false;
};

// A weapon transmog: the look and the weapon carried, a whole model or a part.
struct WeaponRequest
{
    WeaponEntry look;
    WeaponEntry target;
    bool part = false;
};

// What the window asks of the core. Entries are copied in: the job does not
// read the pages while it runs.
struct JobRequest
{
    enum class Kind { Armor, Weapon, Remove, Recover, Repair };
    Kind kind = Kind::Remove;
    QString nativePc;
    QString extracted;  // installs of looks from the extracted data
    QString modsFolder; // installs of armor mods
    ArmorRequest armor;
    WeaponRequest weapon;
    QString folder;     // Remove: "pl", "wp" or one look's target folder below nativePC
};

} // namespace gw

#endif
