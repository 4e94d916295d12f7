// "Transmog Weapon" and "Transmog Parts (beta)".
#include "mainwindow/mainwindow.h"

#include "mainwindow/appfolder.h"
#include "mainwindow/messages.h"
#include "mainwindow/waitcursor.h"
#include "transmog/fileops.h"
#include "transmog/installer.h"
#include "ui_mainwindow.h"
#include "weapons/weaponinstall.h"
#include "weapons/weaponlist.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

void MainWindow::transmogWeapon(bool temp)
{
    Q_UNUSED(temp)
    installWeapon(false);
}

void MainWindow::transmogHilt(bool temp)
{
    Q_UNUSED(temp)
    installWeapon(true);
}

// Both buttons end here; `part` selects the pair of boxes and the rename routine. The desired look
// is copied to a work folder, its files are renamed there to the target's ids, and the renamed
// copy is installed into nativePC, so the renaming runs on the copy and not on the extracted data.
void MainWindow::installWeapon(bool part)
{
    QComboBox *desiredBox = part ? ui->comboBoxSelectedHilt : ui->comboBoxSelectedWeapon;
    QComboBox *targetBox = part ? ui->comboBoxTargetedHilt : ui->comboBoxTargetedWeapon;
    // The look-up goes by the text shown in the box, not by its row, so the index fits
    // weaponEntries whatever the box lists. A negative index must be caught before at() is called
    // below.
    const int desiredIndex = findWeapon(desiredBox->currentText());
    const int targetIndex = findWeapon(targetBox->currentText());
    if (desiredIndex < 0 || targetIndex < 0) {
        showMessage(tr("Choose the weapon type, then the look you want on the left and the weapon you carry on "
                       "the right, and press the button again."));
        return;
    }
    const weaponList *desired = weaponEntries.at(desiredIndex);
    const weaponList *target = weaponEntries.at(targetIndex);

    // An empty path from either of the two folder calls ends the install here, before the work
    // folder is touched.
    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    const QString extracted = extractedFolderForInstall();
    if (extracted.isEmpty())
        return;

    // This is a prefix, not the final folder: getFolder() has to bring its own separators. With
    // "/a/b/" the source is <extracted>/wp/a/b/ and the folder checked is <extracted>/wp/a/b/mod.
    const QString source = extracted + QStringLiteral("/wp") + desired->getFolder();
    if (!QFileInfo(source + QStringLiteral("mod")).isDir()) {
        showMessage(tr("\"%1\" (%2) is missing from the extracted data: %3 was not found.")
                        .arg(desired->getName(), desired->getFileId(),
                             QDir::toNativeSeparators(source + QStringLiteral("mod")))
                    + QStringLiteral("\n\n")
                    + tr("Extract the weapon chunk that holds it into your extracted chunk folder, or choose "
                         "another look. Nothing was installed."));
        return;
    }

    gw::WaitCursor wait;
    const QString work = gw::applicationFolder() + QStringLiteral("/workdir/");
    // Leftovers of an interrupted run would otherwise be renamed and installed together with this
    // look.
    QDir(work).removeRecursively();

    QStringList failures;
    bool renameFailed = false;
    QStringList installedFiles;
    const gw::CopyResult staged = copyFolderRecursively(source, work, true);
    if (!staged.ok) {
        failures << staged.error;
    } else {
        const QString stagedMod = work + QStringLiteral("mod/");
        // A model also passes the second file ids of both weapons; a part is renamed by its first
        // id alone.
        const gw::RenameResult renamed = part
            ? gw::renameWeaponPartFiles(stagedMod, desired->getFileId(), target->getFileId())
            : gw::renameWeaponModelFiles(stagedMod, desired->getFileId(), target->getFileId(),
                                         desired->getSecondFileId(), target->getSecondFileId());
        failures << renamed.errors;
        renameFailed = !renamed.ok();
        // Installing depends on a complete rename, so a name clash leaves nativePC as it was.
        if (renamed.ok()) {
            // The destination is the target's folder, relative to nativePC: "/a/b/" gives
            // "wp/a/b/mod".
            const QString installFolder = QStringLiteral("wp") + target->getFolder() + QStringLiteral("mod");
            const gw::InstallOutcome outcome =
                gw::installStagedFolder(stagedMod, game + QStringLiteral("/nativePC"), installFolder);
            failures << outcome.errors;
            installedFiles = outcome.installedFiles;
        }
    }
    QDir(work).removeRecursively();
    // The wait cursor has to go before a message box opens below.
    wait.release();

    // Errors are looked at before the installed files, so an install that managed only some files
    // is still reported as failed.
    if (!failures.isEmpty()) {
        showMessage(tr("\"%1\" could not be installed over \"%2\":").arg(desired->getName(), target->getName())
                    + QLatin1Char('\n') + gw::shortList(failures) + QStringLiteral("\n\n")
                    + (renameFailed ? tr("Nothing was installed: two files of the model would end up with the "
                                         "same name. Check the model's folder in your extracted chunk folder.")
                                    : tr("Close the game and any program using these files, then try again.")));
    } else if (installedFiles.isEmpty()) {
        showMessage(tr("The folder %1 holds no files, so nothing was installed.")
                        .arg(QDir::toNativeSeparators(source + QStringLiteral("mod"))));
    } else {
        showMessage(tr("Done"));
    }
}
