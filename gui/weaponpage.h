#ifndef GARBWRIGHT_WEAPONPAGE_H
#define GARBWRIGHT_WEAPONPAGE_H

#include "core/model.h"
#include "core/request.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPixmap;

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
    // The "every type" box is ticked: the boxes list every weapon type.
    bool everyType() const;

    // Keeps `image` as the player's own picture of the weapon shown in
    // `label` (a preview), beside the program's pictures, and shows it.
    // False, after pictureNotKept, when it could not be kept.
    bool useOwnPicture(QLabel *label, const QString &image);

    struct Choice
    {
        const gw::WeaponEntry *desired = nullptr;
        const gw::WeaponEntry *target = nullptr;
    };
    // The chosen model (or part) look and the model (or part) it goes over;
    // none when a box is empty.
    Choice modelChoice() const;
    Choice partChoice() const;
    // The install the model (or with `part` the part) button asks for;
    // none when a box is empty.
    std::optional<gw::WeaponRequest> request(bool part) const;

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
    // A picture of the player's could not be kept: why.
    void pictureNotKept(const QString &why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refillBoxes(bool keepChoice);
    QList<QLabel *> previewLabels() const;
    QComboBox *boxOf(const QLabel *label) const;
    int pictureSize() const;
    QPixmap pictureOf(const gw::WeaponEntry &entry) const;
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
