#ifndef GARBWRIGHT_ARMORPAGE_H
#define GARBWRIGHT_ARMORPAGE_H

#include "core/model.h"
#include "core/request.h"

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace Ui {
class ArmorPage;
}

// The armor page: the list of looks (built-in sets or mods), their previews,
// the Apply buttons and the transmog preview holding the pending look per
// piece, the worn armor per piece, the gender choice, and the help box. It
// holds the choice; the window runs the install from it.
class ArmorPage : public QWidget
{
    Q_OBJECT

public:
    // Builds the catalogue from the built-in table and the folders in <app>/mods.
    explicit ArmorPage(QWidget *parent = nullptr);
    ~ArmorPage() override;

    const gw::ArmorCatalogue &catalogue() const { return armors; }

    // Which looks the list shows: the index of the list type box
    // (playable, non-playable, mods). The worn-armor boxes stay as they are.
    void setListKind(gw::ArmorKind kind);
    gw::ArmorKind listKind() const { return kind; }

    // The look chosen for a piece (Apply), or none.
    const gw::ArmorEntry *chosenLook(gw::Piece piece) const;
    // The worn armor whose piece is replaced: the entry chosen in the piece's
    // box when that entry has the piece, otherwise none.
    const gw::ArmorEntry *wornArmor(gw::Piece piece) const;
    bool female() const;
    bool swapGender() const;
    // What Transmog installs: every piece with a chosen look, its worn
    // armor, the gender and the swap.
    gw::ArmorRequest request() const;
    // Takes a piece's chosen look back out of the transmog preview (after
    // it was installed).
    void clearChosen(gw::Piece piece);

    // The help box's texts: the tool page link (empty address: no link), the
    // version line, and whether the translator credit shows.
    void setToolPageLink(const QString &address);
    void setVersionText(const QString &text);
    void setCreditVisible(bool visible);

    // The extracted chunk folder, against which the list marks the built-in
    // looks whose folders are missing (greyed, with a tooltip). Empty: no marks.
    void setExtractedFolder(const QString &folder);

    // Smaller pictures, for screens of laptop size: the page then fits beside
    // the list without scrolling sideways. Off by default.
    void setCompact(bool compact);
    bool isCompact() const { return compact; }

    // Gives the look list the keyboard focus.
    void focusList();

    // Keeps `image` as the player's own picture of what `label` (a preview of
    // the selected look) shows, beside the program's pictures, and shows it.
    // False, after pictureNotKept, when it could not be kept.
    bool useOwnPicture(QLabel *label, const QString &image);
    // Reads the mods folder again (after an import or a removal); a chosen
    // look whose mod is gone is dropped from the choice.
    void reloadMods();
    // Makes the mod in the folder `folder` the selected look of the list.
    bool selectMod(const QString &folder);

Q_SIGNALS:
    void transmogRequested(const gw::ArmorRequest &request);
    void removeAllRequested();
    void helpRequested();
    // The list was switched to mods and there are none.
    void modsListEmpty();
    // A picture of the player's could not be kept: why.
    void pictureNotKept(const QString &why);

    // "Import mod..." and "Remove mod" in the mods list.
    void importModRequested();
    void removeModRequested(const QString &modFolder);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QLabel *> ownPictureLabels() const;
    // Where the player's own picture for `label` goes; empty when it takes none.
    QString ownPicturePath(const QLabel *label) const;
    struct PieceWidgets
    {
        QLabel *preview;     // the selected look's piece
        QPushButton *apply;
        QLabel *chosen;      // the pending look
        QComboBox *worn;     // the worn piece
    };
    struct PieceState
    {
        QString chosenKey;   // empty: the piece stays as worn
        QPixmap chosenPixmap;
        QPixmap previewPixmap;
    };

    void fillWornBoxes();
    void refillList();
    const gw::ArmorEntry *selectedLook() const;
    QString pieceImagePath(const gw::ArmorEntry &entry, gw::Piece piece) const;
    // The picture at `path`, or a drawn card naming the look when there is none.
    QPixmap pictureOrCard(const QString &path, const gw::ArmorEntry &entry, const QString &what) const;
    void showSelectedLook();
    void choosePiece(const gw::ArmorEntry &entry, gw::Piece piece);
    void clearPiece(gw::Piece piece);
    void showChosen(gw::Piece piece);
    void showFullPreview();
    int previewPixels() const { return compact ? 104 : 144; } // a piece of the selected look
    int chosenPixels() const { return compact ? 88 : 128; }   // a piece of the pending choice
    int fullPreviewPixels() const { return compact ? 128 : 188; } // the whole selected look
    void applyPiece(gw::Piece piece);
    void applyAll();
    void clearChoice();
    void wornSetChanged(int index);
    void wornPieceChanged();

    PieceWidgets &widgets(gw::Piece piece) { return pieceWidgets[gw::pieceIndex(piece)]; }
    const PieceWidgets &widgets(gw::Piece piece) const { return pieceWidgets[gw::pieceIndex(piece)]; }
    PieceState &state(gw::Piece piece) { return pieceStates[gw::pieceIndex(piece)]; }

    std::unique_ptr<Ui::ArmorPage> ui;
    gw::ArmorCatalogue armors;
    gw::ArmorKind kind = gw::ArmorKind::Playable;
    std::array<PieceWidgets, gw::PieceCount> pieceWidgets{};
    std::array<PieceState, gw::PieceCount> pieceStates{};
    QPushButton *importModButton = nullptr;
    QPushButton *removeModButton = nullptr;
    QPixmap fullPreview;
    QString extracted;
    QString toolPageTemplate; // the tool page text as the form has it, with "%1" for the address
    bool settingWholeSet = false; // the set box is moving the piece boxes
    bool compact = false;
};

#endif
