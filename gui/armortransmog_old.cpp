// The armor install, the two removal buttons and the armor help.
#include "mainwindow/mainwindow.h"

#include "mainwindow/appfolder.h"
#include "mainwindow/messages.h"
#include "mainwindow/waitcursor.h"
#include "transmog/fileops.h"
#include "transmog/installer.h"
#include "transmog/installplan.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

gw::CopyResult MainWindow::copyFolderRecursively(QString source, QString destination, bool overwrite)
{
    return gw::copyFolderRecursively(source, destination, overwrite);
}

// Flips between the two folder names, trailing slash included. The match is exact, so anything
// other than "m_equip/" comes back as "m_equip/"; for the two expected values, calling it twice
// gives the first value back.
QString MainWindow::oppositeGenderFolder(QString folder) const
{
    return folder == QLatin1String("m_equip/") ? QStringLiteral("f_equip/") : QStringLiteral("m_equip/");
}

// Installs the chosen look of each piece over its target armor. Everything that can stop the whole
// run is settled before the loop; inside it each piece stands alone, so a piece that fails adds a
// text to the failures and the next one still runs. One message at the end sums up the result.
void MainWindow::transmog(bool temp)
{
    Q_UNUSED(temp)
    struct Row
    {
        QString label;
        // The sign picks the source: 0 means no look chosen, a positive number is a look in the
        // extracted data, and a negative one means the look comes from the mod in wantedMod.
        int wantedId;
        int wantedVariant;
        QString wantedMod;
        // Goes into the target path as it stands, unlike wantedId, which passes through
        // formatArmorId first. The same holds for targetVariant.
        QString targetId;
        QString targetVariant;
        QString folder;    // piece folder of the game's data, also where the look is installed
        // Differs from the game's folder only for the head, which is "head" in a mod and "helm" in
        // the game.
        QString modFolder; // piece folder inside an armor mod
    };
    // The row order is also the install order and the order in which failures are listed.
    const Row rows[] = {
        {tr("Head"), wantedHeadId, wantedHeadVariant, wantedHeadMod, targetHeadId, targetHeadVariant,
         QStringLiteral("helm"), QStringLiteral("head")},
        {tr("Arms"), wantedArmId, wantedArmVariant, wantedArmMod, targetArmId, targetArmVariant,
         QStringLiteral("arm"), QStringLiteral("arm")},
        {tr("Legs"), wantedLegId, wantedLegVariant, wantedLegMod, targetLegId, targetLegVariant,
         QStringLiteral("leg"), QStringLiteral("leg")},
        {tr("Waist"), wantedWstId, wantedWstVariant, wantedWstMod, targetWstId, targetWstVariant,
         QStringLiteral("wst"), QStringLiteral("wst")},
        {tr("Body"), wantedBodyId, wantedBodyVariant, wantedBodyMod, targetBodyId, targetBodyVariant,
         QStringLiteral("body"), QStringLiteral("body")},
    };

    // A piece whose look was never chosen (identifier 0) is left as the player wears it.
    bool anyChosen = false;
    // Kept apart from anyChosen because mod looks are chosen but need no extracted data:
    // identifiers 12, 0 and -1 set both flags, while 0 and -1 set only anyChosen.
    bool anyFromExtracted = false;
    for (const Row &row : rows) {
        anyChosen = anyChosen || row.wantedId != 0;
        anyFromExtracted = anyFromExtracted || row.wantedId > 0;
    }
    if (!anyChosen) {
        showMessage(tr("No look is chosen yet, so nothing was installed.") + QStringLiteral("\n\n")
                    + tr("Select an armor in the list, press an Apply button for each piece you want to change, "
                         "then press Transmog."));
        return;
    }
    // An empty folder ends the run here, before the work folder is cleared or a piece is touched.
    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    // Only looks from the extracted data need the extracted folder; mod looks come from beside the program.
    const QString extracted = anyFromExtracted ? extractedFolderForInstall() : QString();
    // The flag has to be part of this test: with mod looks alone the extracted path is empty on
    // purpose and the run must go on.
    if (anyFromExtracted && extracted.isEmpty())
        return;

    gw::WaitCursor wait;
    const QString app = gw::applicationFolder();
    const QString work = app + QStringLiteral("/workdir/");
    // Clears leftovers of an earlier run, since the plans below are made with paths inside this
    // folder.
    QDir(work).removeRecursively();

    const bool swap = ui->checkBoxSwapGender->isChecked();
    QString gender = ui->radioButtonFemale->isChecked() ? QStringLiteral("f_equip/") : QStringLiteral("m_equip/");
    // Fixed before the loop, so the gender flips further down change only the target. With female
    // and swap ticked, looks are read from pl/f_equip/ and installed under pl/m_equip/. When only
    // mods are chosen this path has no root, but no row uses it then.
    const QString sourceRoot = extracted + QStringLiteral("/pl/") + gender;

    QStringList failures;
    int installed = 0;
    for (const Row &row : rows) {
        if (row.wantedId == 0)
            continue;
        const bool fromMod = row.wantedId < 0;
        const QString pieceFolder = fromMod ? row.modFolder : row.folder;
        // A mod look is read from mods/<mod>/head/ beside the program, an extracted one from
        // pl<id>_<variant>/helm/ under sourceRoot.
        const QString source = fromMod
            ? app + QStringLiteral("/mods/") + row.wantedMod + QLatin1Char('/') + pieceFolder + QLatin1Char('/')
            : sourceRoot + QStringLiteral("pl") + formatArmorId(row.wantedId) + QLatin1Char('_')
                + formatVariant(row.wantedVariant) + QLatin1Char('/') + pieceFolder + QLatin1Char('/');
        // Tested before planning so that the message can tell the player which source is lacking
        // and what to do about it.
        if (!QFileInfo(source).isDir()) {
            failures << (fromMod ? tr("%1: the mod \"%2\" has no \"%3\" folder. Choose another look for this "
                                      "piece.")
                                       .arg(row.label, row.wantedMod, pieceFolder)
                                 : tr("%1: the look is missing from the extracted data (%2 not found). Extract "
                                      "the armor chunk that holds it, or choose another look.")
                                       .arg(row.label, QDir::toNativeSeparators(source)));
            continue;
        }

        // Each file is copied once, straight to its renamed place in the game
        // folder; the plan gives the files, names and messages that staging
        // the piece in the work folder and renaming it there would give.
        const QString staged = work + pieceFolder + QLatin1Char('/');
        // The gender passed here is the one ticked on the page, not the flipped one; swap is
        // handed over separately.
        const gw::InstallPlan plan = gw::planPieceInstall(source, staged, row.targetId, row.targetVariant, swap,
                                                          ui->radioButtonFemale->isChecked());
        // Both plan checks leave the loop turn before installPlannedFiles, so a piece with a
        // faulty plan is not installed in part.
        if (!plan.copyError.isEmpty()) {
            failures << row.label + QStringLiteral(": ") + plan.copyError;
            continue;
        }
        if (!plan.renameErrors.isEmpty()) {
            failures << row.label + QStringLiteral(": ") + plan.renameErrors.join(QLatin1Char('\n')) + QLatin1Char('\n')
                            + tr("This piece was not installed: two of its files would get the same name. Check "
                                 "the look's folder in the extracted data.");
            continue;
        }

        if (swap)
            gender = oppositeGenderFolder(gender);
        // Uses row.folder even for a mod look, so a mod's "head" files land in the game's "helm"
        // folder. The path is relative to nativePC.
        const QString target = QStringLiteral("pl/") + gender + QStringLiteral("pl") + row.targetId
                               + QLatin1Char('_') + row.targetVariant + QLatin1Char('/') + row.folder;
        // Flips back for the next row. Without this, every second installed piece would go to the
        // wrong gender's folder.
        if (swap)
            gender = oppositeGenderFolder(gender);

        const gw::InstallOutcome outcome =
            gw::installPlannedFiles(plan, game + QStringLiteral("/nativePC"), target);
        // A run without errors may still have installed nothing; that counts as a failure, so the
        // player isn't told "Done" for an empty look folder.
        if (!outcome.ok())
            failures << row.label + QStringLiteral(": ") + outcome.errors.join(QLatin1Char('\n'));
        else if (outcome.installedFiles.isEmpty())
            failures << tr("%1: the look's folder %2 holds no files, so nothing was installed.")
                            .arg(row.label, QDir::toNativeSeparators(source));
        else
            ++installed;
    }
    QDir(work).removeRecursively();
    // Released before the message opens, so the wait cursor doesn't stay while the player reads
    // it.
    wait.release();

    if (failures.isEmpty()) {
        showMessage(tr("Done"));
        return;
    }
    QString text = tr("Not every piece could be transmogged:") + QStringLiteral("\n\n") + gw::shortList(failures);
    // With three pieces chosen and one failed, installed is 2 and the sentence is added; if the
    // only chosen piece failed, it is left out.
    if (installed > 0)
        text += QStringLiteral("\n\n") + tr("The other chosen pieces were installed.");
    showMessage(text);
}

// Shared by both removal buttons, which differ only in the folder under nativePC: "pl" for armor,
// "wp" for weapons.
void MainWindow::removeApplied(const QString &topFolder)
{
    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    gw::WaitCursor wait;
    const gw::RemovalOutcome outcome = gw::removeInstalled(game + QStringLiteral("/nativePC"), topFolder);
    wait.release();

    QString text;
    if (outcome.ok()) {
        text = tr("Done");
    } else {
        text = tr("Some files could not be removed or put back:") + QLatin1Char('\n')
               + gw::shortList(outcome.errors) + QStringLiteral("\n\n")
               + tr("Close the game and any program using these files, then press the button again.");
    }
    // This note and the next don't depend on outcome.ok(), so they can follow "Done" as well as
    // the error text.
    if (!outcome.keptChanged.isEmpty()) {
        text += QStringLiteral("\n\n")
                + tr("These files were changed after Garbwright installed them, so they were left in place:")
                + QLatin1Char('\n') + gw::shortList(outcome.keptChanged);
    }
    if (outcome.foreignFilesLeft > 0) {
        // The count fills %n inside tr(), and arg() then fills %1 with the folder.
        text += QStringLiteral("\n\n")
                + tr("%n file(s) under nativePC/%1 were not installed by Garbwright and were left in place.",
                     nullptr, outcome.foreignFilesLeft)
                      .arg(topFolder);
    }
    showMessage(text);
}

void MainWindow::deleteAll(bool temp)
{
    Q_UNUSED(temp)
    removeApplied(QStringLiteral("pl"));
}

void MainWindow::deleteAllWeapons(bool temp)
{
    Q_UNUSED(temp)
    removeApplied(QStringLiteral("wp"));
}

void MainWindow::howToUse(bool temp)
{
    Q_UNUSED(temp)
    const QString p = QStringLiteral("</span></p><p><span style=\" font-size:9pt;\">");
    // Begins by closing the href attribute and the opening tag, so it must directly follow an
    // address.
    const QString linkStyle = QStringLiteral("\"><span style=\" text-decoration: underline; color:#0000ff;\">");
    const QString text =
        QStringLiteral("<html><head/><body><p><span style=\" font-size:9pt;\">1)")
        + tr("First things first you need to select the target armor eather by chosing a full set on target box "
             "or each piece of armor you want the skin to be replace on the right side")
        + QStringLiteral(".</span></p><p><span style=\" font-size:9pt;\">")
        + tr("I recommend using setting target to Samurai Layered Armor it make life easier if you have it.") + p
        + tr("If you don't have it then you need to select all what you are wearing on the right side(Transmog "
             "Preview).")
        + p
        + tr("If you want to replace the skin of an Alpha or Beta armor part and it doesn't have the Alpha or "
             "Beta version on the targeted list, just use the normal low rank version for exemple: ")
        + p
        + tr("My character wear Odogaron Alpha helmet I want to replace it with Nergigante Beta helmet skin, in "
             "targeted armor select Odogaron, the skin will be applied to both Odogaron Low Rank and Odogaron "
             "Alpha armor.")
        + p
        + tr("The same apply for the armors that doesn't have Alpha and Beta for exemple replacing Jagras skin "
             "will replace all the Low rank and High rank Jagras armors.")
        + p
        + tr("2)Chose the armor on left and pick any piece you want you can combine different armors parts.") + p
        + tr("3)Once you have all the parts you want on the transmog preview hit Transmog and you done!") + p
        + tr("To see the change you need to unequipe and equipe the targeted armor.")
        + QStringLiteral("</span></p><p><a href=\"") + link(gw::linkkeys::armorTutorial).toHtmlEscaped()
        + linkStyle + tr("Tutorial using the samurai layered armor")
        + QStringLiteral("</span></a></p><p><a href=\"")
        + link(gw::linkkeys::armorTutorialNoLayered).toHtmlEscaped() + linkStyle
        + tr("Tutorial without using samurai layered armor set")
        + QStringLiteral("</span></a></p></body></html><p>")
        + tr("If you tick the gender swap checkbox the transmog will apply to the opposite gender.")
        + QStringLiteral("</p>");
    // The text is HTML, so the format is given explicitly.
    showMessage(gw::stripEmptyLinks(text), Qt::RichText);
}
