#include "gui/weaponpage.h"

#include "core/appfolder.h"
#include "core/looks.h"
#include "gui/messages.h"
#include "ui_weaponpage.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalBlocker>
#include <QStandardItemModel>

#include <iterator>
#include <vector>

WeaponPage::WeaponPage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WeaponPage)
    , weapons(gw::WeaponCatalogue::build(gw::applicationFolder() + QStringLiteral("/mods")))
{
    ui->setupUi(this);
    helpTemplate = ui->label_9->text();
    ui->label_9->hide();

    for (QComboBox *box : {ui->comboBoxSelectedWeapon, ui->comboBoxTargetedWeapon, ui->comboBoxSelectedHilt,
                           ui->comboBoxTargetedHilt})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &WeaponPage::refreshPreviews);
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

void WeaponPage::setWeaponType(int weaponType)
{
    type = weaponType;
    refill();
}

void WeaponPage::refill()
{
    QComboBox *const boxes[] = {ui->comboBoxSelectedWeapon, ui->comboBoxTargetedWeapon, ui->comboBoxSelectedHilt,
                                ui->comboBoxTargetedHilt};
    {
        // The pictures are reloaded once, below, not at every item.
        std::vector<QSignalBlocker> blockers;
        blockers.reserve(std::size(boxes));
        for (QComboBox *box : boxes) {
            blockers.emplace_back(box);
            box->clear();
        }
        const bool everyType = ui->checkBoxNCSwap->isChecked();
        gw::FolderFinder finder(extracted);
        for (const gw::WeaponEntry &entry : weapons.entries()) {
            if (entry.isMod() || (!everyType && entry.type != type))
                continue;
            QComboBox *desired = entry.part ? ui->comboBoxSelectedHilt : ui->comboBoxSelectedWeapon;
            QComboBox *target = entry.part ? ui->comboBoxTargetedHilt : ui->comboBoxTargetedWeapon;
            desired->addItem(entry.name, entry.key);
            target->addItem(entry.name, entry.key);
            // A look whose model folder is missing from the extracted data cannot be installed.
            const gw::LookSource source = gw::weaponSource(finder, extracted, entry);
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
                if (!heading) {
                    desired->insertSeparator(desired->count());
                    desired->addItem(QCoreApplication::translate("MainWindow", "Mods"));
                    if (auto *model = qobject_cast<QStandardItemModel *>(desired->model()))
                        model->item(desired->count() - 1)->setEnabled(false);
                    heading = true;
                }
                desired->addItem(entry.name, entry.key);
                desired->setItemData(desired->count() - 1, QDir::toNativeSeparators(entry.modSource),
                                     Qt::ToolTipRole);
            }
        }
        for (QComboBox *box : boxes)
            box->setCurrentIndex(0);
    }
    refreshPreviews();
    Q_EMIT refilled();
}

namespace {

constexpr int CompactPicture = 156; // the side of a weapon picture on the compact page

QPixmap compactPicture(const QPixmap &picture)
{
    return picture.isNull()
        ? picture
        : picture.scaled(CompactPicture, CompactPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void WeaponPage::refreshPreviews()
{
    const struct {
        const QComboBox *box;
        QLabel *label;
    } rows[] = {{ui->comboBoxSelectedWeapon, ui->labelMainWeaponPreview},
                {ui->comboBoxTargetedWeapon, ui->labelTargetWeaponPreview},
                {ui->comboBoxSelectedHilt, ui->labelMainHiltPreview},
                {ui->comboBoxTargetedHilt, ui->labelTargetHiltPreview}};
    const QString folder = gw::applicationFolder() + QStringLiteral("/weapons/");
    for (const auto &row : rows) {
        // An empty box (no entry) shows an empty picture.
        QPixmap picture;
        if (const gw::WeaponEntry *entry = entryOf(row.box))
            picture.load(folder + entry->imageName + QStringLiteral(".jpg"));
        row.label->setPixmap(compact ? compactPicture(picture) : picture);
    }
}

void WeaponPage::setCompact(bool on)
{
    if (on == compact)
        return;
    compact = on;
    const int box = compact ? CompactPicture + 4 : 232; // the framed picture
    for (QLabel *label : {ui->labelMainWeaponPreview, ui->labelTargetWeaponPreview, ui->labelMainHiltPreview,
                          ui->labelTargetHiltPreview}) {
        label->setFixedSize(box, box);
        // The pictures shown are made smaller where they are; the full size needs them read again.
        if (compact) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
            label->setPixmap(compactPicture(label->pixmap()));
#else
            label->setPixmap(compactPicture(label->pixmap(Qt::ReturnByValue)));
#endif
        }
    }
    if (!compact)
        refreshPreviews();
}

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
    if (folder == extracted)
        return;
    extracted = folder;
    refill();
}

void WeaponPage::reloadMods()
{
    weapons = gw::WeaponCatalogue::build(gw::applicationFolder() + QStringLiteral("/mods"));
    refill();
}

void WeaponPage::setTutorialLink(const QString &address)
{
    ui->label_9->setText(gw::resolveLinkPlaceholder(helpTemplate, address));
}
