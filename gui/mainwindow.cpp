#include "mainwindow/mainwindow.h"

#include "armor/armorset.h"
#include "mainwindow/appfolder.h"
#include "mainwindow/messages.h"
#include "ui_mainwindow.h"
#include "weapons/weaponlist.h"

#include <QSettings>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    settings = new QSettings(QStringLiteral("Garbwright"), QStringLiteral("velrond"));
    initialise();
}

MainWindow::~MainWindow()
{
    qDeleteAll(armorSets);
    qDeleteAll(weaponEntries);
    delete settings;
    delete ui;
}

void MainWindow::initialise()
{
    wantedHeadId = wantedBodyId = wantedArmId = wantedWstId = wantedLegId = 0;
    wantedHeadVariant = wantedBodyVariant = wantedArmVariant = wantedWstVariant = wantedLegVariant = 0;
    targetHeadId = targetBodyId = targetArmId = targetWstId = targetLegId = QStringLiteral("004");
    targetHeadVariant = targetBodyVariant = targetArmVariant = targetWstVariant = targetLegVariant =
        QStringLiteral("0000");
    pieceChangeMarksCustom = true;

    ui->lineEditMhwFolder->setText(settings->value(QStringLiteral("MHWFolder")).toString());
    ui->lineEditExtracted->setText(settings->value(QStringLiteral("ExtractedFolder")).toString());

    // Catalogues and the first list fill run before any connection exists.
    fillArmorCatalogue();
    refreshArmorsList(0);
    fillWeaponCatalogue();

    const QString armors = gw::applicationFolder() + QStringLiteral("/armors/");
    const struct {
        QPixmap *pixmap;
        const char *file;
        QLabel *label;
    } placeholders[] = {{&previewFullPixmap, "placeholder_armor.png", ui->labelFullArmorPreview},
                        {&previewHeadPixmap, "placeholder_headgear.png", ui->labelAddHead},
                        {&previewBodyPixmap, "placeholder_body.png", ui->labelAddBody},
                        {&previewArmPixmap, "placeholder_gloves.png", ui->labelAddArm},
                        {&previewWstPixmap, "placeholder_faulds.png", ui->labelAddWst},
                        {&previewLegPixmap, "placeholder_leggings.png", ui->labelAddLeg}};
    for (const auto &p : placeholders) {
        p.pixmap->load(armors + QLatin1String(p.file));
        p.label->setFixedSize(192, 192);
    }

    clearTransmogPreview(false);

    const auto scaled = [](const QPixmap &p) {
        return p.isNull() ? p : p.scaled(144, 144, Qt::KeepAspectRatio, Qt::FastTransformation);
    };
    ui->labelFullArmorPreview->setPixmap(previewFullPixmap);
    ui->labelAddHead->setPixmap(scaled(previewHeadPixmap));
    ui->labelAddWst->setPixmap(scaled(previewWstPixmap));
    ui->labelAddArm->setPixmap(scaled(previewArmPixmap));
    ui->labelAddLeg->setPixmap(scaled(previewLegPixmap));
    ui->labelAddBody->setPixmap(scaled(previewBodyPixmap));
    ui->labelUsedHead->setPixmap(scaled(wantedHeadPixmap));
    ui->labelUsedWst->setPixmap(scaled(wantedWstPixmap));
    ui->labelUsedArm->setPixmap(scaled(wantedArmPixmap));
    ui->labelUsedLeg->setPixmap(scaled(wantedLegPixmap));
    ui->labelUsedBody->setPixmap(scaled(wantedBodyPixmap));

    for (QLabel *label : {ui->labelFullArmorPreview, ui->labelAddHead, ui->labelAddWst, ui->labelAddArm,
                          ui->labelAddLeg, ui->labelAddBody, ui->labelUsedHead, ui->labelUsedWst,
                          ui->labelUsedArm, ui->labelUsedLeg, ui->labelUsedBody})
        label->setAlignment(Qt::AlignCenter);

    ui->widgetWeapons->hide();
    ui->comboBoxWeaponType->hide();

    connect(ui->listWidgetArmors, SIGNAL(itemSelectionChanged()), this, SLOT(itemSelectionChanged()));
    connect(ui->pushButtonApplyAllArmor, SIGNAL(clicked(bool)), this, SLOT(applyAllArmor(bool)));
    connect(ui->pushButtonApplyHead, SIGNAL(clicked(bool)), this, SLOT(applyHead(bool)));
    connect(ui->pushButtonApplyBody, SIGNAL(clicked(bool)), this, SLOT(applyBody(bool)));
    connect(ui->pushButtonApplyWst, SIGNAL(clicked(bool)), this, SLOT(applyWst(bool)));
    connect(ui->pushButtonApplyLeg, SIGNAL(clicked(bool)), this, SLOT(applyLeg(bool)));
    connect(ui->pushButtonApplyArm, SIGNAL(clicked(bool)), this, SLOT(applyArm(bool)));
    connect(ui->commandLinkButtonClearTransmogPreview, SIGNAL(clicked(bool)), this,
            SLOT(clearTransmogPreview(bool)));
    connect(ui->toolButtonMhwFolder, SIGNAL(clicked(bool)), this, SLOT(searchMhwFolder(bool)));
    connect(ui->toolButtonExtracted, SIGNAL(clicked(bool)), this, SLOT(searchExtractedFolder(bool)));
    connect(ui->commandLinkButtonTransmog, SIGNAL(clicked(bool)), this, SLOT(transmog(bool)));
    connect(ui->comboBoxTargetedArmor, SIGNAL(currentIndexChanged(int)), this, SLOT(targetedArmorChanged(int)));
    connect(ui->comboBoxTArm, SIGNAL(currentIndexChanged(int)), this, SLOT(targetedArmorPieceChanged(int)));
    connect(ui->comboBoxTHead, SIGNAL(currentIndexChanged(int)), this, SLOT(targetedArmorPieceChanged(int)));
    connect(ui->comboBoxTLeg, SIGNAL(currentIndexChanged(int)), this, SLOT(targetedArmorPieceChanged(int)));
    connect(ui->comboBoxTWst, SIGNAL(currentIndexChanged(int)), this, SLOT(targetedArmorPieceChanged(int)));
    connect(ui->comboBoxTBody, SIGNAL(currentIndexChanged(int)), this, SLOT(targetedArmorPieceChanged(int)));
    connect(ui->commandLinkButtonDeleteAll, SIGNAL(clicked(bool)), this, SLOT(deleteAll(bool)));
    connect(ui->pushButtonHTU, SIGNAL(clicked(bool)), this, SLOT(howToUse(bool)));
    connect(ui->comboBoxArmorType, SIGNAL(currentIndexChanged(int)), this, SLOT(refreshArmorsList(int)));
    connect(ui->comboBoxType, SIGNAL(currentIndexChanged(int)), this, SLOT(modeChanged(int)));
    connect(ui->commandLinkButtonTransmogWeapon, SIGNAL(clicked(bool)), this, SLOT(transmogWeapon(bool)));
    connect(ui->commandLinkButtonTransmogHilt, SIGNAL(clicked(bool)), this, SLOT(transmogHilt(bool)));
    connect(ui->commandLinkButtonDeleteAppliedW, SIGNAL(clicked(bool)), this, SLOT(deleteAllWeapons(bool)));
    connect(ui->comboBoxWeaponType, SIGNAL(currentIndexChanged(int)), this, SLOT(weaponsTypeChanged(int)));
    connect(ui->checkBoxNCSwap, SIGNAL(clicked(bool)), this, SLOT(loadWeapons()));
    connect(ui->commandLinkButtonHTUWT, SIGNAL(clicked(bool)), this, SLOT(howToUseWT(bool)));

    buildLanguageMenu();
    ui->label_9->hide();
    messageBox.setWindowTitle(tr("Information"));

    // Link targets come from the settings; with none configured the texts show without a link.
    ui->label->setText(gw::resolveLinkPlaceholder(ui->label->text(), link(gw::linkkeys::toolPage)));
    ui->label_9->setText(gw::resolveLinkPlaceholder(ui->label_9->text(), link(gw::linkkeys::weaponTutorial)));
    ui->labelInfo->setText(QStringLiteral("Garbwright ") + QStringLiteral(GARBWRIGHT_VERSION));

    howToGetChunkFolder(false);
    adjustSize();
}

void MainWindow::modeChanged(int mode)
{
    if (mode == 1) {
        ui->widgetArmors->hide();
        ui->comboBoxArmorType->hide();
        ui->label_9->hide();
        ui->widgetWeapons->setHidden(false);
        ui->comboBoxWeaponType->setHidden(false);
        loadWeapons();
        adjustSize();
    } else {
        ui->widgetWeapons->hide();
        ui->comboBoxWeaponType->hide();
        ui->widgetArmors->setHidden(false);
        ui->comboBoxArmorType->setHidden(false);
        adjustSize();
    }
}

void MainWindow::showMessage(const QString &text, Qt::TextFormat format)
{
    messageBox.setTextFormat(format);
    messageBox.setText(text);
    messageBox.exec();
}

QString MainWindow::link(const char *key) const
{
    return settings->value(QLatin1String(key)).toString().trimmed();
}
