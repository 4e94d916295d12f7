#ifndef GARBWRIGHT_WEAPONTABLE_H
#define GARBWRIGHT_WEAPONTABLE_H

#include <QString>
#include <QVector>

namespace gw {

// One built-in weapon entry; `name` is the untranslated display name (context "MainWindow").
struct BuiltinWeapon
{
    int type;
    bool part;
    QString fileId;
    QString secondFileId; // "NULL" when the model has no companion
    const char *name;
    QString imageName;
    QString folder; // relative to a "wp" folder, with leading and trailing "/"
};

// The 330 built-in entries in catalogue order.
const QVector<BuiltinWeapon> &builtinWeapons();

// Folder code of a weapon type ("two", "bow", ...), 0 to 13.
QString weaponTypeCode(int type);

// Folder code of the companion model of a weapon type's models ("ya" for the
// bow), empty when they have none.
QString weaponCompanionCode(int type);

} // namespace gw

#endif
