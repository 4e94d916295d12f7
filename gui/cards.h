#ifndef GARBWRIGHT_CARDS_H
#define GARBWRIGHT_CARDS_H

#include <QPixmap>
#include <QString>

#include <functional>

class QEvent;

class QImage;
class QMimeData;
class QLabel;
class QWidget;

namespace gw {

struct WeaponEntry;

// The cards drawn for looks without a picture, in the manner of the armor
// placeholders: a gold silhouette on a dark rounded square.

// A weapon card: the silhouette of the weapon's type (a part gets a gear
// beside it), its number large and its model folder ("bow004") below.
QPixmap weaponCard(const WeaponEntry &entry, int size);

// The weapon's number as its name and file identifier give it ("04"), or empty.
QString weaponNumber(const WeaponEntry &entry);

// A card with a short note, for a frame that has no picture to show
// ("This look has no Waist piece").
QPixmap noteCard(const QString &note, int size);

// `picture` in grey and faded, with `caption` over its lower part: a slot
// that shows what stays as it is ("no look chosen").
QPixmap greyedCard(const QPixmap &picture, const QString &caption, int size);

// `pixmap` scaled to fit a square of `size` pixels whole (never cropped).
QPixmap fitted(const QPixmap &pixmap, int size);

// Where a player's own picture for a look is kept: `baseName` + ".png" in
// `folder` (beside the program's own pictures). Empty `error` on success.
bool keepOwnPicture(const QString &source, const QString &folder, const QString &baseName, QString *error);

// The image files a picture may be dropped as, for a drop's URLs and the
// file dialog: the first local file Qt can read as an image, or empty.
QString droppedImage(const QMimeData *mime);

// A preview's drag and drop of the player's own picture: a dragged image is
// accepted when `takesPicture`, a dropped one is handed to `use`. True when
// `event` was a drag entering or a drop (handled here), false for any other.
bool ownPictureDragDrop(QEvent *event, bool takesPicture, const std::function<void(const QString &)> &use);

} // namespace gw

#endif
