#ifndef GARBWRIGHT_SETTINGS_H
#define GARBWRIGHT_SETTINGS_H

#include <QSettings>
#include <QString>

#include <memory>

// What Garbwright remembers between runs, stored under organization
// "Garbwright", application "velrond" (gw::openSettings(): the registry on
// Windows, or the file tests point it to). Every key lives here.
class Settings
{
public:
    // The addresses behind the help texts' links, all empty by default; an
    // empty address shows the link text without a link.
    enum class Link { ToolPage, WeaponTutorial, ArmorTutorial, ArmorTutorialNoLayered, ModsTutorial };

    Settings();
    // Reads and writes `store` instead.
    explicit Settings(std::unique_ptr<QSettings> store);
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    QString gameFolder() const;
    void setGameFolder(const QString &folder);

    QString extractedFolder() const;
    void setExtractedFolder(const QString &folder);

    // The interface language code; empty when none was stored yet.
    QString language() const;
    void setLanguage(const QString &code);

    QString link(Link which) const; // trimmed
    void setLink(Link which, const QString &address);

private:
    std::unique_ptr<QSettings> store;
};

#endif
