/*
 * Builds a catalogue entry by copying each argument unchecked into its field; the object starts
 * without a QObject parent.
 */
#include "weapons/weaponlist.h"

weaponList::weaponList(int type, bool part, const QString &fileId, const QString &secondFileId,
                       const QString &name, const QString &imageName, const QString &folder)
    : QObject(nullptr),
      type(type),
      part(part),
      fileId(fileId),
      secondFileId(secondFileId),
      name(name),
      imageName(imageName),
      folder(folder)
{
}
