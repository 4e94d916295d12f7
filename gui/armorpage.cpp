/*
 * Runs the armor page: the player selects a look in the list, sees it in the previews and assigns
 * it, whole or piece by piece, to the pending choice, which is then sent out as a request together
 * with the armor worn. Nothing is installed here; the page emits signals for transmogging,
 * removing and importing. The catalogue is the shared source of looks, and list rows, worn-armor
 * boxes and pending choices refer to it by key, so that they can be looked up again after the mods
 * are reloaded. The boxes are filled before their signals are connected, since filling them would
 * otherwise count as a change by the player.
 */
#include "gui/armorpage.h"

#include "core/appfolder.h"
#include "core/looks.h"
#include "gui/cards.h"
#include "gui/controls.h"
#include "gui/messages.h"
#include "ui_armorpage.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImage>
#include <QListWidgetItem>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <utility>

using gw::ArmorEntry;
using gw::Piece;

namespace {

// The widgets of each piece in the form, in the order of gw::Piece.
struct PieceForm
{
    // The piece decides where the widgets of a row are filed. The other fields are pointers to
    // members of the form class, which have a value only once the constructor applies them to a
    // real form.
    Piece piece;
    QLabel *Ui::ArmorPage::*preview;
    QPushButton *Ui::ArmorPage::*apply;
    QLabel *Ui::ArmorPage::*chosen;
    QComboBox *Ui::ArmorPage::*worn;
};
const PieceForm pieceForms[] = {
    {Piece::Head, &Ui::ArmorPage::labelAddHead, &Ui::ArmorPage::pushButtonApplyHead, &Ui::ArmorPage::labelUsedHead,
     &Ui::ArmorPage::comboBoxTHead},
    {Piece::Arm, &Ui::ArmorPage::labelAddArm, &Ui::ArmorPage::pushButtonApplyArm, &Ui::ArmorPage::labelUsedArm,
     &Ui::ArmorPage::comboBoxTArm},
    {Piece::Leg, &Ui::ArmorPage::labelAddLeg, &Ui::ArmorPage::pushButtonApplyLeg, &Ui::ArmorPage::labelUsedLeg,
     &Ui::ArmorPage::comboBoxTLeg},
    {Piece::Wst, &Ui::ArmorPage::labelAddWst, &Ui::ArmorPage::pushButtonApplyWst, &Ui::ArmorPage::labelUsedWst,
     &Ui::ArmorPage::comboBoxTWst},
    {Piece::Body, &Ui::ArmorPage::labelAddBody, &Ui::ArmorPage::pushButtonApplyBody, &Ui::ArmorPage::labelUsedBody,
     &Ui::ArmorPage::comboBoxTBody},
};
// Checks only the number of rows: a piece listed twice in place of another would still compile and
// leave the other one without widgets.
static_assert(sizeof(pieceForms) / sizeof(pieceForms[0]) == gw::PieceCount, "one row per piece");

// Every picture shown on the page at a given size passes through here, so the fitting is the same
// for previews and chosen pieces.
QPixmap scaledTo(const QPixmap &pixmap, int size)
{
    return gw::fitted(pixmap, size);
}

// A picture read afresh from disk (not from the pixmap cache, which would
// miss a picture the player has just replaced); null when there is none.
QPixmap readPicture(const QString &path)
{
    // A file that cannot be decoded gives a null picture just as a missing one does, and
    // pictureOrCard() then draws a card in its place.
    return QPixmap::fromImage(QImage(path));
}

// Ends in a slash, as modFolder() does, so callers append the file name directly.
QString armorsFolder()
{
    return gw::applicationFolder() + QStringLiteral("/armors/");
}

// A card in the placeholders' manner for a look without a picture: its name,
// what it shows and its identifier.
QPixmap drawnCard(const QString &name, const QString &what, const QString &identifier)
{
    // The text rows are laid out for this size: the name may wrap between 24 and 120, the kind of
    // piece takes 120 to 144 and the identifier 146 to 170. A different size would widen the rows
    // but not move them down.
    constexpr int size = 192;
    QPixmap card(size, size);
    // A new pixmap has undefined contents, so it has to be filled before anything is drawn on it.
    card.fill(QColor(52, 58, 70));
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 130, 150), 2));
    painter.drawRoundedRect(QRectF(4, 4, size - 8, size - 8), 10, 10);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // Set in pixels, not points, so that the text keeps its proportion to the card whatever the
    // resolution of the screen.
    font.setPixelSize(18);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(12, 24, size - 24, 96), Qt::AlignCenter | Qt::TextWordWrap, name);
    font.setPixelSize(14);
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(QColor(200, 205, 215));
    painter.drawText(QRect(12, 120, size - 24, 24), Qt::AlignCenter, what);
    painter.drawText(QRect(12, 146, size - 24, 24), Qt::AlignCenter, identifier);
    return card;
}

QString modFolder(const ArmorEntry &entry)
{
    return gw::modsFolder() + QLatin1Char('/') + entry.modFolder + QLatin1Char('/');
}

} // namespace

// The order of the steps matters: the form is set up before its widgets are filed per piece, the
// boxes and the list are filled next, and the signals are connected last.
ArmorPage::ArmorPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ArmorPage)
    , armors(gw::ArmorCatalogue::build(gw::modsFolder()))
{
    ui->setupUi(this);
    for (const PieceForm &form : pieceForms) {
        // Filed by piece and not by row number, so the order of the rows above does not decide
        // which widgets belong to a piece.
        PieceWidgets &w = widgets(form.piece);
        w = {ui.get()->*form.preview, ui.get()->*form.apply, ui.get()->*form.chosen, ui.get()->*form.worn};
    }
    // Kept because setToolPageLink() overwrites the label. Each call then starts from the text
    // with its placeholder and not from an earlier result.
    toolPageTemplate = ui->label->text();

    // The look list narrows as the player types in the field above it.
    connect(ui->lineEditFilterArmors, &QLineEdit::textChanged, this,
            [this](const QString &text) { gw::filterList(ui->listWidgetArmors, text); });
    // The actions: Transmog first and prominent, Delete All apart and red.
    gw::styleMainAction(ui->commandLinkButtonTransmog);
    gw::styleSecondaryAction(ui->commandLinkButtonClearTransmogPreview);
    gw::styleDestructiveAction(ui->commandLinkButtonDeleteAll);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
    // The player's own picture of a look: dropped on a preview or chosen from its context menu.
    for (QLabel *label : ownPictureLabels()) {
        // The label needs both: without accepted drops Qt sends it no drag events, and without the
        // filter they would not reach eventFilter().
        label->setAcceptDrops(true);
        label->installEventFilter(this);
        label->setToolTip(gw::ownPictureHint());
    }

    // Placeholders until a look is selected.
    fullPreview.load(armorsFolder() + QStringLiteral("placeholder_armor.png"));
    showFullPreview();
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        state(info.piece).previewPixmap.load(armorsFolder() + QLatin1String(info.placeholder));
        widgets(info.piece).preview->setPixmap(scaledTo(state(info.piece).previewPixmap, previewPixels()));
    }
    clearChoice();

    // The worn-armor boxes hold every set: sized to the longest name the
    // catalogue has instead of measuring each item's text at the first layout,
    // which was most of the window's start-up.
    for (QComboBox *box : {ui->comboBoxTargetedArmor, ui->comboBoxTHead, ui->comboBoxTArm, ui->comboBoxTLeg,
                           ui->comboBoxTWst, ui->comboBoxTBody}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(26);
        gw::makeSearchable(box);
    }

    // Under the list of mods: import one, remove the selected one.
    importModButton = new QPushButton(QCoreApplication::translate("MainWindow", "Import mod..."), this);
    importModButton->setObjectName(QStringLiteral("pushButtonImportMod"));
    importModButton->setToolTip(QCoreApplication::translate(
        "MainWindow", "Import an armor or weapon mod as you downloaded it: an archive (.zip, .7z, .rar) or a folder. "
                      "You can also drop it onto the window."));
    removeModButton = new QPushButton(QCoreApplication::translate("MainWindow", "Remove mod"), this);
    removeModButton->setObjectName(QStringLiteral("pushButtonRemoveMod"));
    removeModButton->setEnabled(false);
    ui->verticalLayout_3->addWidget(importModButton);
    ui->verticalLayout_3->addWidget(removeModButton);
    importModButton->hide();
    removeModButton->hide();
    connect(importModButton, &QPushButton::clicked, this, &ArmorPage::importModRequested);
    connect(removeModButton, &QPushButton::clicked, this, [this] {
        // The selection is read again at the click, so the signal carries the folder of the mod
        // selected at that moment and nothing is sent for a built-in look.
        if (const ArmorEntry *entry = selectedLook(); entry && entry->isMod())
            Q_EMIT removeModRequested(entry->modFolder);
    });

    // Runs before the connections below. The first item added to an empty box becomes its current
    // one, and with wornPieceChanged() already connected that would switch the worn set to
    // "Custom".
    fillWornBoxes();
    refillList();
    clearChoice(); // the empty slots show the worn pieces now that the boxes are filled

    connect(ui->listWidgetArmors, &QListWidget::itemSelectionChanged, this, &ArmorPage::showSelectedLook);
    connect(ui->pushButtonApplyAllArmor, &QPushButton::clicked, this, &ArmorPage::applyAll);
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        // Copied so that the lambdas below keep the piece itself and not a reference to the loop's
        // variable.
        const Piece piece = info.piece;
        connect(widgets(piece).apply, &QPushButton::clicked, this, [this, piece] { applyPiece(piece); });
        connect(widgets(piece).worn, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &ArmorPage::wornPieceChanged);
        // An empty slot of the transmog preview shows the worn piece.
        connect(widgets(piece).worn, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, piece] { showChosen(piece); });
    }
    connect(ui->comboBoxTargetedArmor, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ArmorPage::wornSetChanged);
    connect(ui->commandLinkButtonClearTransmogPreview, &QCommandLinkButton::clicked, this, &ArmorPage::clearChoice);
    // The request is put together at the click, so it holds the choice, the worn armor and the
    // gender settings as they are then.
    connect(ui->commandLinkButtonTransmog, &QCommandLinkButton::clicked, this,
            [this] { Q_EMIT transmogRequested(request()); });
    connect(ui->commandLinkButtonDeleteAll, &QCommandLinkButton::clicked, this, &ArmorPage::removeAllRequested);
    connect(ui->pushButtonHTU, &QPushButton::clicked, this, &ArmorPage::helpRequested);
}

// Defined here and not in the class because deleting the form needs the full Ui::ArmorPage, which
// this source has from ui_armorpage.h.
ArmorPage::~ArmorPage() = default;

void ArmorPage::fillWornBoxes()
{
    // The built-in sets in the order the list shows looks (by shown name),
    // "Custom" last; a piece's box lists only the sets that have the piece.
    QVector<const ArmorEntry *> sets;
    for (const ArmorEntry &entry : armors.entries()) {
        if (!entry.isMod())
            sets << &entry;
    }
    // Sorts pointers, so the catalogue keeps its own order, which is needed below to find its
    // first set. Sets with equal names stay in catalogue order.
    std::stable_sort(sets.begin(), sets.end(), [](const ArmorEntry *a, const ArmorEntry *b) {
        return a->name.localeAwareCompare(b->name) < 0;
    });
    for (const ArmorEntry *entry : std::as_const(sets)) {
        ui->comboBoxTargetedArmor->addItem(entry->name, entry->key);
        for (const gw::PieceInfo &info : gw::pieceTable()) {
            if (entry->hasPiece(info.piece))
                widgets(info.piece).worn->addItem(entry->pieceName(info.piece), entry->key);
        }
    }
    // Added without a key and as the last item. wornSetChanged() knows it by the empty key and
    // wornPieceChanged() by its position, so nothing may be added after it.
    ui->comboBoxTargetedArmor->addItem(QCoreApplication::translate("MainWindow", "Custom"));

    // The set worn at first is the first of the table, as before the sorting.
    if (!sets.isEmpty()) {
        const ArmorEntry *first = nullptr;
        for (const ArmorEntry &entry : armors.entries()) {
            if (!entry.isMod()) {
                first = &entry;
                break;
            }
        }
        // Found by key, since sorting may have put the set at any row.
        ui->comboBoxTargetedArmor->setCurrentIndex(ui->comboBoxTargetedArmor->findData(first->key));
        for (const gw::PieceInfo &info : gw::pieceTable()) {
            QComboBox *box = widgets(info.piece).worn;
            // findData() gives -1 when this set lacks the piece, which leaves the box without a
            // current item; wornArmor() then reports no worn armor.
            box->setCurrentIndex(box->findData(first->key));
        }
    }
}

// Switches the list between built-in looks and mods. The empty-list signal comes after the refill,
// as only then does the count belong to the new kind; reloadMods() refills without sending it.
void ArmorPage::setListKind(gw::ArmorKind listKind)
{
    kind = listKind;
    importModButton->setVisible(kind == gw::ArmorKind::Mod);
    removeModButton->setVisible(kind == gw::ArmorKind::Mod);
    refillList();
    if (kind == gw::ArmorKind::Mod && ui->listWidgetArmors->count() == 0)
        Q_EMIT modsListEmpty();
}

// Rebuilds the rows from the catalogue and so loses the selection. The previews keep showing the
// look selected before until another one is selected.
void ArmorPage::refillList()
{
    ui->listWidgetArmors->clear();
    gw::FolderFinder finder(extracted);
    for (const ArmorEntry &entry : armors.entries()) {
        if (entry.kind != kind)
            continue;
        auto *item = new QListWidgetItem(entry.name);
        // The key, not the name, leads from the row back to the catalogue, so two looks may share
        // a name.
        item->setData(Qt::UserRole, entry.key);
        // A built-in look whose folder is in neither gender's data cannot be
        // installed: greyed, with the folder it needs.
        if (!entry.isMod() && !extracted.isEmpty()) {
            // The male data is looked at only when the female data lacks the folder, and one find
            // is enough to keep the look ungreyed. When both lack it, the tip names the female
            // path. While no extracted folder is set, nothing is checked and nothing is greyed.
            const gw::LookSource female = gw::armorModelSource(finder, extracted, true, entry);
            if (!female.found && !gw::armorModelSource(finder, extracted, false, entry).found) {
                item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
                item->setToolTip(QCoreApplication::translate(
                                     "MainWindow", "Not in your extracted data: %1 is missing. Extract the armor "
                                                   "chunk that holds it to use this look.")
                                     .arg(QDir::toNativeSeparators(female.path)));
                // Set only on greyed rows; on the others it reads as false. The row's flags are
                // untouched, so a greyed look can still be selected and viewed.
                item->setData(Qt::UserRole + 1, true);
            }
        }
        ui->listWidgetArmors->addItem(item);
    }
    ui->listWidgetArmors->sortItems(Qt::AscendingOrder);
    // The new rows know nothing of the text already in the filter field, so it is applied again.
    gw::filterList(ui->listWidgetArmors, ui->lineEditFilterArmors->text());
    removeModButton->setEnabled(false);
}

// Reads the mods again after one was added or removed. Pending choices are held as keys, so those
// still in the catalogue survive, and those whose mod is gone are cleared and their slots redrawn.
// The worn-armor boxes need no refill because they list only built-in sets.
void ArmorPage::reloadMods()
{
    armors = gw::ArmorCatalogue::build(gw::modsFolder());
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        if (!state(info.piece).chosenKey.isEmpty() && !armors.find(state(info.piece).chosenKey)) {
            clearPiece(info.piece);
            showChosen(info.piece);
        }
    }
    refillList();
}

// Searches the rows now in the list, so it finds a mod only while mods are shown and after
// reloadMods() has taken it in. A folder "abc" is looked up as "mod:abc". Making the row current
// also brings up its previews through the selection signal.
bool ArmorPage::selectMod(const QString &folder)
{
    const QString key = QStringLiteral("mod:") + folder;
    for (int i = 0; i < ui->listWidgetArmors->count(); ++i) {
        QListWidgetItem *item = ui->listWidgetArmors->item(i);
        if (item->data(Qt::UserRole).toString() == key) {
            ui->listWidgetArmors->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

QPixmap ArmorPage::pictureOrCard(const QString &path, const ArmorEntry &entry, const QString &what) const
{
    const QPixmap picture = readPicture(path);
    if (!picture.isNull())
        return picture;
    // The identifier on the card lets the player tell apart looks without pictures: the folder of
    // a mod, or the model folder of a built-in look.
    const QString identifier = entry.isMod() ? entry.modFolder : entry.modelFolderName();
    return drawnCard(entry.name, what, identifier);
}

void ArmorPage::setExtractedFolder(const QString &folder)
{
    // Setting the same folder again is ignored because a refill would drop the player's selection.
    if (folder == extracted)
        return;
    extracted = folder;
    refillList();
}

const ArmorEntry *ArmorPage::selectedLook() const
{
    // No current item (right after a refill): nothing to show or apply.
    const QListWidgetItem *item = ui->listWidgetArmors->currentItem();
    // Also null when the key is no longer in the catalogue, so every caller has to test the
    // result.
    return item ? armors.find(item->data(Qt::UserRole).toString()) : nullptr;
}

// Gives the picture to show. A mod without one falls back to the placeholder, while the path of a
// built-in look is returned unchecked and a missing file becomes a drawn card in pictureOrCard().
// As it may name the shared placeholder, it must not serve as a place to write to;
// ownPicturePath() does that.
QString ArmorPage::pieceImagePath(const ArmorEntry &entry, Piece piece) const
{
    const gw::PieceInfo &info = gw::pieceInfo(piece);
    if (entry.isMod()) {
        const QString image = modFolder(entry) + QLatin1String(info.modImage);
        return QFileInfo::exists(image) ? image : armorsFolder() + QLatin1String(info.placeholder);
    }
    return armorsFolder() + entry.pieceImageFileName(piece);
}

// Fills the previews from the selected look and leaves the pending choice alone. Without a
// selection it only disables the remove button.
void ArmorPage::showSelectedLook()
{
    const ArmorEntry *entry = selectedLook();
    removeModButton->setEnabled(entry && entry->isMod());
    if (!entry)
        return;
    ui->pushButtonApplyAllArmor->setEnabled(entry->hasAllPieces());

    if (entry->isMod()) {
        const QString preview = modFolder(*entry) + QStringLiteral("preview.png");
        fullPreview = readPicture(
            QFileInfo::exists(preview) ? preview : armorsFolder() + QStringLiteral("placeholder_armor.png"));
    } else {
        fullPreview = pictureOrCard(
            armorsFolder() + entry->previewFileName(), *entry, QCoreApplication::translate("MainWindow", "Whole set"));
    }
    showFullPreview();

    for (const gw::PieceInfo &info : gw::pieceTable()) {
        PieceState &s = state(info.piece);
        const bool has = entry->hasPiece(info.piece);
        // The note takes the place of the preview picture in the piece's state, so setCompact()
        // can fit it again like any other picture.
        if (has)
            s.previewPixmap = pictureOrCard(pieceImagePath(*entry, info.piece), *entry, gw::pieceLabel(info.piece));
        else // a piece the look lacks says so
            s.previewPixmap = gw::noteCard(QCoreApplication::translate("MainWindow", "This look has no %1 piece.")
                                               .arg(gw::pieceLabel(info.piece)),
                                           previewPixels());
        widgets(info.piece).apply->setEnabled(has);
        widgets(info.piece).preview->setPixmap(scaledTo(s.previewPixmap, previewPixels()));
    }
}

// Stores the key together with the unscaled picture, so the slot keeps its picture when another
// look is selected. It draws nothing: callers follow it with showChosen().
void ArmorPage::choosePiece(const ArmorEntry &entry, Piece piece)
{
    PieceState &s = state(piece);
    s.chosenKey = entry.key;
    s.chosenPixmap = pictureOrCard(pieceImagePath(entry, piece), entry, gw::pieceLabel(piece));
}

void ArmorPage::clearPiece(Piece piece)
{
    PieceState &s = state(piece);
    s.chosenKey.clear();
    s.chosenPixmap = QPixmap();
}

// Brings the slot of a piece in line with its state, and has to be called after each change to the
// choice or the worn armor. A chosen look wins over the worn piece.
void ArmorPage::showChosen(Piece piece)
{
    QLabel *label = widgets(piece).chosen;
    if (!state(piece).chosenKey.isEmpty()) {
        label->setPixmap(scaledTo(state(piece).chosenPixmap, chosenPixels()));
        // Removes the "No look chosen" tip that an empty slot may have left on the label.
        label->setToolTip(QString());
        return;
    }
    // No look chosen: the worn piece, greyed, stays as it is.
    QPixmap worn;
    if (const ArmorEntry *entry = wornArmor(piece))
        worn = pictureOrCard(pieceImagePath(*entry, piece), *entry, gw::pieceLabel(piece));
    else
        worn = readPicture(armorsFolder() + QLatin1String(gw::pieceInfo(piece).placeholder));
    label->setPixmap(gw::greyedCard(worn, QCoreApplication::translate("MainWindow", "no look chosen"),
                                    chosenPixels()));
    label->setToolTip(QCoreApplication::translate("MainWindow", "No look chosen: the %1 you wear stays as it is.")
                          .arg(gw::pieceLabel(piece)));
}

void ArmorPage::showFullPreview()
{
    // Scaled to its frame at every size, never cropped.
    ui->labelFullArmorPreview->setPixmap(scaledTo(fullPreview, fullPreviewPixels()));
}

void ArmorPage::setCompact(bool on)
{
    if (on == compact)
        return;
    compact = on;
    // Must be changed together with the fixed sizes set below, as one value serves the full
    // preview and all five pieces.
    const int box = compact ? 136 : 192; // the frame around a picture of the selected look
    ui->listWidgetArmors->setFixedWidth(compact ? 170 : 200);
    // The worn-armor boxes are narrower too; a longer name shows in full in
    // the open box. (A box keeps the smallest width it first worked out, so
    // the new one is set outright.)
    for (QComboBox *worn : {ui->comboBoxTargetedArmor, ui->comboBoxTHead, ui->comboBoxTArm, ui->comboBoxTLeg,
                            ui->comboBoxTWst, ui->comboBoxTBody}) {
        worn->setMinimumContentsLength(compact ? 14 : 26);
        // The size hint is asked for after the new contents length is set, since it depends on it.
        // 0 lifts the fixed minimum again when the page leaves the compact layout.
        worn->setMinimumWidth(compact ? worn->sizeHint().width() : 0);
    }
    ui->labelFullArmorPreview->setFixedSize(box, box);
    showFullPreview();
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        const PieceWidgets &w = widgets(info.piece);
        w.preview->setFixedSize(box, box);
        // Scaled from the stored picture and not from the one on the label, so switching back and
        // forth does not wear the picture down.
        w.preview->setPixmap(scaledTo(state(info.piece).previewPixmap, previewPixels()));
        w.chosen->setFixedSize(chosenPixels(), chosenPixels());
        showChosen(info.piece);
    }
}

void ArmorPage::applyPiece(Piece piece)
{
    const ArmorEntry *entry = selectedLook();
    if (!entry || !entry->hasPiece(piece))
        return;
    choosePiece(*entry, piece);
    showChosen(piece);
}

// Replaces the pending choice for all pieces by the selected look; without a selection the old
// choice stays.
void ArmorPage::applyAll()
{
    const ArmorEntry *entry = selectedLook();
    if (!entry)
        return;
    // A set applied whole drops the choice for the pieces it does not have.
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        if (entry->hasPiece(info.piece))
            choosePiece(*entry, info.piece);
        else
            clearPiece(info.piece);
        showChosen(info.piece);
    }
}

void ArmorPage::clearChoice()
{
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        clearPiece(info.piece);
        showChosen(info.piece);
    }
}

void ArmorPage::wornSetChanged(int index)
{
    const QString key = ui->comboBoxTargetedArmor->itemData(index).toString();
    if (key.isEmpty()) // "Custom": the piece boxes stay as they are
        return;
    // Each box changed below calls wornPieceChanged() at once, which would take it for a change by
    // the player and turn the set just picked into "Custom". The flag holds that back until all
    // pieces are set, while the slots of the preview are still redrawn through their own
    // connection.
    settingWholeSet = true;
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        QComboBox *box = widgets(info.piece).worn;
        // A set without this piece gives -1 and leaves the box without a current item, which
        // counts as no armor worn there.
        box->setCurrentIndex(box->findData(key));
    }
    settingWholeSet = false;
}

void ArmorPage::wornPieceChanged()
{
    // The last item is "Custom". Selecting it calls wornSetChanged(), which stops at the empty
    // key, so the two handlers do not keep calling each other.
    if (!settingWholeSet)
        ui->comboBoxTargetedArmor->setCurrentIndex(ui->comboBoxTargetedArmor->count() - 1);
}

// Lists only the pieces with a chosen look, in the order of the piece table, so an untouched page
// gives a request without pieces. The worn armor of a listed piece stays unset when its box has no
// current item.
gw::ArmorRequest ArmorPage::request() const
{
    gw::ArmorRequest out;
    out.female = female();
    out.swapGender = swapGender();
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        const ArmorEntry *look = chosenLook(info.piece);
        if (!look)
            continue;
        gw::ArmorPieceRequest piece;
        piece.piece = info.piece;
        piece.look = *look;
        if (const ArmorEntry *worn = wornArmor(info.piece))
            piece.worn = *worn;
        out.pieces << piece;
    }
    return out;
}

void ArmorPage::clearChosen(Piece piece)
{
    clearPiece(piece);
    showChosen(piece);
}

// Null both when nothing is chosen and when the chosen key is not in the catalogue.
const ArmorEntry *ArmorPage::chosenLook(Piece piece) const
{
    const QString &key = pieceStates[gw::pieceIndex(piece)].chosenKey;
    return key.isEmpty() ? nullptr : armors.find(key);
}

const ArmorEntry *ArmorPage::wornArmor(Piece piece) const
{
    const QComboBox *box = pieceWidgets[gw::pieceIndex(piece)].worn;
    // A box without a current item gives an empty key here.
    const ArmorEntry *entry = armors.find(box->currentData().toString());
    return entry && entry->hasPiece(piece) ? entry : nullptr;
}

bool ArmorPage::female() const
{
    return ui->radioButtonFemale->isChecked();
}

bool ArmorPage::swapGender() const
{
    return ui->checkBoxSwapGender->isChecked();
}

void ArmorPage::setToolPageLink(const QString &address)
{
    // Without an address there is no page to go to: no text that looks like a link.
    ui->label->setText(gw::resolveLinkPlaceholder(toolPageTemplate, address));
    // An address made only of blanks counts as none.
    ui->label->setVisible(!address.trimmed().isEmpty());
}

void ArmorPage::setVersionText(const QString &text)
{
    ui->labelInfo->setText(text);
}

void ArmorPage::setCreditVisible(bool visible)
{
    // A credit that names nobody ("Translated by:" as it stands) is not shown.
    const QString credit = ui->labelTrCredit->text().trimmed();
    // Trimming comes first, so a credit with blanks after its colon is also seen as naming nobody.
    const bool namesSomeone = !credit.isEmpty() && !credit.endsWith(QLatin1Char(':'));
    ui->labelTrCredit->setVisible(visible && namesSomeone);
}

void ArmorPage::focusList()
{
    ui->listWidgetArmors->setFocus(Qt::OtherFocusReason);
}

// Used twice, to set the labels up and to recognise them in eventFilter(), so a label added here
// gets both. The slots of the transmog preview are not among them.
QList<QLabel *> ArmorPage::ownPictureLabels() const
{
    return {ui->labelFullArmorPreview, ui->labelAddHead, ui->labelAddBody, ui->labelAddArm, ui->labelAddWst,
            ui->labelAddLeg};
}

// The file that a picture dropped on this label would replace, whether or not it exists yet. An
// empty answer means the label takes no picture now: no look is selected, or the look lacks that
// piece.
QString ArmorPage::ownPicturePath(const QLabel *label) const
{
    const ArmorEntry *entry = selectedLook();
    if (!entry)
        return QString();
    if (label == ui->labelFullArmorPreview)
        return entry->isMod() ? modFolder(*entry) + QStringLiteral("preview.png")
                              : armorsFolder() + entry->previewFileName();
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        if (widgets(info.piece).preview != label)
            continue;
        if (!entry->hasPiece(info.piece))
            return QString();
        return entry->isMod() ? modFolder(*entry) + QLatin1String(info.modImage)
                              : armorsFolder() + entry->pieceImageFileName(info.piece);
    }
    return QString();
}

bool ArmorPage::useOwnPicture(QLabel *label, const QString &image)
{
    const QString target = ownPicturePath(label);
    if (target.isEmpty())
        return false;
    const QFileInfo info(target);
    QString error;
    // Passes on the folder and the name without its last extension: for ".../preview.png" the name
    // is "preview". A failure is reported by signal and leaves the pictures on the page as they
    // were.
    if (!gw::keepOwnPicture(image, info.absolutePath(), info.completeBaseName(), &error)) {
        Q_EMIT pictureNotKept(error);
        return false;
    }
    // The new picture in the previews and in the pending choice that shows it.
    showSelectedLook();
    // The replaced picture may belong to a look already chosen or to the worn armor in an empty
    // slot, so all slots read their pictures again.
    for (const gw::PieceInfo &info : gw::pieceTable()) {
        if (const ArmorEntry *chosen = chosenLook(info.piece))
            choosePiece(*chosen, info.piece);
        showChosen(info.piece);
    }
    return true;
}

bool ArmorPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || !ownPictureLabels().contains(label))
        return QWidget::eventFilter(watched, event);
    // The second argument tells whether the label can take a picture at this moment. A handled
    // event ends here and does not reach the label.
    if (gw::ownPictureDragDrop(event, !ownPicturePath(label).isEmpty(),
                               [this, label](const QString &image) { useOwnPicture(label, image); }))
        return true;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        // Swallows the event without a menu, since there is no file to replace.
        if (ownPicturePath(label).isEmpty())
            return true;
        QMenu menu(this);
        QAction *choose = menu.addAction(gw::ownPictureAction());
        // exec() waits for the player and returns null when the menu is dismissed, which does not
        // match the action, so nothing happens then.
        if (menu.exec(static_cast<QContextMenuEvent *>(event)->globalPos()) == choose) {
            const QString image = gw::chooseOwnPicture(this);
            if (!image.isEmpty())
                useOwnPicture(label, image);
        }
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}
