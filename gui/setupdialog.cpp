/*
 * Builds the dialog that lets the player choose and check the game folder and the extracted data
 * folder. What it shows comes from two sources: the folders kept in Settings, and the two picks
 * that were not stored, refusedGame and pickedDataFolder. showStates() turns these into the folder
 * lines, the state lines and the state of the buttons. The constructor runs it once, and the two
 * pickers and useParent() end with it unless they return early. An accepted folder is stored
 * first, then announced by its signal, then shown, so a receiver that reads the settings finds the
 * new value.
 */
#include "gui/setupdialog.h"

#include "core/appfolder.h"
#include "core/folders.h"
#include "core/steam.h"
#include "gui/messages.h"
#include "gui/settings.h"
#include "ui_setupdialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QUrl>

namespace {

// Links are left unresolved, so the path that is checked and stored is the one the player picked,
// not the target of a link.
const auto pickerOptions = QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;

// Only for text shown to the player. Paths that are stored, compared or sent with a signal keep
// Qt's forward slashes.
QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Where a picker opens: `current` when it is a folder, else `fallback`, else home.
QString startAt(const QString &current, const QString &fallback = QString())
{
    // The empty test comes first because an empty path names no folder. A stored folder that was
    // since deleted fails isDir(), and the next candidate is tried.
    if (!current.isEmpty() && QFileInfo(current).isDir())
        return current;
    if (!fallback.isEmpty() && QFileInfo(fallback).isDir())
        return fallback;
    return QDir::homePath();
}

// "pl" or "wp" when `folder` is one of the game's data folders itself and the
// folder above holds it; empty otherwise.
QString dataFolderName(const QString &folder)
{
    // Only the last part of the path is compared, in lower case: "D:/chunk/PL" gives "pl",
    // "D:/chunk" gives an empty string. The result also serves as the name shown in the state
    // line.
    const QString name = QFileInfo(folder).fileName().toLower();
    if (name != QLatin1String("pl") && name != QLatin1String("wp"))
        return QString();
    return name;
}

QString parentOf(const QString &folder)
{
    // Works on the text of the path, so the folder need not exist: "D:/chunk/pl" gives "D:/chunk".
    return QFileInfo(folder).absolutePath();
}

} // namespace

SetupDialog::SetupDialog(Settings &settings, const QStringList &steamRoots, bool foundThroughSteam, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::SetupDialog)
    , settings(settings)
    , steamRoots(steamRoots)
    , foundThroughSteam(foundThroughSteam)
{
    ui->setupUi(this);
    setWindowIcon(style()->standardIcon(QStyle::SP_DirIcon));
    // Both buttons are made here rather than in the form. Their roles decide which signal of the
    // box they raise: RejectRole leads to reject(), AcceptRole to accept(). They must exist before
    // showStates() runs, since it enables and disables the Done button.
    later = ui->buttonBox->addButton(
        QCoreApplication::translate("MainWindow", "Set up later"), QDialogButtonBox::RejectRole);
    later->setObjectName(QStringLiteral("pushButtonSetUpLater"));
    done = ui->buttonBox->addButton(QCoreApplication::translate("MainWindow", "Done"), QDialogButtonBox::AcceptRole);
    done->setObjectName(QStringLiteral("pushButtonDone"));
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->pushButtonPickGame, &QPushButton::clicked, this, &SetupDialog::pickGame);
    connect(ui->pushButtonPickExtracted, &QPushButton::clicked, this, &SetupDialog::pickExtracted);
    connect(ui->pushButtonUseParent, &QPushButton::clicked, this, &SetupDialog::useParent);

    // The address and the text are both escaped because they are placed inside HTML: an
    // installation path with "&" in it would otherwise break the link.
    ui->labelExtractingHelp->setText(
        QStringLiteral("<a href=\"%1\">%2</a>")
            .arg(QUrl::fromLocalFile(extractingPage()).toString().toHtmlEscaped(),
                QCoreApplication::translate("MainWindow", "How to extract the game's data (help page)")
                    .toHtmlEscaped()));
    // The label must not open the link itself, because it would then not emit linkActivated, and
    // the dialog passes that signal on to its owner.
    ui->labelExtractingHelp->setOpenExternalLinks(false);
    connect(ui->labelExtractingHelp, &QLabel::linkActivated, this, &SetupDialog::linkActivated);
    setMinimumWidth(560);
    // The Tab key skips the two path fields and moves between the buttons, while a click still
    // allows a path to be selected and copied.
    for (QLineEdit *field : { ui->lineEditGame, ui->lineEditExtractedFolder })
        field->setFocusPolicy(Qt::ClickFocus);
    // A stored pl or wp folder itself (an older choice): the folder above is offered.
    const QString stored = settings.extractedFolder();
    // A folder named pl or wp that itself contains a pl or wp folder counts as a proper choice, so
    // the offer is made only when neither is found inside.
    const gw::ExtractedContents inside = gw::checkExtractedFolder(stored);
    if (!stored.isEmpty() && !dataFolderName(stored).isEmpty() && !inside.armors && !inside.weapons)
        pickedDataFolder = stored;
    // This has to come before the focus is chosen below, which depends on whether Done is enabled.
    showStates();
    // The keyboard starts where something is to be done.
    if (!done->isEnabled())
        ui->pushButtonPickGame->setFocus();
    else if (!complete())
        ui->pushButtonPickExtracted->setFocus();
    else
        done->setFocus();
}

// Defined here because the header only declares Ui::SetupDialog, and the unique_ptr needs the full
// type to delete it.
SetupDialog::~SetupDialog() = default;

QString SetupDialog::extractingPage()
{
    return gw::applicationFolder() + QStringLiteral("/help/extracting.html");
}

QPushButton *SetupDialog::setUpLaterButton() const
{
    return later;
}

QPushButton *SetupDialog::doneButton() const
{
    return done;
}

QString SetupDialog::gameState() const
{
    return ui->labelGameState->text();
}

QString SetupDialog::extractedState() const
{
    return ui->labelExtractedState->text();
}

// Judges what is stored, not what is shown: while the folder above a picked pl or wp folder is
// only offered, the stored folder still counts. An empty extracted folder is ruled out explicitly.
bool SetupDialog::complete() const
{
    const QString game = settings.gameFolder();
    const gw::ExtractedContents contents = gw::checkExtractedFolder(settings.extractedFolder());
    return gw::checkGameFolder(game) == gw::GameFolderState::Ok && gw::isGameFolder(game)
        && !settings.extractedFolder().isEmpty() && contents.armors && contents.weapons;
}

// Can be called at any time, since it reads everything anew and changes neither the settings nor
// the two remembered picks. The order of the tests below decides which message wins.
void SetupDialog::showStates()
{
    const QString game = settings.gameFolder();
    ui->lineEditGame->setText(native(game));
    const gw::GameFolderState state = gw::checkGameFolder(game);
    const bool gameOk = state == gw::GameFolderState::Ok && gw::isGameFolder(game);
    QString gameText;
    // A refused pick is reported before anything else, although the path field and the Done button
    // still follow the stored folder. With a good folder stored and a wrong one picked, the line
    // names the wrong one and Done stays enabled.
    if (!refusedGame.isEmpty())
        gameText = QCoreApplication::translate(
            "MainWindow", "\"%1\" does not hold %2, so it is not the Monster Hunter World folder. Nothing was changed.")
                       .arg(native(refusedGame), gw::gameProgramName());
    else if (gameOk && foundThroughSteam)
        gameText
            = QCoreApplication::translate("MainWindow", "Found through Steam: it holds %1.").arg(gw::gameProgramName());
    else if (gameOk)
        gameText = QCoreApplication::translate("MainWindow", "Checked: it holds %1.").arg(gw::gameProgramName());
    else if (state == gw::GameFolderState::NotSet)
        gameText = QCoreApplication::translate("MainWindow", "Not chosen yet. Choose the folder that holds %1.")
                       .arg(gw::gameProgramName());
    else if (state == gw::GameFolderState::Missing)
        gameText = QCoreApplication::translate(
            "MainWindow", "Missing: this folder does not exist. Choose the folder that holds %1.")
                       .arg(gw::gameProgramName());
    else if (state == gw::GameFolderState::Ok)
        gameText = QCoreApplication::translate("MainWindow",
            "This folder does not hold %1, so nothing is installed there. Choose the folder that holds it.")
                       .arg(gw::gameProgramName());
    else
        gameText = gw::describe(state, game);
    ui->labelGameState->setText(gameText);

    const QString extracted = settings.extractedFolder();
    // A pl or wp folder that was picked is shown in place of the stored one, so that the path
    // matches the question asked beneath it.
    QString shownExtracted = pickedDataFolder.isEmpty() ? extracted : pickedDataFolder;
    ui->lineEditExtractedFolder->setText(native(shownExtracted));
    QString extractedText;
    if (!pickedDataFolder.isEmpty()) {
        extractedText = QCoreApplication::translate("MainWindow", "This is the %1 folder; use the folder above?")
                            .arg(dataFolderName(pickedDataFolder));
        // The button carries the full path it would store, so the player sees the result before
        // agreeing: for "D:/chunk/pl" it names "D:/chunk" in the system's own notation.
        ui->pushButtonUseParent->setText(
            QCoreApplication::translate("MainWindow", "Use %1").arg(native(parentOf(pickedDataFolder))));
    } else if (extracted.isEmpty()) {
        extractedText = QCoreApplication::translate("MainWindow",
            "Not chosen yet. Choose the folder into which you extracted the game's pl (armor) and wp "
            "(weapon) folders.");
    } else if (!QFileInfo(extracted).isDir()) {
        extractedText = QCoreApplication::translate(
            "MainWindow", "Missing: this folder does not exist. Choose your extracted chunk folder again.");
    } else {
        const gw::ExtractedContents contents = gw::checkExtractedFolder(extracted);
        if (contents.armors && contents.weapons)
            extractedText = QCoreApplication::translate(
                "MainWindow", "Checked: it holds the pl (armor) and wp (weapon) folders.");
        else if (contents.weapons)
            extractedText = QCoreApplication::translate("MainWindow",
                "It holds only the wp (weapon) folder, so armors cannot be transmogged. Extract the "
                "pl (armor) folder beside it.");
        else if (contents.armors)
            extractedText = QCoreApplication::translate("MainWindow",
                "It holds only the pl (armor) folder, so weapons cannot be transmogged. Extract the "
                "wp (weapon) folder beside it.");
        else
            extractedText = QCoreApplication::translate("MainWindow",
                "It holds neither the pl (armor) nor the wp (weapon) folder. Choose the folder into "
                "which you extracted them.");
    }
    ui->labelExtractedState->setText(extractedText);
    ui->pushButtonUseParent->setVisible(!pickedDataFolder.isEmpty());

    // The game folder alone is enough to finish, so the extracted folder can be chosen another
    // time. Done becomes the default button only when both folders are usable.
    done->setEnabled(gameOk);
    done->setDefault(complete());
}

void SetupDialog::pickGame()
{
    // The Steam guess is used only when the stored game folder is empty or no longer exists.
    const QString start = startAt(settings.gameFolder(), gw::likeliestGameParent(steamRoots));
    const QString picked = QFileDialog::getExistingDirectory(
        this, QCoreApplication::translate("MainWindow", "Select MHW Folder"), start, pickerOptions);
    if (picked.isEmpty())
        return; // cancelled: nothing was checked, nothing changes
    // The check, the stored value, the signal and the refusal message all use this one form of the
    // path.
    const QString folder = gw::absoluteGameFolder(picked);
    if (gw::checkGameFolder(folder) == gw::GameFolderState::Ok && gw::isGameFolder(folder)) {
        // An accepted folder ends an earlier refusal, and since the player chose it by hand the
        // text no longer credits Steam.
        refusedGame.clear();
        foundThroughSteam = false;
        settings.setGameFolder(folder);
        Q_EMIT gameFolderChanged(folder);
    } else {
        // The stored folder stays as it was and no signal is sent. The refusal is shown until a
        // later pick is accepted; cancelling the picker does not remove it.
        refusedGame = folder;
    }
    showStates();
}

void SetupDialog::pickExtracted()
{
    const QString picked = QFileDialog::getExistingDirectory(this,
        QCoreApplication::translate("MainWindow", "Select Extracted weapons and armors folder"),
        startAt(settings.extractedFolder()), pickerOptions);
    if (picked.isEmpty())
        return; // cancelled
    if (!dataFolderName(picked).isEmpty() && !gw::checkExtractedFolder(picked).armors
        && !gw::checkExtractedFolder(picked).weapons) {
        // The pl or wp folder itself: the folder above is the one meant.
        pickedDataFolder = picked;
    } else {
        // Any other folder is stored even when it holds neither pl nor wp, or only one of them;
        // showStates() then says what is lacking. The earlier offer is dropped, or it would hide
        // the new folder.
        pickedDataFolder.clear();
        settings.setExtractedFolder(picked);
        Q_EMIT extractedFolderChanged(picked);
    }
    showStates();
}

void SetupDialog::useParent()
{
    if (pickedDataFolder.isEmpty())
        return;
    // The parent has to be worked out before the field it comes from is cleared. Once the field is
    // empty, showStates() hides the button and shows the stored folder.
    const QString folder = parentOf(pickedDataFolder);
    pickedDataFolder.clear();
    settings.setExtractedFolder(folder);
    Q_EMIT extractedFolderChanged(folder);
    showStates();
}
