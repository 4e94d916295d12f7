/*
 * Shows the result of a mod scan as a tree and asks for the folder name the mod is to be kept
 * under, without writing to disk itself. The constructor fills the tree once from the scan,
 * proposes a name and connects the signals. From then on each edit of the name runs checkName(),
 * which decides whether OK can be pressed. Once the dialog was accepted, modName() gives the name
 * that passed the check.
 */
#include "gui/importdialog.h"

#include "core/naming.h"
#include "ui_importdialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {

QString modelFolder(const gw::FoundPiece &piece)
{
    return QStringLiteral("pl%1_%2").arg(gw::formatArmorId(piece.id), gw::formatVariant(piece.variant));
}

} // namespace

ImportDialog::ImportDialog(const gw::ModScan &scan, const QString &modsFolder, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ImportDialog)
    , mods(modsFolder)
{
    ui->setupUi(this);
    ui->labelImportSource->setText(
        QCoreApplication::translate("MainWindow", "Found in %1. Nothing is written until you press OK; the mod is then kept in the mods folder under "
           "the name below.")
            .arg(QDir::toNativeSeparators(scan.source)));

    QTreeWidget *tree = ui->treeWidgetFound;
    if (!scan.pieces.isEmpty()) {
        auto *armor = new QTreeWidgetItem(tree, {QCoreApplication::translate("MainWindow", "Armor pieces (%n)", nullptr, int(scan.pieces.size()))});
        for (const gw::FoundPiece &piece : scan.pieces) {
            const QString gender = piece.female ? QCoreApplication::translate("MainWindow", "Female") : QCoreApplication::translate("MainWindow", "Male");
            auto *item = new QTreeWidgetItem(armor, {QCoreApplication::translate("MainWindow", "%1, %2").arg(gw::pieceLabel(piece.piece), gender),
                                                     modelFolder(piece), QString::number(piece.files)});
            item->setToolTip(0, piece.from);
        }
        armor->setExpanded(true);
    }
    if (!scan.weapons.isEmpty()) {
        const gw::WeaponCatalogue catalogue = gw::WeaponCatalogue::build();
        auto *weapons = new QTreeWidgetItem(tree, {QCoreApplication::translate("MainWindow", "Weapons (%n)", nullptr, int(scan.weapons.size()))});
        for (const gw::FoundWeapon &weapon : scan.weapons) {
            // find() gives null for a weapon the catalogue does not know; such a weapon is still
            // listed, under its file identifier in place of a name.
            const gw::WeaponEntry *entry = catalogue.find(weapon.key);
            auto *item = new QTreeWidgetItem(weapons, {entry ? entry->name : weapon.fileId, weapon.fileId,
                                                       QString::number(weapon.files)});
            item->setToolTip(0, weapon.from);
        }
        weapons->setExpanded(true);
    }
    if (!scan.otherFiles.isEmpty()) {
        auto *other = new QTreeWidgetItem(
            tree, {QCoreApplication::translate("MainWindow", "Files that belong to no look, not imported (%n)", nullptr,
                                       int(scan.otherFiles.size()))});
        for (const QString &file : scan.otherFiles)
            new QTreeWidgetItem(other, {file});
        // Up to 20 files are listed open; with 21 the branch starts folded, so that a long list
        // does not push the pieces and weapons out of view.
        other->setExpanded(scan.otherFiles.size() <= 20);
    }
    tree->resizeColumnToContents(0);

    // The proposal is set before textChanged is connected, so it does not reach checkName() by
    // itself; the call at the end of the constructor checks it.
    ui->lineEditModName->setText(gw::suggestedModName(scan.source, mods));
    connect(ui->lineEditModName, &QLineEdit::textChanged, this, &ImportDialog::checkName);
    connect(ui->buttonBoxImport, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBoxImport, &QDialogButtonBox::rejected, this, &QDialog::reject);
    checkName();
}

// Defaulted here because the header only declares Ui::ImportDialog, and deleting it needs the
// complete type.
ImportDialog::~ImportDialog() = default;

QString ImportDialog::modName() const
{
    return ui->lineEditModName->text();
}

void ImportDialog::checkName()
{
    const QString name = modName();
    QString problem;
    // The form of the name is checked before the disk: a name such as "a/b" would otherwise be
    // looked up outside the mods folder's own level. The lookup also finds a plain file of that
    // name.
    if (!gw::validModName(name))
        problem = QCoreApplication::translate("MainWindow", "A mod's name cannot be empty, start or end with a dot or a blank, or hold < > : \" / \\ | ? *.");
    else if (QFileInfo::exists(QDir(mods).absoluteFilePath(name)))
        problem = QCoreApplication::translate("MainWindow", "A mod of that name is already there: choose another name.");
    ui->labelNameProblem->setText(problem);
    ui->labelNameProblem->setVisible(!problem.isEmpty());
    ui->buttonBoxImport->button(QDialogButtonBox::Ok)->setEnabled(problem.isEmpty());
}
