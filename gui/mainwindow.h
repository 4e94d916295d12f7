#ifndef GARBWRIGHT_MAINWINDOW_H
#define GARBWRIGHT_MAINWINDOW_H

#include "gui/settings.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QString>

#include <memory>

class ArmorPage;
class LanguageMenu;
class WeaponPage;

namespace Ui {
class MainWindow;
}

// The window: the mode and list type boxes, the Language menu, the two folder
// settings, the armor and the weapon page, and the one message box. It runs
// the installs and removals the pages ask for, through the core.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    ArmorPage *armorPage() const;
    WeaponPage *weaponPage() const;

private:
    void modeChanged(int mode);

    // Folders
    void pickGameFolder();
    void pickExtractedFolder();
    void checkFoldersAtStart();
    void reportExtractedContents(const QString &folder);
    QString gameFolderForChange();
    QString extractedFolderForInstall();

    // Installs and removal
    void transmogArmor();
    void transmogWeapon(bool part);
    void removeApplied(const QString &topFolder);

    // Notices and help
    void showArmorHelp();
    void showModsListEmpty();
    void weaponListsRefilled();
    void languageChanged(const QString &code, const QString &name);

    // The one message box, plain text unless asked otherwise, so that names
    // from disk are shown as they are. `details` go behind the box's
    // "Show Details..." button.
    void showMessage(const QString &text, Qt::TextFormat format = Qt::PlainText,
                     const QString &details = QString());

    std::unique_ptr<Ui::MainWindow> ui;
    Settings settings;
    LanguageMenu *languageMenu = nullptr;
    QMessageBox messageBox;
};

#endif
