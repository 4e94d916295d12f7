#ifndef GARBWRIGHT_WEAPONPAGE_H
#define GARBWRIGHT_WEAPONPAGE_H

#include "core/model.h"

#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;

namespace Ui {
class WeaponPage;
}

// The weapon page: the desired and the targeted model and part, each with its
// picture, the install buttons, the "every type" box and the help text. It
// holds the choice; the window runs the install from it.
class WeaponPage : public QWidget
{
    Q_OBJECT

public:
    explicit WeaponPage(QWidget *parent = nullptr);
    ~WeaponPage() override;

    const gw::WeaponCatalogue &catalogue() const { return weapons; }

    // The weapon type whose models and parts the boxes list (the index of the
    // weapon type box); setting it refills the boxes.
    void setWeaponType(int type);
    int weaponType() const { return type; }

    // Fills the four boxes again from the type (or every type, with the
    // advanced box ticked), each back at its first entry, and reloads the pictures.
    void refill();
    void hideHelp();

    struct Choice
    {
        const gw::WeaponEntry *desired = nullptr;
        const gw::WeaponEntry *target = nullptr;
    };
    // The chosen model (or part) look and the model (or part) it goes over;
    // none when a box is empty.
    Choice modelChoice() const;
    Choice partChoice() const;

    void setTutorialLink(const QString &address);

    // The extracted chunk folder, against which the desired-look boxes mark
    // the looks whose folders are missing (greyed, with a tooltip). Empty: no marks.
    void setExtractedFolder(const QString &folder);

    // Smaller pictures, for screens of laptop size: the part boxes below the
    // pictures then show without scrolling. Off by default.
    void setCompact(bool compact);
    bool isCompact() const { return compact; }

    // Reads the weapons imported into the mods folder again and refills the boxes.
    void reloadMods();

Q_SIGNALS:
    void modelTransmogRequested();
    void partTransmogRequested();
    void removeAllRequested();
    // The boxes were filled again (the type, the advanced box or entering the page).
    void refilled();

private:
    void refreshPreviews();
    void toggleHelp();
    const gw::WeaponEntry *entryOf(const QComboBox *box) const;

    std::unique_ptr<Ui::WeaponPage> ui;
    gw::WeaponCatalogue weapons;
    int type = 0;
    QString helpTemplate; // the help text as the form has it, with "%1" for the address
    QString extracted;
    bool compact = false;
};

#endif
