// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's artwork: the background photograph and the icon at
// every size the program and the desktop use, and into WORK_DIR the 256-colour
// images icotool makes the Windows icon of. Run it from a build (target
// artwork) and commit what it writes; the build itself only reads the
// committed files.
//
//     make_artwork OUTPUT_DIR WORK_DIR
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <cstdio>

namespace {

const QColor tagColour(0xE0, 0x4A, 0x2F);
const QColor tagShade(0x9C, 0x2A, 0x18);
const QColor glyphColour(Qt::white);

// A soft-focus, high-key picture: warm light at the top where the captions
// and red marks stand, bokeh and a blurred shelf of colour further down.
QImage photograph()
{
    QImage image(468, 640, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 640);
    sky.setColorAt(0.0, QColor(0xFD, 0xFA, 0xF4));
    sky.setColorAt(0.55, QColor(0xF8, 0xEF, 0xE4));
    sky.setColorAt(1.0, QColor(0xEF, 0xD9, 0xC9));
    p.fillRect(image.rect(), sky);

    QRandomGenerator random(20261218);
    const QColor bokehColours[] = {QColor(0xF6, 0xC9, 0xA8), QColor(0xF3, 0xD9, 0xB1),
                                   QColor(0xE9, 0xC4, 0xC8), QColor(0xFF, 0xEE, 0xCC)};
    for (int i = 0; i < 60; ++i) {
        // Denser and stronger towards the bottom, faint behind the controls.
        const double y = 640 * std::sqrt(random.generateDouble());
        const double x = 468 * random.generateDouble();
        const double radius = 10 + 38 * random.generateDouble();
        const int strength = int(30 + 130 * (y / 640.0) * (y / 640.0));
        QColor colour = bokehColours[random.bounded(int(std::size(bokehColours)))];
        QRadialGradient light(x, y, radius);
        colour.setAlpha(strength);
        light.setColorAt(0.0, colour);
        light.setColorAt(0.8, colour);
        colour.setAlpha(0);
        light.setColorAt(1.0, colour);
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(QPointF(x, y), radius, radius);
    }
    p.end();

    // A little grain, as a real photograph has.
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grain = int(random.bounded(7)) - 3;
            const QRgb c = line[x];
            line[x] =
                qRgb(std::clamp(qRed(c) + grain, 0, 255), std::clamp(qGreen(c) + grain, 0, 255),
                     std::clamp(qBlue(c) + grain, 0, 255));
        }
    }
    return image;
}

// A price tag with "折" on it, drawn for one size.
QImage icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);

    QPainterPath tag;
    tag.moveTo(16, 3);
    tag.lineTo(42, 3);
    tag.quadTo(45, 3, 45, 6);
    tag.lineTo(45, 42);
    tag.quadTo(45, 45, 42, 45);
    tag.lineTo(16, 45);
    tag.lineTo(3, 24);
    tag.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(12, 24), 3, 3);
    p.setPen(QPen(tagShade, size <= 16 ? 3 : 2));
    p.setBrush(tagColour);
    p.drawPath(tag.subtracted(hole));

    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setWeight(QFont::Black);
    font.setPixelSize(30);
    p.setFont(font);
    p.setPen(glyphColour);
    p.drawText(QRectF(15, 4, 30, 40), Qt::AlignCenter, QStringLiteral("折"));
    return image;
}

// An icon image as the Windows icon's 256-colour images hold it: each pixel
// opaque or transparent, in at most 256 colours. Qt keeps the exact colours
// of an opaque picture that has no more, where with an alpha channel it
// always dithers; so transparency goes in as a colour the icon never uses
// and comes out as the palette's transparent entry.
QImage indexedIcon(int size)
{
    const QRgb transparent = qRgb(0, 255, 0);
    QImage opaque = icon(size).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < opaque.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(opaque.scanLine(y));
        for (int x = 0; x < opaque.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? transparent : line[x] | 0xff000000u;
    }
    opaque.reinterpretAsFormat(QImage::Format_RGB32);
    QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const qsizetype key = indexed.colorTable().indexOf(transparent);
    if (key >= 0)
        indexed.setColor(int(key), qRgba(0, 0, 0, 0));
    return indexed;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_DIR WORK_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir work(QString::fromLocal8Bit(argv[2]));
    bool ok = true;

    QImageWriter jpeg(out.filePath(QStringLiteral("photo.jpg")), "jpeg");
    jpeg.setQuality(88);
    jpeg.setProgressiveScanWrite(false);
    jpeg.setOptimizedWrite(false);
    ok = jpeg.write(photograph()) && ok;

    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok = icon(size).save(out.filePath(QStringLiteral("icons/%1.png").arg(size))) && ok;
    // icotool makes the Windows icon from these.
    for (int size : {16, 32, 48})
        ok =
            indexedIcon(size).save(work.filePath(QStringLiteral("icon%1-256colours.png").arg(size)))
            && ok;
    return ok ? 0 : 1;
}
