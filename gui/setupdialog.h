#ifndef GARBWRIGHT_SETUPDIALOG_H
#define GARBWRIGHT_SETUPDIALOG_H

#include <QDialog>
#include <QString>
#include <QStringList>

#include <memory>

class QPushButton;
class Settings;

namespace Ui {
class SetupDialog;
}

// The two folders Garbwright works between, each with its state and a
// picker: the game folder (which must hold MonsterHunterWorld.exe) and the
// extracted chunk folder (which should hold pl and wp). A folder is stored as
// soon as it is chosen and accepted; a cancelled picker changes nothing and
// reports nothing. "Set up later" closes the dialog as it is.
class SetupDialog : public QDialog
{
    Q_OBJECT

public:
    // `steamRoots`: where the game picker opens when no game folder is set.
    // `foundThroughSteam`: the stored game folder was just found in Steam.
    SetupDialog(Settings &settings, const QStringList &steamRoots, bool foundThroughSteam,
                QWidget *parent = nullptr);
    ~SetupDialog() override;

    // The state lines as shown under each folder.
    QString gameState() const;
    QString extractedState() const;
    // Both folders usable: the game's folder and a folder with pl and wp.
    bool complete() const;

    QPushButton *setUpLaterButton() const;
    QPushButton *doneButton() const;

    // The path of the bundled page on extracting the game's data.
    static QString extractingPage();

Q_SIGNALS:
    // A link of the dialog was activated (the bundled help page).
    void linkActivated(const QString &link);
    // A folder was stored.
    void gameFolderChanged(const QString &folder);
    void extractedFolderChanged(const QString &folder);

private:
    void pickGame();
    void pickExtracted();
    void useParent();
    void showStates();

    std::unique_ptr<Ui::SetupDialog> ui;
    Settings &settings;
    QStringList steamRoots;
    bool foundThroughSteam = false;
    QString refusedGame;      // a picked folder that was not the game's, named in the state line
    QString pickedDataFolder; // a picked pl or wp folder itself, not stored
    QPushButton *later = nullptr;
    QPushButton *done = nullptr;
};

#endif
