/*
 * Holds one catalogue entry whose fields are set by the constructor and only read afterwards, as
 * there are no setters. Each name is kept in two forms: getters return the first as given, while
 * the untranslated form of a piece gets out only through its image file name. As a QObject an
 * entry cannot be copied, so it is passed by pointer or reference.
 */
#ifndef GARBWRIGHT_ARMORSET_H
#define GARBWRIGHT_ARMORSET_H

#include <QDate>
#include <QObject>
#include <QString>

// One entry of the armor catalogue: a built-in armor set or an armor mod.
class armorSet : public QObject
{
    Q_OBJECT
public:
    // Each piece takes a flag, a name and an untranslated name, in that order. Both names have the
    // same type, so swapping them compiles and shows only in wrong texts and image names.
    armorSet(int armorId, int variant, int armorType, const QString &name, const QString &untranslatedName,
             bool headAvailable, const QString &headName, const QString &untranslatedHeadName,
             bool bodyAvailable, const QString &bodyName, const QString &untranslatedBodyName,
             bool armAvailable, const QString &armName, const QString &untranslatedArmName,
             bool wstAvailable, const QString &wstName, const QString &untranslatedWstName,
             bool legAvailable, const QString &legName, const QString &untranslatedLegName);

    int getArmorId() const { return armorId; }
    int getVariant() const { return variant; }
    int getArmorType() const { return armorType; }
    QString getName() const { return name; }
    QString getUntranslatedName() const { return untranslatedName; }
    QString getHeadName() const { return headName; }
    QString getBodyName() const { return bodyName; }
    QString getArmName() const { return armName; }
    QString getWstName() const { return wstName; }
    QString getLegName() const { return legName; }
    // The piece flags are returned as passed in, not worked out from the names, so the caller has
    // to make the two agree at construction.
    bool hasHead() const { return headAvailable; }
    bool hasBody() const { return bodyAvailable; }
    bool hasArm() const { return armAvailable; }
    bool hasWst() const { return wstAvailable; }
    bool hasLeg() const { return legAvailable; }

    // Preview image file names: the untranslated name without " Set", blanks as
    // "_", then ".png" (whole set) or "_female.png" (a piece).
    QString getPreviewFileName() const;
    QString getHeadFemaleFileName() const;
    QString getBodyFemaleFileName() const;
    QString getArmFemaleFileName() const;
    QString getWstFemaleFileName() const;
    QString getLegFemaleFileName() const;

    // Static, so a base name can be formed from a bare text without an entry; the result has no
    // file extension.
    static QString previewBaseName(const QString &untranslated);

Q_SIGNALS:
    QDate getDate();

private:
    QString name;
    QString untranslatedName;
    int armorType;
    bool headAvailable;
    QString headName;
    QString untranslatedHeadName;
    bool bodyAvailable;
    QString bodyName;
    QString untranslatedBodyName;
    bool armAvailable;
    QString armName;
    QString untranslatedArmName;
    bool wstAvailable;
    QString wstName;
    QString untranslatedWstName;
    bool legAvailable;
    QString legName;
    QString untranslatedLegName;
    // Fields are initialized in the order declared here, not in that of the constructor's
    // parameters, so moving one means moving its initializer too.
    int armorId;
    int variant;
};

#endif
