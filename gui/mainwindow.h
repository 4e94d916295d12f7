#ifndef GARBWRIGHT_MAINWINDOW_H
#define GARBWRIGHT_MAINWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QAction;
class QListWidgetItem;
class QSettings;
class armorSet;
class weaponList;

namespace Ui {
class MainWindow;
}
namespace gw {
struct CopyResult;
} // namespace gw

// Settings keys of the link targets, all empty by default. An empty address
// shows the link text without a link.
namespace gw::linkkeys {
inline constexpr const char *toolPage = "Links/ToolPage";
inline constexpr const char *weaponTutorial = "Links/WeaponTutorial";
inline constexpr const char *armorTutorial = "Links/ArmorTutorial";
inline constexpr const char *armorTutorialNoLayered = "Links/ArmorTutorialNoLayered";
inline constexpr const char *modsTutorial = "Links/ModsTutorial";
} // namespace gw::linkkeys

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Read access for tests and tools; the window owns both catalogues.
    const QList<armorSet *> &armorCatalogue() const { return armorSets; }
    const QList<weaponList *> &weaponCatalogue() const { return weaponEntries; }
    Ui::MainWindow *form() const { return ui; }

public Q_SLOTS:
    void loadWeapons();
    void applyAllArmor(bool temp);
    void applyHead(bool temp);
    void applyArm(bool temp);
    void applyBody(bool temp);
    void applyLeg(bool temp);
    void applyWst(bool temp);
    void clearTransmogPreview(bool temp);
    void howToUse(bool temp);
    void searchMhwFolder(bool temp);
    void searchExtractedFolder(bool temp);
    void transmog(bool temp);
    void targetedArmorChanged(int d);
    void itemSelectionChanged();
    void deleteAll(bool temp);
    void howToGetChunkFolder(bool temp);
    void refreshArmorsList(int armorsType);
    void targetedArmorPieceChanged(int d);
    void modeChanged(int mode);
    void selectedWeaponChanged(int i);
    void transmogWeapon(bool temp);
    void deleteAllWeapons(bool temp);
    void weaponsTypeChanged(int i);
    void howToUseWT(bool temp);
    void transmogHilt(bool temp);

protected Q_SLOTS:
    void slotLanguageChanged(QAction *action);

private:
    enum class Piece { Head, Body, Arm, Wst, Leg };
    struct PieceState;

    void initialise();

    // Armor catalogue
    void fillArmorCatalogue();
    void addArmor(int armorId, int variant, int armorType, const QString &name, const QString &untranslatedName,
                  bool headAvailable, const QString &headName, const QString &untranslatedHeadName,
                  bool bodyAvailable, const QString &bodyName, const QString &untranslatedBodyName,
                  bool armAvailable, const QString &armName, const QString &untranslatedArmName,
                  bool wstAvailable, const QString &wstName, const QString &untranslatedWstName,
                  bool legAvailable, const QString &legName, const QString &untranslatedLegName);
    QString formatArmorId(int n) const;
    QString formatVariant(int n) const;
    int findArmorIndex(QListWidgetItem *item) const;

    // Previews
    const armorSet *selectedArmor() const;
    QString lookImagePath(const armorSet &entry, Piece piece);
    void applyPiece(const armorSet &entry, Piece piece);
    void applySingle(Piece piece);
    PieceState piece(Piece p);

    // Installs and removal
    gw::CopyResult copyFolderRecursively(QString source, QString destination, bool overwrite);
    QString oppositeGenderFolder(QString folder) const;
    QString gameFolderForChange();
    QString extractedFolderForInstall();
    void removeApplied(const QString &topFolder);

    // Weapons
    void fillWeaponCatalogue();
    void addWeapon(int type, bool part, const QString &fileId, const QString &secondFileId,
                   const QString &name, const QString &imageName, const QString &folder);
    int findWeapon(const QString &name) const;
    void refreshWeaponPreviews();
    void installWeapon(bool part);

    // Language menu
    void buildLanguageMenu();
    void changeLanguage(QString code);

    // Messages: the one message box, plain text unless asked otherwise, so
    // that names from disk are shown as they are.
    void showMessage(const QString &text, Qt::TextFormat format = Qt::PlainText);
    QString link(const char *key) const;

    Ui::MainWindow *ui;
    QString languagePath;
    QSettings *settings = nullptr;

    QPixmap previewFullPixmap;
    QPixmap previewHeadPixmap;
    QPixmap previewBodyPixmap;
    QPixmap previewArmPixmap;
    QPixmap previewLegPixmap;
    QPixmap previewWstPixmap;
    QPixmap wantedHeadPixmap;
    QPixmap wantedBodyPixmap;
    QPixmap wantedArmPixmap;
    QPixmap wantedLegPixmap;
    QPixmap wantedWstPixmap;
    QPixmap desiredWeaponPixmap;
    QPixmap targetWeaponPixmap;
    QPixmap desiredHiltPixmap;
    QPixmap targetHiltPixmap;

public:
    // The pending choice and the worn armor, read by the install and the tests.
    int wantedHeadId = 0, wantedBodyId = 0, wantedArmId = 0, wantedWstId = 0, wantedLegId = 0;
    int wantedHeadVariant = 0, wantedBodyVariant = 0, wantedArmVariant = 0, wantedWstVariant = 0,
        wantedLegVariant = 0;
    QString wantedHeadMod, wantedBodyMod, wantedArmMod, wantedWstMod, wantedLegMod;
    QString targetLegId, targetLegVariant;
    QString targetHeadId, targetHeadVariant;
    QString targetWstId, targetWstVariant;
    QString targetBodyId, targetBodyVariant;
    QString targetArmId, targetArmVariant;

private:
    bool pieceChangeMarksCustom = true;
    QMessageBox messageBox;
    QList<armorSet *> armorSets;
    QList<weaponList *> weaponEntries;
};

#endif
