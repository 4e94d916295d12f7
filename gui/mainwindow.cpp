#include "gui/mainwindow.h"

#include "core/appfolder.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/pipeline.h"
#include "core/removal.h"
#include "gui/armorpage.h"
#include "gui/languagemenu.h"
#include "gui/messages.h"
#include "gui/waitcursor.h"
#include "gui/weaponpage.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

const auto pickerOptions = QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;
const QString gap = QStringLiteral("\n\n");

// Where a folder dialog opens: the folder chosen before, or the home folder.
QString pickerStart(const QString &current)
{
    return !current.isEmpty() && QFileInfo(current).isDir() ? current : QDir::homePath();
}

QStringList nativePaths(const QStringList &paths)
{
    QStringList out;
    for (const QString &path : paths)
        out << QDir::toNativeSeparators(path);
    return out;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);

    ui->lineEditMhwFolder->setText(settings.gameFolder());
    ui->lineEditExtracted->setText(settings.extractedFolder());

    ArmorPage *armors = armorPage();
    WeaponPage *weapons = weaponPage();
    weapons->hide();
    ui->comboBoxWeaponType->hide();

    // Link targets come from the settings; with none configured the texts show without a link.
    armors->setToolPageLink(settings.link(Settings::Link::ToolPage));
    armors->setVersionText(QStringLiteral("Garbwright ") + QStringLiteral(GARBWRIGHT_VERSION));
    armors->setCreditVisible(settings.language() != QLatin1String("en"));
    weapons->setTutorialLink(settings.link(Settings::Link::WeaponTutorial));

    languageMenu = new LanguageMenu(ui->menuLanguage, settings, this);
    messageBox.setWindowTitle(tr("Information"));

    connect(ui->comboBoxType, qOverload<int>(&QComboBox::currentIndexChanged), this, &MainWindow::modeChanged);
    connect(ui->comboBoxArmorType, qOverload<int>(&QComboBox::currentIndexChanged), armors,
            [armors](int index) { armors->setListKind(static_cast<gw::ArmorKind>(index)); });
    connect(ui->comboBoxWeaponType, qOverload<int>(&QComboBox::currentIndexChanged), weapons,
            &WeaponPage::setWeaponType);
    connect(ui->toolButtonMhwFolder, &QToolButton::clicked, this, &MainWindow::pickGameFolder);
    connect(ui->toolButtonExtracted, &QToolButton::clicked, this, &MainWindow::pickExtractedFolder);
    connect(languageMenu, &LanguageMenu::languageChanged, this, &MainWindow::languageChanged);

    connect(armors, &ArmorPage::transmogRequested, this, &MainWindow::transmogArmor);
    connect(armors, &ArmorPage::removeAllRequested, this, [this] { removeApplied(QStringLiteral("pl")); });
    connect(armors, &ArmorPage::helpRequested, this, &MainWindow::showArmorHelp);
    connect(armors, &ArmorPage::modsListEmpty, this, &MainWindow::showModsListEmpty);

    connect(weapons, &WeaponPage::modelTransmogRequested, this, [this] { transmogWeapon(false); });
    connect(weapons, &WeaponPage::partTransmogRequested, this, [this] { transmogWeapon(true); });
    connect(weapons, &WeaponPage::removeAllRequested, this, [this] { removeApplied(QStringLiteral("wp")); });
    connect(weapons, &WeaponPage::refilled, this, &MainWindow::weaponListsRefilled);

    checkFoldersAtStart();
    adjustSize();
}

MainWindow::~MainWindow() = default;

ArmorPage *MainWindow::armorPage() const
{
    return ui->widgetArmors;
}

WeaponPage *MainWindow::weaponPage() const
{
    return ui->widgetWeapons;
}

void MainWindow::modeChanged(int mode)
{
    const bool weapons = mode == 1;
    ui->widgetArmors->setHidden(weapons);
    ui->comboBoxArmorType->setHidden(weapons);
    ui->widgetWeapons->setHidden(!weapons);
    ui->comboBoxWeaponType->setHidden(!weapons);
    if (weapons) {
        ui->widgetWeapons->hideHelp();
        ui->widgetWeapons->refill();
    }
    adjustSize();
}

void MainWindow::showMessage(const QString &text, Qt::TextFormat format, const QString &details)
{
    messageBox.setTextFormat(format);
    messageBox.setText(text);
    messageBox.setDetailedText(details);
    messageBox.exec();
}

// ---------------------------------------------------------------------------
// Folders

void MainWindow::pickGameFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select MHW Folder"),
                                                             pickerStart(settings.gameFolder()), pickerOptions);
    // A cancelled dialog gives an empty path: keep what was chosen before.
    if (folder.isEmpty())
        return;
    ui->lineEditMhwFolder->setText(folder);
    settings.setGameFolder(folder);
}

void MainWindow::pickExtractedFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Select Extracted weapons and armors folder"),
                                          pickerStart(settings.extractedFolder()), pickerOptions);
    if (folder.isEmpty())
        return;
    ui->lineEditExtracted->setText(folder);
    settings.setExtractedFolder(folder);
    reportExtractedContents(folder);
}

void MainWindow::checkFoldersAtStart()
{
    if (settings.gameFolder().isEmpty()) {
        showMessage(tr("Please select your monster hunter world setup location") + gap
                    + tr("(the folder where is MonsterHunterWorld.exe located)") + gap
                    + tr("it's C:\\Program Files (x86)\\Steam\\steamapps\\common\\Monster Hunter World if you "
                         "didn't change it"));
        pickGameFolder();
    }
    reportExtractedContents(settings.extractedFolder());
}

void MainWindow::reportExtractedContents(const QString &folder)
{
    const gw::ExtractedContents contents = gw::checkExtractedFolder(folder);
    const QString sameFolder = tr("put the PL and WP folders in the same folder near each others");
    const QString tutorial = tr("look on the nexus mod page for a tutorial on how to do that");
    if (!contents.armors && contents.weapons) {
        showMessage(tr("Your chunk folder contain only weapons files so you won't be able to transmog armors") + gap
                    + tr("If you want to transmog armors you need to extract the armors chunk from your game") + gap
                    + sameFolder + gap + tutorial);
    } else if (contents.armors && !contents.weapons) {
        showMessage(tr("Your chunk folder contain only armors files so you won't be able to transmog weapons") + gap
                    + tr("If you want to transmog weapons you need to extract the weapons folder from your game")
                    + gap + sameFolder + gap + tutorial);
    } else if (!contents.armors && !contents.weapons) {
        showMessage(tr("It looks like your selected chunk folder is empty or it doesn't contain the weapons and "
                       "armors files")
                    + gap
                    + tr("In order for the tool to work you need to extract the armors and weapons chunk folder "
                         "from your game")
                    + gap + sameFolder + gap + tutorial);
    }
}

QString MainWindow::gameFolderForChange()
{
    if (gw::checkGameFolder(settings.gameFolder()) == gw::GameFolderState::NotSet) {
        showMessage(tr("The game folder is not set, so Garbwright does not know where to put or remove files.") + gap
                    + tr("Choose the Monster Hunter World folder (the folder holding MonsterHunterWorld.exe) in "
                         "the next window."));
        pickGameFolder();
        if (gw::checkGameFolder(settings.gameFolder()) == gw::GameFolderState::NotSet)
            return QString();
    }
    const QString folder = settings.gameFolder();
    const gw::GameFolderState state = gw::checkGameFolder(folder);
    if (state == gw::GameFolderState::Ok)
        return folder;
    const QString again = tr("Choose the Monster Hunter World folder again with the \"...\" button under \"Monster "
                             "Hunter World folder\".");
    if (state == gw::GameFolderState::Missing)
        showMessage(tr("The game folder \"%1\" does not exist. Nothing was changed.").arg(QDir::toNativeSeparators(folder))
                    + gap + again);
    else
        showMessage(gw::describe(state, folder) + QLatin1Char(' ') + tr("Nothing was changed.") + gap + again);
    return QString();
}

QString MainWindow::extractedFolderForInstall()
{
    const QString folder = settings.extractedFolder();
    if (folder.isEmpty()) {
        showMessage(tr("The extracted chunk folder is not set, so there is nothing to copy looks from. Nothing "
                       "was changed.")
                    + gap
                    + tr("Choose the folder holding your extracted pl and wp folders with the \"...\" button under "
                         "\"Extracted chunk folder\"."));
        return QString();
    }
    return folder;
}

// ---------------------------------------------------------------------------
// Installs and removal

void MainWindow::transmogArmor()
{
    const ArmorPage *armors = armorPage();

    // A piece without a chosen look is left as the player wears it.
    bool anyChosen = false;
    bool anyFromExtracted = false;
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        if (const gw::ArmorEntry *look = armors->chosenLook(info.piece)) {
            anyChosen = true;
            anyFromExtracted = anyFromExtracted || !look->isMod();
        }
    }
    if (!anyChosen) {
        showMessage(tr("No look is chosen yet, so nothing was installed.") + gap
                    + tr("Select an armor in the list, press an Apply button for each piece you want to change, "
                         "then press Transmog."));
        return;
    }
    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    // Only looks from the extracted data need the extracted folder; mod looks come from beside the program.
    const QString extracted = anyFromExtracted ? extractedFolderForInstall() : QString();
    if (anyFromExtracted && extracted.isEmpty())
        return;

    gw::WaitCursor wait;
    const QString nativePc = gw::nativePcFolder(game);
    const QString mods = gw::applicationFolder() + QStringLiteral("/mods/");
    // The look comes from the chosen gender's data; with the swap it goes to the other gender's folder.
    const bool swap = armors->swapGender();
    const QString sourceGender = armors->female() ? QStringLiteral("f") : QStringLiteral("m");
    const QString targetGender = armors->female() != swap ? QStringLiteral("f") : QStringLiteral("m");

    QStringList failures;
    QStringList details; // every file behind the failures, when the lines above do not name them all
    const auto pieceProblems = [&details](const QString &label, const gw::Result &result) {
        const gw::Summary summary = gw::summarize(result);
        if (!summary.details.isEmpty())
            details << label + QStringLiteral(":\n") + summary.details;
        return label + QStringLiteral(": ") + summary.text;
    };
    int installed = 0;
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        const gw::ArmorEntry *look = armors->chosenLook(info.piece);
        if (!look)
            continue;
        const QString label = gw::pieceLabel(info.piece);
        const gw::ArmorEntry *worn = armors->wornArmor(info.piece);
        if (!worn) {
            failures << tr("%1: no worn piece is chosen for it, so it was not installed. Choose the piece you wear "
                           "in its \"Target:\" box, then press Transmog again.")
                            .arg(label);
            continue;
        }

        QString source;
        if (look->isMod()) {
            source = mods + look->modFolder + QLatin1Char('/') + QLatin1String(info.modFolder);
            if (!QFileInfo(source).isDir()) {
                failures << tr("%1: the mod \"%2\" has no \"%3\" folder. Choose another look for this piece.")
                                .arg(label, look->modFolder, QLatin1String(info.modFolder));
                continue;
            }
        } else {
            source = extracted + QStringLiteral("/pl/") + sourceGender + QStringLiteral("_equip/")
                     + look->modelFolderName() + QLatin1Char('/') + QLatin1String(info.gameFolder);
            if (!QFileInfo(source).isDir()) {
                failures << tr("%1: the look is missing from the extracted data (%2 not found). Extract the armor "
                               "chunk that holds it, or choose another look.")
                                .arg(label, QDir::toNativeSeparators(source));
                continue;
            }
        }

        const QString target = QStringLiteral("pl/") + targetGender + QStringLiteral("_equip/")
                               + worn->modelFolderName() + QLatin1Char('/') + QLatin1String(info.gameFolder);
        const gw::InstallPlan plan = gw::planInstall(
            {source, target, gw::RenameRule::armorPiece(worn->idText(), worn->variantText(), swap)});
        if (!plan.ok()) {
            QString failure = pieceProblems(label, plan.result);
            if (plan.result.has(gw::ProblemKind::RenameCollision))
                failure += QLatin1Char('\n')
                           + tr("This piece was not installed: two of its files would get the same name. Check "
                                "the look's folder in the extracted data.");
            failures << failure;
            continue;
        }
        if (plan.files.isEmpty()) {
            failures << tr("%1: the look's folder %2 holds no files, so nothing was installed.")
                            .arg(label, QDir::toNativeSeparators(source));
            continue;
        }
        const gw::Result result = gw::installPlan(plan, nativePc);
        if (!result.ok())
            failures << pieceProblems(label, result);
        else
            ++installed;
    }
    wait.release();

    if (failures.isEmpty()) {
        showMessage(tr("Done"));
        return;
    }
    QString text = tr("Not every piece could be transmogged:") + gap + gw::shortList(failures);
    if (installed > 0)
        text += gap + tr("The other chosen pieces were installed.");
    showMessage(text, Qt::PlainText, details.join(gap));
}

void MainWindow::transmogWeapon(bool part)
{
    const WeaponPage::Choice choice = part ? weaponPage()->partChoice() : weaponPage()->modelChoice();
    if (!choice.desired || !choice.target) {
        showMessage(tr("Choose the weapon type, then the look you want on the left and the weapon you carry on "
                       "the right, and press the button again."));
        return;
    }
    const gw::WeaponEntry &desired = *choice.desired;
    const gw::WeaponEntry &target = *choice.target;

    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    const QString extracted = extractedFolderForInstall();
    if (extracted.isEmpty())
        return;

    const QString source = extracted + QStringLiteral("/wp") + desired.folder + QStringLiteral("mod");
    if (!QFileInfo(source).isDir()) {
        showMessage(tr("\"%1\" (%2) is missing from the extracted data: %3 was not found.")
                        .arg(desired.name, desired.fileId, QDir::toNativeSeparators(source))
                    + gap
                    + tr("Extract the weapon chunk that holds it into your extracted chunk folder, or choose "
                         "another look. Nothing was installed."));
        return;
    }

    gw::WaitCursor wait;
    const gw::RenameRule rule = part
        ? gw::RenameRule::weaponPart(desired.fileId, target.fileId, desired.companionId(), target.companionId())
        : gw::RenameRule::weaponModel(desired.fileId, target.fileId, desired.companionId(), target.companionId());
    const gw::InstallPlan plan =
        gw::planInstall({source, QStringLiteral("wp") + target.folder + QStringLiteral("mod"), rule});
    gw::Result result = plan.result;
    if (plan.ok() && !plan.files.isEmpty())
        result.merge(gw::installPlan(plan, gw::nativePcFolder(game)));
    wait.release();

    if (!result.ok()) {
        const gw::Summary summary = gw::summarize(result);
        QString text = tr("\"%1\" could not be installed over \"%2\":").arg(desired.name, target.name)
                       + QLatin1Char('\n') + summary.text;
        if (result.has(gw::ProblemKind::RenameCollision))
            text += gap
                    + tr("Nothing was installed: two files of the model would end up with the same name. Check the "
                         "model's folder in your extracted chunk folder.");
        showMessage(text, Qt::PlainText, summary.details);
        return;
    }

    QString text = plan.files.isEmpty()
        ? tr("The folder %1 holds no files, so nothing was installed.").arg(QDir::toNativeSeparators(source))
        : tr("Done");
    QStringList leftOut = result.leftOut;
    leftOut.removeDuplicates();
    if (!leftOut.isEmpty()) {
        // A look with a companion model (a bow's arrows) put over a weapon without one.
        text += gap
                + tr("\"%1\" has no companion model, so these files of \"%2\" were left out:")
                      .arg(target.name, desired.name)
                + QLatin1Char('\n') + gw::shortList(nativePaths(leftOut));
    }
    showMessage(text);
}

void MainWindow::removeApplied(const QString &topFolder)
{
    const QString game = gameFolderForChange();
    if (game.isEmpty())
        return;
    gw::WaitCursor wait;
    const gw::Result result = gw::removeInstalled(gw::nativePcFolder(game), topFolder);
    wait.release();

    QString text;
    gw::Summary summary;
    if (result.ok()) {
        text = tr("Done");
    } else {
        summary = gw::summarize(result);
        text = tr("Some files could not be removed or put back:") + QLatin1Char('\n') + summary.text;
    }
    if (!result.keptChanged.isEmpty()) {
        text += gap + tr("These files were changed after Garbwright installed them, so they were left in place:")
                + QLatin1Char('\n') + gw::shortList(result.keptChanged);
    }
    if (result.foreignFilesLeft > 0) {
        text += gap
                + tr("%n file(s) under nativePC/%1 were not installed by Garbwright and were left in place.",
                     nullptr, result.foreignFilesLeft)
                      .arg(topFolder);
    }
    showMessage(text, Qt::PlainText, summary.details);
}

// ---------------------------------------------------------------------------
// Notices and help

void MainWindow::showArmorHelp()
{
    const QString p = QStringLiteral("</span></p><p><span style=\" font-size:9pt;\">");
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
        + QStringLiteral("</span></p><p><a href=\"")
        + settings.link(Settings::Link::ArmorTutorial).toHtmlEscaped() + linkStyle
        + tr("Tutorial using the samurai layered armor") + QStringLiteral("</span></a></p><p><a href=\"")
        + settings.link(Settings::Link::ArmorTutorialNoLayered).toHtmlEscaped() + linkStyle
        + tr("Tutorial without using samurai layered armor set")
        + QStringLiteral("</span></a></p></body></html><p>")
        + tr("If you tick the gender swap checkbox the transmog will apply to the opposite gender.")
        + QStringLiteral("</p>");
    showMessage(gw::stripEmptyLinks(text), Qt::RichText);
}

void MainWindow::showModsListEmpty()
{
    const QString html =
        tr("<html><head/><body><p><span style=\" font-size:10pt;\">Looks like your mods list is "
           "empty.</span></p><p><span style=\" font-size:10pt;\">In order to install mods follow </span><a "
           "href=\"")
        + settings.link(Settings::Link::ModsTutorial).toHtmlEscaped()
        + tr("\"><span style=\" font-size:10pt; text-decoration: underline; color:#0000ff;\">This "
             "Video</span></a></p></body></html>");
    showMessage(gw::stripEmptyLinks(html), Qt::RichText);
}

void MainWindow::weaponListsRefilled()
{
    // The game does not take heavy bowgun models from nativePC.
    if (weaponPage()->weaponType() == gw::HeavyBowgunType) {
        showMessage(tr("Sorry heavy bow gun users this doesn't work.") + QLatin1Char('\n')
                    + tr("You can try the tool will swap all available models but you won't get result in game."));
    }
}

void MainWindow::languageChanged(const QString &code, const QString &name)
{
    Q_UNUSED(code)
    showMessage(tr("Current Language changed to %1 restart the application to take effect").arg(name)
                + QLatin1Char('\n')
                + tr("Am looking for translators that are willing to help translate the tool including all the "
                     "armors names")
                + QLatin1Char('\n') + tr("If you are willing to help please contact me on the nexus mod page"));
}
