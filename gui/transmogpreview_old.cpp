// The preview of the selected armor, the Apply buttons and the transmog
// preview that holds the pending choice per piece.
#include "mainwindow/mainwindow.h"

#include "armor/armorset.h"
#include "mainwindow/appfolder.h"
#include "ui_mainwindow.h"

#include <QFileInfo>

// Gathers what belongs to one armor piece, so that loops can treat the five pieces alike. The ids,
// the mod name and the pixmaps are references to members of the window: writing through a local
// PieceState changes the window itself, and the struct must not outlive it. The wanted fields hold
// the pending choice, the preview fields the armor selected in the list. modImage begins with a
// slash because it is appended to a mod's folder, while placeholder is a bare file name.
struct MainWindow::PieceState
{
    int &wantedId;
    int &wantedVariant;
    QString &wantedMod;
    QPixmap &wantedPixmap;
    QPixmap &previewPixmap;
    QLabel *previewLabel;
    QLabel *usedLabel;
    QPushButton *applyButton;
    const char *modImage;
    const char *placeholder;
};

// The values are listed in the order of the struct's fields, so a field added or moved there must
// be moved in all five lists. Leg leaves the switch and uses the final return, which gives every
// path a result.
MainWindow::PieceState MainWindow::piece(Piece p)
{
    switch (p) {
    case Piece::Head:
        return {wantedHeadId, wantedHeadVariant, wantedHeadMod, wantedHeadPixmap, previewHeadPixmap,
                ui->labelAddHead, ui->labelUsedHead, ui->pushButtonApplyHead, "/head.png",
                "placeholder_headgear.png"};
    case Piece::Body:
        return {wantedBodyId, wantedBodyVariant, wantedBodyMod, wantedBodyPixmap, previewBodyPixmap,
                ui->labelAddBody, ui->labelUsedBody, ui->pushButtonApplyBody, "/body.png", "placeholder_body.png"};
    case Piece::Arm:
        return {wantedArmId, wantedArmVariant, wantedArmMod, wantedArmPixmap, previewArmPixmap,
                ui->labelAddArm, ui->labelUsedArm, ui->pushButtonApplyArm, "/arm.png", "placeholder_gloves.png"};
    case Piece::Wst:
        return {wantedWstId, wantedWstVariant, wantedWstMod, wantedWstPixmap, previewWstPixmap,
                ui->labelAddWst, ui->labelUsedWst, ui->pushButtonApplyWst, "/wst.png", "placeholder_faulds.png"};
    case Piece::Leg:
        break;
    }
    return {wantedLegId, wantedLegVariant, wantedLegMod, wantedLegPixmap, previewLegPixmap,
            ui->labelAddLeg, ui->labelUsedLeg, ui->pushButtonApplyLeg, "/leg.png", "placeholder_leggings.png"};
}

namespace {
// The numbers are those of int(Piece), so the order of that enumeration must match the cases here
// and in femaleFileName(): head, body, arm, wst, and leg for everything else.
bool hasPiece(const armorSet &e, int p)
{
    switch (p) {
    case 0: return e.hasHead();
    case 1: return e.hasBody();
    case 2: return e.hasArm();
    case 3: return e.hasWst();
    default: return e.hasLeg();
    }
}

QString femaleFileName(const armorSet &e, int p)
{
    switch (p) {
    case 0: return e.getHeadFemaleFileName();
    case 1: return e.getBodyFemaleFileName();
    case 2: return e.getArmFemaleFileName();
    case 3: return e.getWstFemaleFileName();
    default: return e.getLegFemaleFileName();
    }
}

// The longer side becomes `size` and the shape is kept: 200 by 100 scaled to 144 gives 144 by 72.
// A null pixmap is handed back unscaled, which is how a label gets emptied.
QPixmap scaledTo(const QPixmap &pixmap, int size)
{
    if (pixmap.isNull())
        return pixmap;
    return pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::FastTransformation);
}
} // namespace

const armorSet *MainWindow::selectedArmor() const
{
    // No current item (right after a refill) or an item naming no entry: nothing to show or apply.
    const int index = findArmorIndex(ui->listWidgetArmors->currentItem());
    return index < 0 ? nullptr : armorSets.at(index);
}

// For an entry of type 2 the picture comes from the mod's own folder, such as
// mods/<name>/head.png, and the placeholder for that piece stands in when the file does not exist.
// Other entries use the female picture named by the entry, with no check that it is there.
QString MainWindow::lookImagePath(const armorSet &entry, Piece p)
{
    const QString app = gw::applicationFolder();
    const PieceState s = piece(p);
    if (entry.getArmorType() == 2) {
        const QString modImage = app + QStringLiteral("/mods/") + entry.getName() + QLatin1String(s.modImage);
        if (QFileInfo::exists(modImage))
            return modImage;
        return app + QStringLiteral("/armors/") + QLatin1String(s.placeholder);
    }
    return app + QStringLiteral("/armors/") + femaleFileName(entry, int(p));
}

void MainWindow::itemSelectionChanged()
{
    // Without an entry the pictures and buttons stay as they were.
    const armorSet *entry = selectedArmor();
    if (!entry)
        return;
    // Applying everything at once is offered only for a set that has all five pieces; the single
    // buttons further down follow each piece on its own.
    ui->pushButtonApplyAllArmor->setEnabled(entry->hasHead() && entry->hasBody() && entry->hasArm()
                                            && entry->hasWst() && entry->hasLeg());

    const QString app = gw::applicationFolder();
    if (entry->getArmorType() == 2) {
        const QString preview = app + QStringLiteral("/mods/") + entry->getName() + QStringLiteral("/preview.png");
        previewFullPixmap.load(QFileInfo::exists(preview) ? preview
                                                          : app + QStringLiteral("/armors/placeholder_armor.png"));
    } else {
        previewFullPixmap.load(app + QStringLiteral("/armors/") + entry->getPreviewFileName());
    }

    for (Piece p : {Piece::Body, Piece::Head, Piece::Arm, Piece::Leg, Piece::Wst}) {
        PieceState s = piece(p);
        if (hasPiece(*entry, int(p))) {
            s.previewPixmap.load(lookImagePath(*entry, p));
            s.applyButton->setEnabled(true);
        } else {
            // Without this the piece would go on showing the picture of the armor selected before.
            s.previewPixmap = QPixmap();
            s.applyButton->setEnabled(false);
        }
    }

    ui->labelFullArmorPreview->setPixmap(previewFullPixmap);
    for (Piece p : {Piece::Head, Piece::Wst, Piece::Arm, Piece::Leg, Piece::Body}) {
        PieceState s = piece(p);
        // Only the copy on the label is scaled; the member keeps the picture at full size.
        s.previewLabel->setPixmap(scaledTo(s.previewPixmap, 144));
    }
}

// Records the choice but leaves the label alone, so the caller must refresh usedLabel afterwards.
// An entry of type 2 is identified by its name, with -1 as id and variant; any other entry by its
// id and variant.
void MainWindow::applyPiece(const armorSet &entry, Piece p)
{
    PieceState s = piece(p);
    s.wantedPixmap.load(lookImagePath(entry, p));
    if (entry.getArmorType() == 2) {
        s.wantedId = -1;
        s.wantedVariant = -1;
        s.wantedMod = entry.getName();
    } else {
        s.wantedId = entry.getArmorId();
        s.wantedVariant = entry.getVariant();
    }
}

// Replaces the pending choice of this piece only and then shows it; the other four keep theirs.
// With nothing selected, nothing changes.
void MainWindow::applySingle(Piece p)
{
    const armorSet *entry = selectedArmor();
    if (!entry)
        return;
    applyPiece(*entry, p);
    PieceState s = piece(p);
    s.usedLabel->setPixmap(scaledTo(s.wantedPixmap, 128));
}

// This handler and the four after it differ only in the piece they pass on.
void MainWindow::applyHead(bool temp)
{
    Q_UNUSED(temp)
    applySingle(Piece::Head);
}

void MainWindow::applyBody(bool temp)
{
    Q_UNUSED(temp)
    applySingle(Piece::Body);
}

void MainWindow::applyArm(bool temp)
{
    Q_UNUSED(temp)
    applySingle(Piece::Arm);
}

void MainWindow::applyWst(bool temp)
{
    Q_UNUSED(temp)
    applySingle(Piece::Wst);
}

void MainWindow::applyLeg(bool temp)
{
    Q_UNUSED(temp)
    applySingle(Piece::Leg);
}

void MainWindow::applyAllArmor(bool temp)
{
    Q_UNUSED(temp)
    const armorSet *entry = selectedArmor();
    if (!entry)
        return;
    // First all choices are recorded, then the second loop updates the labels.
    for (Piece p : {Piece::Head, Piece::Body, Piece::Arm, Piece::Leg, Piece::Wst}) {
        if (hasPiece(*entry, int(p))) {
            applyPiece(*entry, p);
        } else {
            PieceState s = piece(p);
            // A piece the set lacks does not keep an earlier choice: its picture is emptied, and
            // id and variant go to 0, the values clearTransmogPreview() also sets.
            s.wantedPixmap = QPixmap();
            s.wantedId = 0;
            s.wantedVariant = 0;
        }
    }
    for (Piece p : {Piece::Head, Piece::Wst, Piece::Arm, Piece::Leg, Piece::Body}) {
        PieceState s = piece(p);
        s.usedLabel->setPixmap(scaledTo(s.wantedPixmap, 128));
    }
}

// Drops the pending pictures, ids and variants of all five pieces. The armor selected in the list
// and its preview are not touched.
void MainWindow::clearTransmogPreview(bool temp)
{
    Q_UNUSED(temp)
    for (Piece p : {Piece::Head, Piece::Body, Piece::Arm, Piece::Wst, Piece::Leg}) {
        PieceState s = piece(p);
        s.wantedPixmap = QPixmap();
        // The fixed size keeps the space for the piece, since a label without a picture would
        // otherwise shrink.
        s.usedLabel->setFixedSize(192, 96);
    }
    for (Piece p : {Piece::Head, Piece::Wst, Piece::Arm, Piece::Leg, Piece::Body}) {
        PieceState s = piece(p);
        s.usedLabel->setPixmap(scaledTo(s.wantedPixmap, 144));
        s.wantedId = 0;
        s.wantedVariant = 0;
    }
}
