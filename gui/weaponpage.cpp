/*
 * Runs the page on which the player pairs a desired weapon look with a target weapon, separately
 * for models and for parts. The catalogue fills four boxes, and each item carries the key of its
 * entry; entryOf() turns the current item back into that entry for the pictures, the choices and
 * the request. A new type, extracted folder or mod list leads to refillBoxes(), which rebuilds the
 * boxes, reloads the pictures and emits refilled(). The page installs nothing itself: its buttons
 * only emit signals, and request() supplies the chosen pair.
 */
#include "gui/weaponpage.h"

#include "core/appfolder.h"
#include "core/looks.h"
#include "gui/cards.h"
#include "gui/messages.h"
#include "gui/controls.h"
#include "ui_weaponpage.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <iterator>
#include <vector>

WeaponPage::WeaponPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WeaponPage)
    , weapons(gw::WeaponCatalogue::build(gw::modsFolder()))
{
    ui->setupUi(this);
    // The text is kept with its placeholder still in it, so setTutorialLink() can be called again
    // with another address.
    helpTemplate = ui->label_9->text();
    ui->label_9->hide();

    // The boxes are searched by typing any part of a name, and are as wide as
    // their longest entry.
    for (QComboBox *box : {ui->comboBoxSelectedWeapon, ui->comboBoxTargetedWeapon, ui->comboBoxSelectedHilt,
                           ui->comboBoxTargetedHilt}) {
        gw::makeSearchable(box);
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    // A picture of the player's own is dropped on a preview or chosen from its context menu.
    for (QLabel *label : previewLabels()) {
        label->setAcceptDrops(true);
        label->setContextMenuPolicy(Qt::DefaultContextMenu);
        // Drops and context menus on the labels are handled in eventFilter(), so QLabel needs no
        // subclass.
        label->installEventFilter(this);
        label->setToolTip(gw::ownPictureHint());
    }
    // With autoDefault set, Enter presses the button that has the focus, not just the space bar.
    for (QPushButton *button : {static_cast<QPushButton *>(ui->commandLinkButtonTransmogWeapon),
                                static_cast<QPushButton *>(ui->commandLinkButtonTransmogHilt),
                                static_cast<QPushButton *>(ui->commandLinkButtonHTUWT),
                                static_cast<QPushButton *>(ui->commandLinkButtonDeleteAppliedW)})
        button->setAutoDefault(true);
    gw::styleMainAction(ui->commandLinkButtonTransmogWeapon);
    gw::styleSecondaryAction(ui->commandLinkButtonTransmogHilt);
    gw::styleSecondaryAction(ui->commandLinkButtonHTUWT);
    gw::styleDestructiveAction(ui->commandLinkButtonDeleteAppliedW);

    for (QComboBox *box : {ui->comboBoxSelectedWeapon, ui->comboBoxTargetedWeapon, ui->comboBoxSelectedHilt,
                           ui->comboBoxTargetedHilt})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &WeaponPage::refreshPreviews);
    // clicked is emitted only when the player uses the box, so setting it from code does not
    // refill the page.
    connect(ui->checkBoxNCSwap, &QCheckBox::clicked, this, &WeaponPage::refill);
    connect(ui->commandLinkButtonHTUWT, &QCommandLinkButton::clicked, this, &WeaponPage::toggleHelp);
    connect(ui->commandLinkButtonTransmogWeapon, &QCommandLinkButton::clicked, this,
            &WeaponPage::modelTransmogRequested);
    connect(ui->commandLinkButtonTransmogHilt, &QCommandLinkButton::clicked, this,
            &WeaponPage::partTransmogRequested);
    connect(ui->commandLinkButtonDeleteAppliedW, &QCommandLinkButton::clicked, this,
            &WeaponPage::removeAllRequested);
}

WeaponPage::~WeaponPage() = default;

// Refills even when the type is unchanged, and the boxes go back to their first entry.
void WeaponPage::setWeaponType(int weaponType)
{
    type = weaponType;
    refill();
}

void WeaponPage::refill()
{
    refillBoxes(false);
}

bool WeaponPage::everyType() const
{
    return ui->checkBoxNCSwap->isChecked();
}

// With keepChoice each box returns to the entry it showed, if that is still listed; otherwise all
// go to their first entry.
void WeaponPage::refillBoxes(bool keepChoice)
{
    QComboBox *const boxes[] = {ui->comboBoxSelectedWeapon, ui->comboBoxTargetedWeapon, ui->comboBoxSelectedHilt,
                                ui->comboBoxTargetedHilt};
    // The choices are remembered by key, not by position, and before the boxes are cleared. An
    // entry may move or vanish in the refill, and its old index would then point to another
    // weapon.
    QStringList chosen;
    for (QComboBox *box : boxes)
        chosen << (keepChoice ? box->currentData().toString() : QString());
    {
        // The pictures are reloaded once, below, not at every item.
        std::vector<QSignalBlocker> blockers;
        blockers.reserve(std::size(boxes));
        for (QComboBox *box : boxes) {
            // The blocker must come before clear(), which would already report a changed index.
            blockers.emplace_back(box);
            box->clear();
        }
        const bool everyType = ui->checkBoxNCSwap->isChecked();
        gw::FolderFinder finder(extracted);
        for (const gw::WeaponEntry &entry : weapons.entries()) {
            // Mods are left out here because they appear only as looks, never as targets; the loop
            // further down adds them.
            if (entry.isMod() || (!everyType && entry.type != type))
                continue;
            QComboBox *desired = entry.part ? ui->comboBoxSelectedHilt : ui->comboBoxSelectedWeapon;
            QComboBox *target = entry.part ? ui->comboBoxTargetedHilt : ui->comboBoxTargetedWeapon;
            desired->addItem(entry.name, entry.key);
            target->addItem(entry.name, entry.key);
            // A look whose model folder is missing from the extracted data cannot be installed.
            const gw::LookSource source = gw::weaponSource(finder, extracted, entry);
            // Without an extracted folder nothing is marked, since every look would count as
            // missing. Only the desired box is marked: the target is the weapon being replaced.
            // The entry is greyed and explained by a tooltip, but it can still be selected.
            if (!extracted.isEmpty() && !source.found) {
                const int at = desired->count() - 1;
                desired->setItemData(at, palette().brush(QPalette::Disabled, QPalette::Text), Qt::ForegroundRole);
                desired->setItemData(at,
                                     QCoreApplication::translate("MainWindow",
                                                                 "Not in your extracted data: %1 is missing. Extract "
                                                                 "the weapon chunk that holds it to use this look.")
                                         .arg(QDir::toNativeSeparators(source.path)),
                                     Qt::ToolTipRole);
            }
        }
        // Imported weapons go under a "Mods" heading in the desired-look boxes.
        for (QComboBox *desired : {ui->comboBoxSelectedWeapon, ui->comboBoxSelectedHilt}) {
            const bool parts = desired == ui->comboBoxSelectedHilt;
            bool heading = false;
            for (const gw::WeaponEntry &entry : weapons.entries()) {
                if (!entry.isMod() || entry.part != parts || (!everyType && entry.type != type))
                    continue;
                // The heading is added with the first mod that fits, so a box without mods has
                // none. After three ordinary entries the separator is item 3, the heading item 4
                // and the first mod item 5.
                if (!heading) {
                    desired->insertSeparator(desired->count());
                    desired->addItem(QCoreApplication::translate("MainWindow", "Mods"));
                    // Disabling the heading keeps it from being selected; this needs the standard
                    // item model, hence the cast.
                    if (auto *model = qobject_cast<QStandardItemModel *>(desired->model()))
                        model->item(desired->count() - 1)->setEnabled(false);
                    heading = true;
                }
                desired->addItem(entry.name, entry.key);
                desired->setItemData(desired->count() - 1, QDir::toNativeSeparators(entry.modSource),
                                     Qt::ToolTipRole);
            }
        }
        for (int i = 0; i < int(std::size(boxes)); ++i) {
            // findData() gives -1 for a key that is no longer listed, and the first entry is taken
            // instead. In an empty box index 0 does not exist, so the current index stays -1 and
            // entryOf() returns null.
            const int kept = chosen.at(i).isEmpty() ? -1 : boxes[i]->findData(chosen.at(i));
            boxes[i]->setCurrentIndex(kept >= 0 ? kept : 0);
        }
    }
    // The blockers are gone by now. The pictures are brought up to date before refilled() is
    // emitted, so receivers see a finished page.
    refreshPreviews();
    Q_EMIT refilled();
}

namespace {

constexpr int CompactPicture = 156; // the side of a weapon picture on the compact page
constexpr int FullPicture = 228;    // and on the full page, inside its 232 pixel frame

// Pictures are read from this folder, and the player's own are kept in it too, so a refresh is
// enough to show a new one.
QString weaponsFolder()
{
    return gw::applicationFolder() + QStringLiteral("/weapons");
}

} // namespace

QList<QLabel *> WeaponPage::previewLabels() const
{
    return {ui->labelMainWeaponPreview, ui->labelTargetWeaponPreview, ui->labelMainHiltPreview,
            ui->labelTargetHiltPreview};
}

// The last box is returned for any label not matched before, so callers must pass one of
// previewLabels().
QComboBox *WeaponPage::boxOf(const QLabel *label) const
{
    if (label == ui->labelMainWeaponPreview)
        return ui->comboBoxSelectedWeapon;
    if (label == ui->labelTargetWeaponPreview)
        return ui->comboBoxTargetedWeapon;
    if (label == ui->labelMainHiltPreview)
        return ui->comboBoxSelectedHilt;
    return ui->comboBoxTargetedHilt;
}

int WeaponPage::pictureSize() const
{
    return compact ? CompactPicture : FullPicture;
}

QPixmap WeaponPage::pictureOf(const gw::WeaponEntry &entry) const
{
    // The player's own picture first, then the program's, then a drawn card.
    QPixmap picture;
    // The .jpg file is tried only when the .png cannot be loaded, so the .png wins when both
    // exist.
    if (!picture.load(weaponsFolder() + QLatin1Char('/') + entry.imageName + QStringLiteral(".png"))
        && !picture.load(weaponsFolder() + QLatin1Char('/') + entry.imageName + QStringLiteral(".jpg")))
        return gw::weaponCard(entry, pictureSize());
    return gw::fitted(picture, pictureSize());
}

void WeaponPage::refreshPreviews()
{
    for (QLabel *label : previewLabels()) {
        // An empty box (no entry) shows an empty picture.
        const gw::WeaponEntry *entry = entryOf(boxOf(label));
        label->setPixmap(entry ? pictureOf(*entry) : QPixmap());
        // The file id stands above the hint in the tooltip. An empty box gets no tooltip, since
        // there is no weapon to keep a picture for.
        label->setToolTip(entry ? entry->fileId + QLatin1Char('\n') + gw::ownPictureHint() : QString());
    }
}

void WeaponPage::setCompact(bool on)
{
    if (on == compact)
        return;
    compact = on;
    // Two pixels of frame on each side: 156 becomes 160 on the compact page, 228 becomes 232 on
    // the full one.
    const int box = pictureSize() + 4; // the framed picture
    for (QLabel *label : previewLabels())
        label->setFixedSize(box, box);
    // The pictures are made for one size, so they are built again after the change.
    refreshPreviews();
}

bool WeaponPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || !previewLabels().contains(label))
        return QWidget::eventFilter(watched, event);
    // Drag and drop is offered the event first. It is told whether the box has an entry, because a
    // picture is stored under an entry's image name.
    if (gw::ownPictureDragDrop(event, entryOf(boxOf(label)) != nullptr,
                               [this, label](const QString &image) { useOwnPicture(label, image); }))
        return true;
    switch (event->type()) {
    case QEvent::ContextMenu: {
        const gw::WeaponEntry *entry = entryOf(boxOf(label));
        // The event counts as handled even without an entry, so no other menu opens in its place.
        if (!entry)
            return true;
        QMenu menu(this);
        QAction *choose = menu.addAction(gw::ownPictureAction());
        choose->setObjectName(QStringLiteral("actionOwnPicture"));
        // exec() waits for the player and returns null when the menu is dismissed, which does not
        // equal the action.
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

bool WeaponPage::useOwnPicture(QLabel *label, const QString &image)
{
    const gw::WeaponEntry *entry = entryOf(boxOf(label));
    if (!entry)
        return false;
    QString error;
    if (!gw::keepOwnPicture(image, weaponsFolder(), entry->imageName, &error)) {
        // The reason goes out as a signal, and the picture shown before stays.
        Q_EMIT pictureNotKept(error);
        return false;
    }
    // All four previews are refreshed, since the same weapon may be shown as look and as target.
    refreshPreviews();
    return true;
}

// Null when nothing is selected. The entry is looked up anew at each call; do not keep the pointer
// across reloadMods(), which replaces the catalogue.
const gw::WeaponEntry *WeaponPage::entryOf(const QComboBox *box) const
{
    return box->currentIndex() < 0 ? nullptr : weapons.find(box->currentData().toString());
}

WeaponPage::Choice WeaponPage::modelChoice() const
{
    return {entryOf(ui->comboBoxSelectedWeapon), entryOf(ui->comboBoxTargetedWeapon)};
}

WeaponPage::Choice WeaponPage::partChoice() const
{
    return {entryOf(ui->comboBoxSelectedHilt), entryOf(ui->comboBoxTargetedHilt)};
}

std::optional<gw::WeaponRequest> WeaponPage::request(bool part) const
{
    const Choice choice = part ? partChoice() : modelChoice();
    // Both sides are needed: with either box empty there is no request, and the caller must check
    // for that.
    if (!choice.desired || !choice.target)
        return std::nullopt;
    return gw::WeaponRequest{*choice.desired, *choice.target, part};
}

void WeaponPage::toggleHelp()
{
    // The window keeps its size; the page scrolls inside it when the help needs more room.
    ui->label_9->setVisible(ui->label_9->isHidden());
}

void WeaponPage::hideHelp()
{
    ui->label_9->hide();
}

void WeaponPage::setExtractedFolder(const QString &folder)
{
    // The same folder again changes no marks, so the search for every weapon's model folder is
    // spared.
    if (folder == extracted)
        return;
    extracted = folder;
    // The marks change; what the player chose stays chosen.
    refillBoxes(true);
}

void WeaponPage::reloadMods()
{
    // The catalogue is replaced first, then the boxes are filled from it and return to their first
    // entries.
    weapons = gw::WeaponCatalogue::build(gw::modsFolder());
    refill();
}

void WeaponPage::setTutorialLink(const QString &address)
{
    // Always starts from the saved template, because the label's own text no longer has the
    // placeholder after the first call.
    ui->label_9->setText(gw::resolveLinkPlaceholder(helpTemplate, address));
}
