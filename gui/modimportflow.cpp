// The window's side of downloaded mods: choosing or dropping an archive or
// folder, the preview the player confirms, the import, and removing a mod.
#include "gui/mainwindow.h"

#include "core/appfolder.h"
#include "core/modimport.h"
#include "core/modmanifest.h"
#include "gui/armorpage.h"
#include "gui/importdialog.h"
#include "gui/weaponpage.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// Sets a blank line between the paragraphs of a message or question.
const QString gap = QStringLiteral("\n\n");

// Where the file dialog opens: the folder of the last mod imported in this run.
QString &lastImportFolder()
{
    // Lives until the program ends and starts empty. Callers get a reference, so importModFrom can
    // assign to the call itself.
    static QString folder;
    return folder;
}

// The one archive or folder a drag carries, or nothing.
QString droppedModSource(const QMimeData *data)
{
    // A drag of two mods counts as none, since one import handles one path.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return QString();
    const QUrl url = data->urls().first();
    if (!url.isLocalFile())
        return QString();
    const QString path = url.toLocalFile();
    return gw::looksLikeModSource(path) ? path : QString();
}

// A file dialog that takes an archive, or a folder: the folder selected, or
// the one shown when nothing is selected.
class ModSourceDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;
    QString chosen;

    // With ExistingFile, the base accept() opens a selected folder instead of returning it.
    // Folders therefore go straight to QDialog::accept(), which closes the dialog, while files
    // keep the base checks. With nothing selected, the folder on view is the choice.
    void accept() override
    {
        const QStringList files = selectedFiles();
        const QString first = files.value(0);
        if (first.isEmpty() || QFileInfo(first).isDir()) {
            chosen = first.isEmpty() ? directory().absolutePath() : first;
            QDialog::accept();
            return;
        }
        // Set before the base call, which may keep the dialog open, for instance for a file that
        // does not exist. The caller reads it only after exec() returned Accepted.
        chosen = first;
        QFileDialog::accept();
    }
};

} // namespace

void MainWindow::chooseModToImport()
{
    QString start = lastImportFolder();
    // The folder may have been deleted or unplugged since the last import; the download folder
    // then stands in.
    if (start.isEmpty() || !QFileInfo(start).isDir())
        start = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    ModSourceDialog dialog(this, tr("Import mod: choose an archive, or open a mod's folder and press Import"), start);
    // A native dialog would bypass the accept() above, and folders could not be chosen.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({tr("Mod archives (%1)").arg(gw::modArchivePatterns().join(QLatin1Char(' '))),
                           tr("All files (*)")});
    dialog.setLabelText(QFileDialog::Accept, tr("Import"));
    if (dialog.exec() != QDialog::Accepted || dialog.chosen.isEmpty())
        return;
    importModFrom(dialog.chosen);
}

// Runs in two steps, a scan and a copy, with the player's confirmation between them. Each early
// return before importMod leaves without having asked for any change to the mods folder.
void MainWindow::importModFrom(const QString &path)
{
    const QString mods = gw::modsFolder();
    // Kept even if the import fails or is cancelled. For both /a/b/x.zip and /a/b/Mod this is
    // /a/b.
    lastImportFolder() = QFileInfo(path).absolutePath();

    gw::ModScan scan;
    // The lambda fills a local by reference, and the next lines read it, so runBusy must not
    // return before the work is done.
    runBusy([&scan, &path] { scan = gw::scanMod(path); }, tr("Reading the mod..."));
    // The window may have begun to close during the scan; no dialog should open on it then.
    if (closing)
        return;
    if (!scan.ok()) {
        showMessage(gw::importProblemText(scan.problems.first()) + gap + tr("Nothing was imported."));
        return;
    }

    ImportDialog dialog(scan, mods, this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    gw::ImportOutcome outcome;
    const QString name = dialog.modName();
    runBusy([&] { outcome = gw::importMod(scan, mods, name); }, tr("Importing the mod..."));
    if (!outcome.ok()) {
        showMessage(gw::importProblemText(outcome.problems.first()) + gap
                    + tr("Nothing was imported: the mods folder is as it was."));
        return;
    }

    // The name on disk, taken from the outcome and not from what was typed, is the one the lists
    // are searched for.
    const QString stored = QFileInfo(outcome.folder).fileName();
    // Must come before selectMod, or the armor page would not yet list the new mod.
    reloadMods();
    if (!scan.pieces.isEmpty()) {
        // The enum value serves as the row, so the combo box entries must keep the order of
        // ArmorKind.
        ui->comboBoxArmorType->setCurrentIndex(int(gw::ArmorKind::Mod));
        armorPage()->selectMod(stored);
    }
    QStringList lines;
    // Both values go into one arg() call, so a mod named "A%2" is not filled in a second time.
    lines << tr("\"%1\" was imported into %2.").arg(stored, QDir::toNativeSeparators(outcome.folder));
    if (!scan.pieces.isEmpty())
        lines << tr("%n armor piece(s): choose \"Mods\" in the armor list, select \"%1\" and apply its pieces like "
                    "any look.",
                    nullptr, int(scan.pieces.size()))
                     .arg(stored);
    if (!scan.weapons.isEmpty())
        lines << tr("%n weapon(s): in the weapon view they are under \"Mods\" in the boxes of the look you want.",
                    nullptr, int(scan.weapons.size()));
    if (!scan.otherFiles.isEmpty())
        lines << tr("%n file(s) that belong to no look were left out.", nullptr, int(scan.otherFiles.size()));
    showMessage(lines.join(QLatin1Char('\n')));
}

void MainWindow::removeMod(const QString &modFolder)
{
    const QString mods = gw::modsFolder();
    const QString path = QDir::toNativeSeparators(QDir(mods).absoluteFilePath(modFolder));
    if (!ask(tr("Remove the mod \"%1\"? Its folder %2 is deleted with everything in it.").arg(modFolder, path) + gap
             + tr("Looks you installed from it stay in the game until you remove them with \"Remove selected\" or "
                  "\"Delete All Applied Transmog\".")))
        return;
    // Returns what could not be deleted, empty when all is gone. The lists are reloaded in both
    // cases, as a partial removal changes the folder too.
    const QString left = gw::removeModFolder(mods, modFolder);
    reloadMods();
    if (!left.isEmpty())
        showMessage(tr("The mod \"%1\" could not be removed completely: %2 is still there. Close any program that "
                       "shows or uses that folder, then remove the mod again.")
                        .arg(modFolder, left));
}

void MainWindow::reloadMods()
{
    armorPage()->reloadMods();
    weaponPage()->reloadMods();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedModSource(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        QMainWindow::dragEnterEvent(event);
}

void MainWindow::dropEvent(QDropEvent *event)
{
    // Checked again as in dragEnterEvent. The path is copied into the timer's lambda because the
    // event and its data end with this handler.
    const QString path = droppedModSource(event->mimeData());
    if (path.isEmpty()) {
        QMainWindow::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // The import asks questions: after the drop has ended, so that the
    // program the mod was dragged from is not kept waiting.
    QTimer::singleShot(0, this, [this, path] { importModFrom(path); });
}
