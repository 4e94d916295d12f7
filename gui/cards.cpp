/*
 * Paints square preview cards with QPainter and handles picture files the player supplies. The
 * card painters start from a transparent pixmap of `size` by `size` and derive their insets, line
 * widths and fonts from that size, so the layout scales with it. Weapon shapes are built as paths
 * in a fixed 100 by 100 square and scaled only when painted. For a dropped file, the event handler
 * asks for the first readable image and hands its path to a callback; storing a picture as PNG is
 * a separate step that the caller starts.
 */
#include "gui/cards.h"

#include "core/model.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>

namespace gw {

namespace {

const QColor cardBackground(43, 52, 64);
const QColor cardFrame(120, 130, 150);
const QColor gold(201, 169, 79);
const QColor goldEdge(138, 109, 31);
const QColor cardText(225, 228, 235);

// The inset keeps the outline, which straddles the edge of the rectangle, inside the pixmap. `size
// / 96` is an integer division, so the line stays 1 pixel wide below 192 and becomes 2 there. The
// painter keeps this pen and brush afterwards; callers set their own before drawing on.
void drawCardFrame(QPainter &p, int size)
{
    p.setPen(QPen(cardFrame, std::max(1, size / 96)));
    p.setBrush(cardBackground);
    const qreal inset = size / 48.0;
    p.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), size / 19.0, size / 19.0);
}

// A blade from (0,0) along +y to `length`, `width` wide, with a point.
QPainterPath blade(qreal length, qreal width, qreal point)
{
    // The base is centred on the origin, so a rotation turns the blade about its hilt. `point` is
    // part of `length`, not added to it: blade(16, 10, 8) has straight sides down to y = 8 and its
    // tip at y = 16.
    QPainterPath path;
    path.moveTo(-width / 2, 0);
    path.lineTo(width / 2, 0);
    path.lineTo(width / 2, length - point);
    path.lineTo(0, length);
    path.lineTo(-width / 2, length - point);
    path.closeSubpath();
    return path;
}

QPainterPath rect(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addRect(QRectF(x, y, w, h));
    return path;
}

QPainterPath roundRect(qreal x, qreal y, qreal w, qreal h, qreal r)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), r, r);
    return path;
}

QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// A sword pointing up, its hilt at (cx, bottom): blade, guard and grip.
QPainterPath sword(qreal cx, qreal bottom, qreal length, qreal width, qreal guard)
{
    // `length` covers grip and blade, and the guard's thickness comes on top, so the tip lies at
    // bottom - length - 0.3 * width. For sword(50, 94, 88, 22, 38) the grip is 19.36 long, the
    // blade starts at y = 68.04 and the tip ends at y = -0.6.
    QPainterPath path;
    const qreal grip = length * 0.22;
    path.addRect(QRectF(cx - width * 0.18, bottom - grip, width * 0.36, grip));
    path.addRect(QRectF(cx - guard / 2, bottom - grip - width * 0.3, guard, width * 0.3));
    // blade() grows downwards, so it is turned by 180 degrees first and then moved to the top of
    // the guard. QTransform applies the call made last first, which is why translate stands above
    // rotate.
    QTransform t;
    t.translate(cx, bottom - grip - width * 0.3);
    t.rotate(180);
    path.addPath(t.map(blade(length - grip, width, width * 0.7)));
    // Merges the parts into one outline, so the pen draws no seams where they meet.
    return path.simplified();
}

// The silhouette of a weapon type in a 100 by 100 square.
QPainterPath silhouette(int type)
{
    QPainterPath path;
    // Turns a shape 40 degrees clockwise about the centre of the square. Read from the last call
    // up: centre to origin, rotate, move back. An upright weapon then leans right; its top at (50,
    // 0) lands near (82, 12).
    QTransform diagonal;
    diagonal.translate(50, 50);
    diagonal.rotate(40);
    diagonal.translate(-50, -50);
    switch (type) {
    case 0: // Greatsword: a wide, long blade
        path = diagonal.map(sword(50, 94, 88, 22, 38));
        break;
    case 1: { // Bow: the arc, the string and an arrow
        QPainterPath arc;
        arc.moveTo(30, 8);
        arc.quadTo(78, 50, 30, 92);
        // The arc is an open curve, and filling it directly would fill the whole space up to its
        // chord. The stroker turns it into a band 9 wide that can be filled and outlined like the
        // other shapes.
        QPainterPathStroker stroker;
        stroker.setWidth(9);
        stroker.setCapStyle(Qt::RoundCap);
        path = stroker.createStroke(arc);
        path.addRect(QRectF(29, 8, 2.5, 84));
        path.addRect(QRectF(20, 48.5, 62, 3));
        QPainterPath head;
        head.moveTo(92, 50);
        head.lineTo(80, 43);
        head.lineTo(80, 57);
        head.closeSubpath();
        path.addPath(head);
        path = path.simplified();
        break;
    }
    case 2: // Hammer: a handle and a heavy head
        // `+` on paths is a union, so the overlap of handle and head between y = 30 and y = 36
        // leaves no inner line.
        path = diagonal.map(rect(46, 30, 8, 66) + roundRect(24, 8, 52, 28, 5));
        break;
    case 3: // Light Bowgun: a short barrel and a stock
        path = rect(22, 40, 62, 10) + roundRect(14, 46, 40, 16, 4) + rect(24, 60, 10, 18)
               + rect(76, 36, 6, 18);
        path = path.simplified();
        break;
    case 4: // Heavy Bowgun: a thick barrel, a scope and a heavy stock
        path = rect(24, 36, 68, 18) + roundRect(8, 44, 48, 24, 5) + rect(22, 66, 14, 20)
               + roundRect(36, 24, 26, 10, 3) + rect(84, 32, 8, 26);
        path = path.simplified();
        break;
    case 5: { // Lance: a long cone and a tall shield
        QPainterPath cone;
        cone.moveTo(22, 96);
        cone.lineTo(34, 96);
        cone.lineTo(28, 4);
        cone.closeSubpath();
        path = cone + rect(25, 80, 6, 16) + roundRect(48, 22, 38, 60, 12);
        path = path.simplified();
        break;
    }
    case 6: { // Gun Lance: a thick cone with a muzzle, and a shield
        QPainterPath cone;
        cone.moveTo(18, 92);
        cone.lineTo(38, 92);
        cone.lineTo(30, 10);
        cone.lineTo(26, 10);
        cone.closeSubpath();
        path = cone + rect(22, 8, 12, 8) + rect(20, 56, 16, 6) + roundRect(52, 28, 34, 50, 10);
        path = path.simplified();
        break;
    }
    case 7: // Charge Blade: a sword beside a shield with vials
        path = sword(30, 94, 84, 14, 24) + roundRect(52, 24, 38, 56, 6);
        // Cuts three slots through the shield, so the card's background shows there. The right
        // side is united before it is subtracted.
        path -= rect(58, 36, 26, 4) + rect(58, 46, 26, 4) + rect(58, 56, 26, 4);
        break;
    case 8: { // Long Sword: a long, thin curved blade
        QPainterPath edge;
        edge.moveTo(50, 74);
        edge.quadTo(62, 40, 52, 4);
        QPainterPathStroker stroker;
        stroker.setWidth(8);
        path = stroker.createStroke(edge) + rect(47, 74, 7, 22) + ellipse(50.5, 74, 9, 3);
        path = diagonal.map(path.simplified());
        break;
    }
    case 9: { // Dual Blades: two short blades, crossed
        // Both swords turn about (50, 52), near the middle of their length, by opposite angles, so
        // they cross there as mirror images.
        QTransform left;
        left.translate(50, 52);
        left.rotate(-30);
        left.translate(-50, -52);
        QTransform right;
        right.translate(50, 52);
        right.rotate(30);
        right.translate(-50, -52);
        path = left.map(sword(50, 92, 76, 12, 22)) + right.map(sword(50, 92, 76, 12, 22));
        path = path.simplified();
        break;
    }
    case 10: { // Switch Axe: a handle and a half-moon head
        QPainterPath head;
        head.moveTo(54, 10);
        head.quadTo(88, 22, 80, 48);
        head.quadTo(70, 40, 54, 42);
        head.closeSubpath();
        path = diagonal.map(rect(46, 8, 8, 88) + head);
        break;
    }
    case 11: // Sword & Shield: a short sword and a round shield
        path = sword(30, 92, 68, 12, 22) + ellipse(66, 54, 22, 26);
        // The order matters: the cut leaves a ring, and the smaller boss is then put back inside
        // the hole. Added before the cut, the boss would be removed with it.
        path -= ellipse(66, 54, 10, 12);
        path += ellipse(66, 54, 5, 6);
        break;
    case 12: { // Hunting Horn: a handle and a flaring horn
        QPainterPath horn;
        horn.moveTo(44, 36);
        horn.lineTo(56, 36);
        horn.lineTo(76, 8);
        horn.lineTo(24, 8);
        horn.closeSubpath();
        path = diagonal.map(rect(46, 34, 8, 62) + horn + ellipse(50, 48, 10, 6));
        break;
    }
    case 13: // Insect Glaive: a staff with a blade at each end, and its kinsect
        // The lower blade points down from the staff's end at y = 82; the other is turned by 180
        // degrees before it is moved to y = 18, so it points up. The kinsect's ellipses are added
        // outside the diagonal mapping and therefore stay upright in the corner.
        path = diagonal.map(rect(47, 18, 6, 64) + blade(16, 10, 8).translated(50, 82)
                            + QTransform().rotate(180).map(blade(16, 10, 8)).translated(50, 18))
               + ellipse(80, 22, 9, 6) + ellipse(74, 16, 5, 8) + ellipse(86, 16, 5, 8);
        path = path.simplified();
        break;
    default:
        // A type number without a case still gets a visible mark, a plain disc, instead of an
        // empty path.
        path = ellipse(50, 50, 30, 30);
        break;
    }
    return path;
}

// A gear, the mark of a weapon part, in a square of `size` at `at`.
QPainterPath gear(QPointF at, qreal size)
{
    // A disc with eight teeth, 45 degrees apart, and a hole cut last. The teeth reach from 0.5
    // down to 0.28 of `size` from the centre while the disc's radius is 0.32, so they overlap and
    // merge without gaps.
    QPainterPath path;
    const QPointF c = at + QPointF(size / 2, size / 2);
    path.addEllipse(c, size * 0.32, size * 0.32);
    for (int i = 0; i < 8; ++i) {
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(45.0 * i);
        path.addPath(t.map(rect(-size * 0.08, -size * 0.5, size * 0.16, size * 0.22)));
    }
    path = path.simplified();
    path -= ellipse(c.x(), c.y(), size * 0.13, size * 0.13);
    return path;
}

} // namespace

// The digits that end the name win; the file identifier is asked only when the name ends in none.
// The result stays text, which keeps leading zeros: "bow004" gives "004". weaponCard takes an
// empty result as a sign to print the name instead.
QString weaponNumber(const WeaponEntry &entry)
{
    static const QRegularExpression trailingDigits(QStringLiteral("(\\d+)\\s*$"));
    const QRegularExpressionMatch match = trailingDigits.match(entry.untranslatedName);
    if (match.hasMatch())
        return match.captured(1);
    const QRegularExpressionMatch fromId = trailingDigits.match(entry.fileId);
    return fromId.hasMatch() ? fromId.captured(1) : QString();
}

// The card has three bands measured in shares of `size`. At 240 the silhouette's square spans y =
// 16.8 to 156, the title 158.4 to 196.8 and the folder 194.4 to 223.2. Changing one share means
// checking its neighbours.
QPixmap weaponCard(const WeaponEntry &entry, int size)
{
    QPixmap card(size, size);
    // A new pixmap's pixels are undefined until filled; this also leaves the corners outside the
    // rounded frame see-through.
    card.fill(Qt::transparent);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    drawCardFrame(p, size);

    // The silhouette in the upper part of the card.
    const qreal area = size * 0.58;
    // The saved state confines the move and scale to the silhouette; the gear and the texts below
    // are placed in card pixels. The pen scales too: at 240 one path unit is 1.392 pixels, so a
    // width of 2.5 draws about 3.5.
    p.save();
    p.translate((size - area) / 2, size * 0.07);
    p.scale(area / 100.0, area / 100.0);
    p.setPen(QPen(goldEdge, 2.5));
    p.setBrush(gold);
    p.drawPath(silhouette(entry.type));
    p.restore();
    if (entry.part) {
        p.setPen(QPen(goldEdge, std::max(1.0, size / 120.0)));
        p.setBrush(gold);
        p.drawPath(gear(QPointF(size * 0.1, size * 0.08), size * 0.2));
    }

    // The number, large, then the model folder.
    const QString number = weaponNumber(entry);
    QFont font = p.font();
    font.setBold(true);
    // Integer division with a floor: below 70 pixels of card size the number stays at 9 pixels to
    // remain legible.
    font.setPixelSize(std::max(9, size / 7));
    p.setFont(font);
    p.setPen(cardText);
    const QString title = entry.part
        ? QCoreApplication::translate("MainWindow", "Part %1").arg(number)
        : QCoreApplication::translate("MainWindow", "No. %1").arg(number);
    p.drawText(QRectF(size * 0.05, size * 0.66, size * 0.9, size * 0.16), Qt::AlignCenter,
               number.isEmpty() ? entry.name : title);
    font.setBold(false);
    font.setPixelSize(std::max(8, size / 12));
    p.setFont(font);
    p.setPen(QColor(200, 205, 215));
    p.drawText(QRectF(size * 0.05, size * 0.81, size * 0.9, size * 0.12), Qt::AlignCenter, entry.fileId);
    return card;
}

// The font follows the card's size, not the length of the note, so notes need to be short. Text
// wraps at words inside the middle 80 percent.
QPixmap noteCard(const QString &note, int size)
{
    QPixmap card(size, size);
    card.fill(Qt::transparent);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), std::max(1, size / 96), Qt::DashLine));
    p.setBrush(QColor(236, 236, 236));
    const qreal inset = size / 48.0;
    p.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), size / 19.0, size / 19.0);
    QFont font = p.font();
    font.setPixelSize(std::max(9, size / 11));
    p.setFont(font);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRectF(size * 0.1, size * 0.1, size * 0.8, size * 0.8), Qt::AlignCenter | Qt::TextWordWrap, note);
    return card;
}

// A null picture is allowed and leaves only the caption band on a transparent card. Otherwise the
// picture is fitted whole and centred, and a picture that is not square leaves transparent
// margins.
QPixmap greyedCard(const QPixmap &picture, const QString &caption, int size)
{
    QPixmap card(size, size);
    card.fill(Qt::transparent);
    QPainter p(&card);
    p.setRenderHint(QPainter::Antialiasing);
    if (!picture.isNull()) {
        // The loop below reads each pixel as a QRgb and rewrites colour apart from alpha, so it
        // needs 32-bit pixels whose colour is not premultiplied.
        QImage grey = fitted(picture, size).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < grey.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
            for (int x = 0; x < grey.width(); ++x) {
                const int g = qGray(line[x]);
                // Squeezes the grey range 0 to 255 into 150 to 240: black gives 150, 128 gives
                // 195, white 240. Multiplying before the integer division matters, as g / 255
                // alone would be 0 for nearly every pixel.
                const int faded = 150 + g * 90 / 255;
                line[x] = qRgba(faded, faded, faded, qAlpha(line[x]));
            }
        }
        p.drawImage(QPointF((size - grey.width()) / 2.0, (size - grey.height()) / 2.0), grey);
    }
    // Painted after the picture and almost opaque, so the caption stays readable over dark areas.
    const QRectF band(0, size * 0.7, size, size * 0.2);
    p.fillRect(band, QColor(255, 255, 255, 215));
    QFont font = p.font();
    font.setPixelSize(std::max(9, size / 10));
    p.setFont(font);
    p.setPen(QColor(70, 70, 70));
    p.drawText(band, Qt::AlignCenter | Qt::TextWordWrap, caption);
    return card;
}

// Enlarges as well as shrinks. For a size of 200, 100 by 60 becomes 200 by 120, 400 by 100 becomes
// 200 by 50, and 200 by 120 comes back untouched, which spares it another smoothing. A null pixmap
// is returned as it is.
QPixmap fitted(const QPixmap &pixmap, int size)
{
    // Already as large as the square allows: shown as it is.
    const bool fits = pixmap.width() <= size && pixmap.height() <= size
                      && (pixmap.width() == size || pixmap.height() == size);
    if (pixmap.isNull() || fits)
        return pixmap;
    return pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Decodes before touching the disk, so an unreadable source creates no folder. Each failing step
// returns false and, if `error` is not null, leaves a translated message there. A picture already
// stored under the same name is replaced.
bool keepOwnPicture(const QString &source, const QString &folder, const QString &baseName, QString *error)
{
    QImageReader reader(source);
    // Must be set before read(): it applies the orientation stored with a photo, so the PNG holds
    // upright pixels.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = QCoreApplication::translate("MainWindow", "%1 could not be read as a picture (%2).")
                         .arg(QDir::toNativeSeparators(source), reader.errorString());
        return false;
    }
    const QString target = folder + QLatin1Char('/') + baseName + QStringLiteral(".png");
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QCoreApplication::translate("MainWindow", "The folder %1 could not be made.")
                         .arg(QDir::toNativeSeparators(folder));
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(). If opening,
    // encoding or committing fails, the chain stops and an earlier picture stays intact. The
    // format is named because it is written to a device.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        if (error)
            *error = QCoreApplication::translate("MainWindow", "The picture could not be saved as %1: %2.")
                         .arg(QDir::toNativeSeparators(target), file.errorString());
        return false;
    }
    if (error)
        error->clear();
    return true;
}

// Takes the URLs in order and skips remote ones, folders and files for which Qt finds no image
// format. Dropping a folder, a text file and a PNG together yields the PNG.
QString droppedImage(const QMimeData *mime)
{
    if (!mime || !mime->hasUrls())
        return QString();
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isFile() && !QImageReader::imageFormat(path).isEmpty())
            return path;
    }
    return QString();
}

// The event's type decides which cast is valid. A drag that is refused also returns true: it is
// dealt with, just not accepted.
bool ownPictureDragDrop(QEvent *event, bool takesPicture, const std::function<void(const QString &)> &use)
{
    if (event->type() == QEvent::DragEnter) {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        if (takesPicture && !droppedImage(drag->mimeData()).isEmpty())
            drag->acceptProposedAction();
        return true;
    }
    if (event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        // Looks the path up again from the drop's own data. `use` runs before this function
        // returns and must hold a callable, since calling an empty std::function throws.
        const QString image = droppedImage(drop->mimeData());
        if (!image.isEmpty()) {
            drop->acceptProposedAction();
            use(image);
        }
        return true;
    }
    return false;
}

} // namespace gw
