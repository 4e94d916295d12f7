/*
 * Reads and writes the program's preferences through one QSettings object, which each Settings
 * owns. Getters look the value up on every call, with no copy kept here, so a value just set is
 * what the next read returns. A missing entry reads as an empty string.
 */
#include "gui/settings.h"

#include "core/settingsstore.h"

#include <utility>

namespace {
// Changing a key's text orphans the values players have already saved.
const QString gameFolderKey = QStringLiteral("MHWFolder");
const QString extractedFolderKey = QStringLiteral("ExtractedFolder");
const QString languageKey = QStringLiteral("language");

QString linkKey(Settings::Link which)
{
    switch (which) {
    case Settings::Link::ToolPage:
        return QStringLiteral("Links/ToolPage");
    case Settings::Link::WeaponTutorial:
        return QStringLiteral("Links/WeaponTutorial");
    case Settings::Link::ArmorTutorial:
        return QStringLiteral("Links/ArmorTutorial");
    case Settings::Link::ArmorTutorialNoLayered:
        return QStringLiteral("Links/ArmorTutorialNoLayered");
    // Leaves the switch for the final return, so a value outside the enum also yields a key.
    case Settings::Link::ModsTutorial:
        break;
    }
    return QStringLiteral("Links/ModsTutorial");
}
} // namespace

Settings::Settings()
    : store(gw::openSettings())
{
}

Settings::Settings(std::unique_ptr<QSettings> store)
    : store(std::move(store))
{
}

QString Settings::gameFolder() const
{
    return store->value(gameFolderKey).toString();
}

void Settings::setGameFolder(const QString &folder)
{
    store->setValue(gameFolderKey, folder);
}

QString Settings::extractedFolder() const
{
    return store->value(extractedFolderKey).toString();
}

void Settings::setExtractedFolder(const QString &folder)
{
    store->setValue(extractedFolderKey, folder);
}

QString Settings::language() const
{
    return store->value(languageKey).toString();
}

void Settings::setLanguage(const QString &code)
{
    store->setValue(languageKey, code);
}

QString Settings::link(Link which) const
{
    // Trimmed so that an entry of spaces counts as no address.
    return store->value(linkKey(which)).toString().trimmed();
}

void Settings::setLink(Link which, const QString &address)
{
    store->setValue(linkKey(which), address);
}
