// The weapon catalogue in the window, the four weapon boxes and their previews.
#include "mainwindow/mainwindow.h"

#include "mainwindow/appfolder.h"
#include "ui_mainwindow.h"
#include "weapons/weaponcatalogue.h"
#include "weapons/weaponlist.h"

#include <utility>

void MainWindow::fillWeaponCatalogue()
{
    for (const gw::WeaponSpec &w : gw::builtinWeapons())
        addWeapon(w.type, w.part, w.fileId, w.secondFileId, tr(w.name), w.imageName, w.folder);
}

void MainWindow::addWeapon(int type, bool part, const QString &fileId, const QString &secondFileId,
                           const QString &name, const QString &imageName, const QString &folder)
{
    weaponEntries.append(new weaponList(type, part, fileId, secondFileId, name, imageName, folder));
}

int MainWindow::findWeapon(const QString &name) const
{
    for (int i = 0; i < weaponEntries.size(); ++i) {
        if (weaponEntries.at(i)->getName() == name)
            return i;
    }
    return -1;
}

void MainWindow::loadWeapons()
{
    QComboBox *const boxes[] = {ui->comboBoxSelectedWeapon, ui->comboBoxTargetedWeapon, ui->comboBoxSelectedHilt,
                                ui->comboBoxTargetedHilt};
    for (QComboBox *box : boxes)
        box->disconnect();
    for (QComboBox *box : boxes)
        box->clear();

    const bool everyType = ui->checkBoxNCSwap->isChecked();
    const int type = ui->comboBoxWeaponType->currentIndex();
    for (const weaponList *entry : std::as_const(weaponEntries)) {
        if (!everyType && entry->getType() != type)
            continue;
        if (!entry->isPart()) {
            ui->comboBoxSelectedWeapon->addItem(entry->getName());
            ui->comboBoxTargetedWeapon->addItem(entry->getName());
        } else {
            ui->comboBoxSelectedHilt->addItem(entry->getName());
            ui->comboBoxTargetedHilt->addItem(entry->getName());
        }
    }

    if (ui->comboBoxWeaponType->currentText() == QLatin1String("Heavy Bowgun")) {
        showMessage(tr("Sorry heavy bow gun users this doesn't work.") + QLatin1Char('\n')
                    + tr("You can try the tool will swap all available models but you won't get result in game."));
    }

    ui->comboBoxTargetedWeapon->setCurrentIndex(0);
    ui->comboBoxSelectedWeapon->setCurrentIndex(0);
    refreshWeaponPreviews();
    for (QComboBox *box : boxes)
        connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(selectedWeaponChanged(int)));
}

void MainWindow::weaponsTypeChanged(int i)
{
    Q_UNUSED(i)
    loadWeapons();
}

void MainWindow::selectedWeaponChanged(int i)
{
    Q_UNUSED(i)
    refreshWeaponPreviews();
}

void MainWindow::refreshWeaponPreviews()
{
    const struct {
        QComboBox *box;
        QPixmap *pixmap;
        QLabel *label;
    } rows[] = {{ui->comboBoxSelectedWeapon, &desiredWeaponPixmap, ui->labelMainWeaponPreview},
                {ui->comboBoxTargetedWeapon, &targetWeaponPixmap, ui->labelTargetWeaponPreview},
                {ui->comboBoxSelectedHilt, &desiredHiltPixmap, ui->labelMainHiltPreview},
                {ui->comboBoxTargetedHilt, &targetHiltPixmap, ui->labelTargetHiltPreview}};
    const QString folder = gw::applicationFolder() + QStringLiteral("/weapons/");
    for (const auto &row : rows) {
        const int index = findWeapon(row.box->currentText());
        // An empty box (no entry) shows an empty preview.
        if (index >= 0)
            row.pixmap->load(folder + weaponEntries.at(index)->getImageName() + QStringLiteral(".jpg"));
        else
            *row.pixmap = QPixmap();
        row.label->setFixedSize(232, 232);
        row.label->setPixmap(*row.pixmap);
    }
}

void MainWindow::howToUseWT(bool temp)
{
    Q_UNUSED(temp)
    if (ui->label_9->isHidden())
        ui->label_9->show();
    else
        ui->label_9->hide();
    adjustSize();
}
