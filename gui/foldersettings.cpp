// The two folder settings, the start-up check of the extracted folder and the
// checks an install or removal makes before it touches the game folder.
#include "mainwindow/mainwindow.h"

#include "ui_mainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>

namespace {
// Shared by both folder pickers. Leaving symbolic links unresolved stores the path as the player
// chose it, not the link's target.
const auto pickerOptions = QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;
}

void MainWindow::searchMhwFolder(bool temp)
{
    Q_UNUSED(temp)
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Select MHW Folder"), QStringLiteral("/home"), pickerOptions);
    // A cancelled dialog gives an empty path: keep what was chosen before.
    if (folder.isEmpty())
        return;
    ui->lineEditMhwFolder->setText(folder);
    // The setting, not the text field, is what the checks below read. It is written before this
    // method returns, so a caller can read it back at once to learn whether a folder was chosen.
    settings->setValue(QStringLiteral("MHWFolder"), folder);
}

// Works like searchMhwFolder with its own field and key. The choice is stored without looking
// inside; howToGetChunkFolder is what looks for the pl and wp entries.
void MainWindow::searchExtractedFolder(bool temp)
{
    Q_UNUSED(temp)
    const QString folder = QFileDialog::getExistingDirectory(
        this, tr("Select Extracted weapons and armors folder"), QStringLiteral("/home"), pickerOptions);
    if (folder.isEmpty())
        return;
    ui->lineEditExtracted->setText(folder);
    settings->setValue(QStringLiteral("ExtractedFolder"), folder);
}

// Reads both settings first, asks for the game folder if none is set, then reports what the
// extracted folder lacks. Only names directly inside that folder count, and they must be exactly
// "pl" and "wp".
void MainWindow::howToGetChunkFolder(bool temp)
{
    Q_UNUSED(temp)
    const QStringList entries = QDir(settings->value(QStringLiteral("ExtractedFolder")).toString()).entryList();
    const bool gameFolderEmpty = settings->value(QStringLiteral("MHWFolder")).toString().isEmpty();
    bool armors = false;
    bool weapons = false;
    for (const QString &entry : entries) {
        if (entry == QLatin1String("pl"))
            armors = true;
        if (entry == QLatin1String("wp"))
            weapons = true;
    }

    const QString gap = QStringLiteral("\n\n");
    if (gameFolderEmpty) {
        showMessage(tr("Please select your monster hunter world setup location") + gap
                    + tr("(the folder where is MonsterHunterWorld.exe located)") + gap
                    + tr("it's C:\\Program Files (x86)\\Steam\\steamapps\\common\\Monster Hunter World if you "
                         "didn't change it"));
        // The outcome is not examined here: after a cancel the setting stays empty and the check
        // of the extracted folder goes on. gameFolderForChange asks again when the folder is
        // needed.
        searchMhwFolder(false);
    }

    const QString sameFolder = tr("put the PL and WP folders in the same folder near each others");
    const QString tutorial = tr("look on the nexus mod page for a tutorial on how to do that");
    // At most one of the three messages appears: only wp present reports missing armors, only pl
    // reports missing weapons, neither reports both. With both present nothing is shown.
    if (!armors && weapons) {
        showMessage(tr("Your chunk folder contain only weapons files so you won't be able to transmog armors") + gap
                    + tr("If you want to transmog armors you need to extract the armors chunk from your game") + gap
                    + sameFolder + gap + tutorial);
    } else if (armors && !weapons) {
        showMessage(tr("Your chunk folder contain only armors files so you won't be able to transmog weapons") + gap
                    + tr("If you want to transmog weapons you need to extract the weapons folder from your game")
                    + gap + sameFolder + gap + tutorial);
    } else if (!armors && !weapons) {
        showMessage(tr("It looks like your selected chunk folder is empty or it doesn't contain the weapons and "
                       "armors files")
                    + gap
                    + tr("In order for the tool to work you need to extract the armors and weapons chunk folder "
                         "from your game")
                    + gap + sameFolder + gap + tutorial);
    }
}

// An empty result means the player has already been told why, and the caller must stop before
// changing files. An unset folder gets one chance to be picked here; a folder that is set but not
// there is only reported.
QString MainWindow::gameFolderForChange()
{
    QString folder = settings->value(QStringLiteral("MHWFolder")).toString();
    if (folder.isEmpty()) {
        showMessage(tr("The game folder is not set, so Garbwright does not know where to put or remove files.")
                    + QStringLiteral("\n\n")
                    + tr("Choose the Monster Hunter World folder (the folder holding MonsterHunterWorld.exe) in "
                         "the next window."));
        searchMhwFolder(false);
        // searchMhwFolder returns nothing, so the setting is read again. If it is still empty, the
        // dialog was cancelled.
        folder = settings->value(QStringLiteral("MHWFolder")).toString();
        if (folder.isEmpty())
            return QString();
    }
    // Also covers a path stored in an earlier session whose folder has since been moved or whose
    // drive is absent. A path that names a plain file fails as well.
    if (!QFileInfo(folder).isDir()) {
        showMessage(tr("The game folder \"%1\" does not exist. Nothing was changed.").arg(QDir::toNativeSeparators(folder))
                    + QStringLiteral("\n\n")
                    + tr("Choose the Monster Hunter World folder again with the \"...\" button under \"Monster "
                         "Hunter World folder\"."));
        return QString();
    }
    return folder;
}

// Unlike gameFolderForChange, this opens no picker: it explains where to choose the folder and
// returns empty, which tells the caller to stop. A path that is set is passed on without looking
// at the disk.
QString MainWindow::extractedFolderForInstall()
{
    const QString folder = settings->value(QStringLiteral("ExtractedFolder")).toString();
    if (folder.isEmpty()) {
        showMessage(tr("The extracted chunk folder is not set, so there is nothing to copy looks from. Nothing "
                       "was changed.")
                    + QStringLiteral("\n\n")
                    + tr("Choose the folder holding your extracted pl and wp folders with the \"...\" button under "
                         "\"Extracted chunk folder\"."));
        return QString();
    }
    return folder;
}
