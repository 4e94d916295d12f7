// Draws preview cards for the armor looks found in an extracted folder, so
// that a demo built on synthetic data shows something in every armor preview.
// Usage: democards <application folder> <extracted folder>
#include "core/armortable.h"
#include "core/model.h"
#include "core/naming.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {
// Paints one picture in memory; main calls it for an armor look and again for its named pieces,
// then saves each result as a PNG. Sizes scale with the height: at 192 the title font is 16 pixels
// and the subtitle 12, while at 144 they are 12 and 9. The title box starts at 68% of the height
// and the subtitle box at 84%, both below the ellipse, which ends at 64%.
QImage card(const QString &title, const QString &subtitle, int width, int height, int hue)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(hue % 360, 90, 70));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor::fromHsv(hue % 360, 60, 230), 4));
    p.setBrush(QColor::fromHsv((hue + 30) % 360, 120, 150));
    p.drawEllipse(QPointF(width / 2.0, height * 0.4), width * 0.28, height * 0.24);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(std::max(10, height / 12));
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(6, int(height * 0.68), width - 12, height / 6), Qt::AlignCenter | Qt::TextWordWrap, title);
    font.setBold(false);
    font.setPixelSize(std::max(9, height / 16));
    p.setFont(font);
    p.drawText(QRect(6, int(height * 0.84), width - 12, height / 7), Qt::AlignCenter, subtitle);
    return image;
}
} // namespace

int main(int argc, char *argv[])
{
    // Text drawing needs a QGuiApplication. It also takes Qt's own options, such as -platform, out
    // of argc, so the count below sees only the two folders.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: democards <application folder> <extracted folder>\n");
        return 2;
    }
    const QString appFolder = QString::fromLocal8Bit(argv[1]);
    const QString extracted = QString::fromLocal8Bit(argv[2]);
    // QImage::save does not create folders, so this one must exist before the first card is saved.
    QDir().mkpath(appFolder + QStringLiteral("/armors"));
    int written = 0;

    const gw::BuiltinArmor *rows = gw::builtinArmors();
    for (int i = 0; i < gw::builtinArmorCount(); ++i) {
        const gw::BuiltinArmor &r = rows[i];
        const QString look = QStringLiteral("pl") + gw::formatArmorId(r.id) + QLatin1Char('_') + gw::formatVariant(r.variant);
        // One gender's folder is enough to get cards; a look found under neither is skipped.
        if (!QFileInfo::exists(extracted + QStringLiteral("/pl/f_equip/") + look)
            && !QFileInfo::exists(extracted + QStringLiteral("/pl/m_equip/") + look))
            continue;
        // The look and its pieces share this hue, so they match. Id 4, variant 0 gives 148, with
        // the ellipse at 178; larger values wrap at 360 in card().
        const int hue = r.id * 37 + r.variant;
        const QString armors = appFolder + QStringLiteral("/armors/");
        card(QString::fromUtf8(r.name), look, 192, 192, hue)
            .save(armors + gw::ArmorEntry::previewBaseName(QString::fromUtf8(r.name)) + QStringLiteral(".png"));
        ++written;
        for (const char *piece : {r.head, r.body, r.arm, r.wst, r.leg}) {
            // A piece the look does not have is a null or empty name and gets no card.
            if (!piece || !*piece)
                continue;
            card(QString::fromUtf8(piece), look, 144, 144, hue)
                .save(armors + gw::ArmorEntry::previewBaseName(QString::fromUtf8(piece)) + QStringLiteral("_female.png"));
            ++written;
        }
    }

    // Weapons get no pictures: the program draws a card for each (its type's
    // silhouette, its number and model folder), which the demo shows.
    QTextStream(stdout) << "wrote " << written << " preview cards\n";
    return 0;
}
