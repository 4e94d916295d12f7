/*
 * Holds one catalogue entry as values set in the constructor and read through getters, with no
 * setters. As a QObject it cannot be copied, so entries are handed around by pointer or reference.
 */
#ifndef GARBWRIGHT_WEAPONLIST_H
#define GARBWRIGHT_WEAPONLIST_H

#include <QObject>
#include <QString>

// One entry of the weapon catalogue: a whole weapon model or a weapon part.
class weaponList : public QObject
{
    Q_OBJECT
public:
    weaponList(int type, bool part, const QString &fileId, const QString &secondFileId,
               const QString &name, const QString &imageName, const QString &folder);

    int getType() const { return type; }
    bool isPart() const { return part; }
    QString getFileId() const { return fileId; }
    QString getSecondFileId() const { return secondFileId; }
    QString getName() const { return name; }
    QString getImageName() const { return imageName; }
    QString getFolder() const { return folder; }

private:
    // Fields are initialised in this order, which the constructor's list follows.
    int type;
    bool part;
    QString fileId;
    QString secondFileId;
    QString name;
    QString imageName;
    QString folder;
};

#endif
