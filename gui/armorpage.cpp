// The armor catalogue in the window, the armor list and the worn-armor boxes.
#include "mainwindow/mainwindow.h"

#include "armor/armorcatalogue.h"
#include "armor/armorset.h"
#include "mainwindow/appfolder.h"
#include "mainwindow/messages.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QListWidgetItem>

#include <utility>

namespace {
QString translatedOrEmpty(const char *text)
{
    return (text && *text) ? MainWindow::tr(text) : QString();
}
} // namespace

void MainWindow::fillArmorCatalogue()
{
    const gw::BuiltinArmor *rows = gw::builtinArmors();
    for (int i = 0; i < gw::builtinArmorCount(); ++i) {
        const gw::BuiltinArmor &r = rows[i];
        const auto has = [](const char *name) { return name && *name; };
        addArmor(r.id, r.variant, r.type, translatedOrEmpty(r.name), QString::fromUtf8(r.name),
                 has(r.head), translatedOrEmpty(r.head), QString::fromUtf8(r.head),
                 has(r.body), translatedOrEmpty(r.body), QString::fromUtf8(r.body),
                 has(r.arm), translatedOrEmpty(r.arm), QString::fromUtf8(r.arm),
                 has(r.wst), translatedOrEmpty(r.wst), QString::fromUtf8(r.wst),
                 has(r.leg), translatedOrEmpty(r.leg), QString::fromUtf8(r.leg));
    }

    const QString mods = gw::applicationFolder() + QStringLiteral("/mods/");
    for (const QString &mod : gw::modFolderEntries(mods)) {
        const auto has = [&](const char *word) { return gw::modHasPiece(mods, mod, QLatin1String(word)); };
        const QString head = mod + QStringLiteral(" Head");
        const QString body = mod + QStringLiteral(" Body");
        const QString arm = mod + QStringLiteral(" Arm");
        const QString wst = mod + QStringLiteral(" Waist");
        const QString leg = mod + QStringLiteral(" Leg");
        addArmor(-1, 0, 2, mod, mod, has("head"), head, head, has("body"), body, body, has("arm"), arm, arm,
                 has("wst"), wst, wst, has("leg"), leg, leg);
    }
}

void MainWindow::addArmor(int armorId, int variant, int armorType, const QString &name,
                          const QString &untranslatedName, bool headAvailable, const QString &headName,
                          const QString &untranslatedHeadName, bool bodyAvailable, const QString &bodyName,
                          const QString &untranslatedBodyName, bool armAvailable, const QString &armName,
                          const QString &untranslatedArmName, bool wstAvailable, const QString &wstName,
                          const QString &untranslatedWstName, bool legAvailable, const QString &legName,
                          const QString &untranslatedLegName)
{
    armorSets.append(new armorSet(armorId, variant, armorType, name, untranslatedName, headAvailable, headName,
                                  untranslatedHeadName, bodyAvailable, bodyName, untranslatedBodyName,
                                  armAvailable, armName, untranslatedArmName, wstAvailable, wstName,
                                  untranslatedWstName, legAvailable, legName, untranslatedLegName));
}

QString MainWindow::formatArmorId(int n) const
{
    return gw::formatArmorId(n);
}

QString MainWindow::formatVariant(int n) const
{
    return gw::formatVariant(n);
}

int MainWindow::findArmorIndex(QListWidgetItem *item) const
{
    if (!item)
        return -1;
    const QString text = item->text();
    for (int i = 0; i < armorSets.size(); ++i) {
        if (armorSets.at(i)->getName() == text)
            return i;
    }
    return -1;
}

void MainWindow::refreshArmorsList(int armorsType)
{
    ui->listWidgetArmors->clear();
    for (const armorSet *entry : std::as_const(armorSets)) {
        if (entry->getArmorType() == armorsType)
            ui->listWidgetArmors->addItem(new QListWidgetItem(entry->getName()));
    }
    ui->listWidgetArmors->sortItems(Qt::AscendingOrder);

    QComboBox *const pieceBoxes[] = {ui->comboBoxTHead, ui->comboBoxTArm, ui->comboBoxTLeg, ui->comboBoxTWst,
                                     ui->comboBoxTBody};
    ui->comboBoxTargetedArmor->clear();
    for (QComboBox *box : pieceBoxes)
        box->clear();

    for (const armorSet *entry : std::as_const(armorSets)) {
        if (entry->getArmorType() == 2)
            continue;
        ui->comboBoxTargetedArmor->addItem(entry->getName());
        const struct {
            QComboBox *box;
            QString name;
            bool present;
        } pieces[] = {{ui->comboBoxTHead, entry->getHeadName(), entry->hasHead()},
                      {ui->comboBoxTArm, entry->getArmName(), entry->hasArm()},
                      {ui->comboBoxTLeg, entry->getLegName(), entry->hasLeg()},
                      {ui->comboBoxTWst, entry->getWstName(), entry->hasWst()},
                      {ui->comboBoxTBody, entry->getBodyName(), entry->hasBody()}};
        for (const auto &p : pieces) {
            p.box->addItem(p.name);
            if (!p.present)
                p.box->setItemData(p.box->count() - 1, QSize(0, 0), Qt::SizeHintRole);
        }
    }

    if (armorsType == 2 && ui->listWidgetArmors->count() == 0) {
        const QString html =
            tr("<html><head/><body><p><span style=\" font-size:10pt;\">Looks like your mods list is "
               "empty.</span></p><p><span style=\" font-size:10pt;\">In order to install mods follow </span><a "
               "href=\"")
            + link(gw::linkkeys::modsTutorial).toHtmlEscaped()
            + tr("\"><span style=\" font-size:10pt; text-decoration: underline; color:#0000ff;\">This "
                 "Video</span></a></p></body></html>");
        showMessage(gw::stripEmptyLinks(html), Qt::RichText);
    }
    ui->comboBoxTargetedArmor->addItem(tr("Custom"));
}

void MainWindow::targetedArmorChanged(int d)
{
    if (ui->comboBoxTargetedArmor->currentText() == tr("Custom"))
        return;
    pieceChangeMarksCustom = false;
    ui->comboBoxTArm->setCurrentIndex(d);
    ui->comboBoxTBody->setCurrentIndex(d);
    ui->comboBoxTLeg->setCurrentIndex(d);
    ui->comboBoxTWst->setCurrentIndex(d);
    ui->comboBoxTHead->setCurrentIndex(d);
    pieceChangeMarksCustom = true;
}

void MainWindow::targetedArmorPieceChanged(int d)
{
    Q_UNUSED(d)
    if (pieceChangeMarksCustom)
        ui->comboBoxTargetedArmor->setCurrentIndex(ui->comboBoxTargetedArmor->count() - 1);

    const struct {
        QComboBox *box;
        QString (armorSet::*name)() const;
        QString *id;
        QString *variant;
    } pieces[] = {{ui->comboBoxTHead, &armorSet::getHeadName, &targetHeadId, &targetHeadVariant},
                  {ui->comboBoxTArm, &armorSet::getArmName, &targetArmId, &targetArmVariant},
                  {ui->comboBoxTWst, &armorSet::getWstName, &targetWstId, &targetWstVariant},
                  {ui->comboBoxTBody, &armorSet::getBodyName, &targetBodyId, &targetBodyVariant},
                  {ui->comboBoxTLeg, &armorSet::getLegName, &targetLegId, &targetLegVariant}};
    for (const auto &p : pieces) {
        const QString text = p.box->currentText();
        for (const armorSet *entry : std::as_const(armorSets)) {
            if ((entry->*p.name)() == text) {
                *p.id = formatArmorId(entry->getArmorId());
                *p.variant = formatVariant(entry->getVariant());
            }
        }
    }
}
