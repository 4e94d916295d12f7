#ifndef GARBWRIGHT_IMPORTDIALOG_H
#define GARBWRIGHT_IMPORTDIALOG_H

#include "core/modimport.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class ImportDialog;
}

// What was found in a mod before anything is written: the armor pieces with
// gender, identifier and file count, the weapons, and the files that belong
// to no look, with the name the mod gets in the mods folder. The player
// confirms with OK.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    ImportDialog(const gw::ModScan &scan, const QString &modsFolder, QWidget *parent = nullptr);
    ~ImportDialog() override;

    // The name the player chose for the mod's folder.
    QString modName() const;

private:
    void checkName();

    std::unique_ptr<Ui::ImportDialog> ui;
    QString mods;
};

#endif
