/*
 * Keeps the texts, flags and numbers of one catalogue entry and derives preview image file names
 * from them. The constructor only stores its arguments, with no check or lookup. Each file name
 * getter passes one untranslated name through previewBaseName and appends its own ending, so the
 * spelling rule lives in one place. The names are built as text at each call, without looking at
 * the disk.
 */
#include "armor/armorset.h"

// No parent is passed to QObject, so whoever creates an entry must delete it or give it a parent.
armorSet::armorSet(int armorId, int variant, int armorType, const QString &name, const QString &untranslatedName,
                   bool headAvailable, const QString &headName, const QString &untranslatedHeadName,
                   bool bodyAvailable, const QString &bodyName, const QString &untranslatedBodyName,
                   bool armAvailable, const QString &armName, const QString &untranslatedArmName,
                   bool wstAvailable, const QString &wstName, const QString &untranslatedWstName,
                   bool legAvailable, const QString &legName, const QString &untranslatedLegName)
    : QObject(nullptr),
      name(name),
      untranslatedName(untranslatedName),
      armorType(armorType),
      headAvailable(headAvailable),
      headName(headName),
      untranslatedHeadName(untranslatedHeadName),
      bodyAvailable(bodyAvailable),
      bodyName(bodyName),
      untranslatedBodyName(untranslatedBodyName),
      armAvailable(armAvailable),
      armName(armName),
      untranslatedArmName(untranslatedArmName),
      wstAvailable(wstAvailable),
      wstName(wstName),
      untranslatedWstName(untranslatedWstName),
      legAvailable(legAvailable),
      legName(legName),
      untranslatedLegName(untranslatedLegName),
      armorId(armorId),
      variant(variant)
{
}

// Image names are built from the untranslated names so that one set of
// preview images serves every language. Apostrophes and Greek letters stay.
QString armorSet::previewBaseName(const QString &untranslated)
{
    QString base = untranslated;
    // Must come before the blanks are replaced, as "_Set" would no longer match. Each " Set" goes
    // wherever it stands: "Leather Alpha Set" becomes "Leather Alpha" here and "Leather_Alpha"
    // below.
    base.remove(QStringLiteral(" Set"), Qt::CaseSensitive);
    base.replace(QLatin1Char(' '), QLatin1Char('_'));
    return base;
}

QString armorSet::getPreviewFileName() const
{
    return previewBaseName(untranslatedName) + QStringLiteral(".png");
}

// headAvailable plays no part here: an empty untranslated name still gives "_female.png", so
// hasHead() has to tell whether there is a piece.
QString armorSet::getHeadFemaleFileName() const
{
    return previewBaseName(untranslatedHeadName) + QStringLiteral("_female.png");
}

QString armorSet::getBodyFemaleFileName() const
{
    return previewBaseName(untranslatedBodyName) + QStringLiteral("_female.png");
}

QString armorSet::getArmFemaleFileName() const
{
    return previewBaseName(untranslatedArmName) + QStringLiteral("_female.png");
}

QString armorSet::getWstFemaleFileName() const
{
    return previewBaseName(untranslatedWstName) + QStringLiteral("_female.png");
}

QString armorSet::getLegFemaleFileName() const
{
    return previewBaseName(untranslatedLegName) + QStringLiteral("_female.png");
}
