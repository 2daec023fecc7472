// Draws the program's artwork: the background photograph and the icon at
// every size the program and the desktop use. Run it from a build
// (target make_artwork) and commit what it writes; the build itself only
// reads the committed files.
//
//     make_artwork OUTPUT_DIR
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QtEndian>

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
            line[x] = qRgb(std::clamp(qRed(c) + grain, 0, 255),
                           std::clamp(qGreen(c) + grain, 0, 255),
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

// The palette of the 256-colour icon images: the blends between the icon's
// three colours, which is all that antialiasing produces, and transparency.
QList<QRgb> iconPalette()
{
    QList<QRgb> palette;
    auto ramp = [&palette](QColor from, QColor to, int steps) {
        for (int i = 0; i < steps; ++i) {
            const double t = steps == 1 ? 0 : double(i) / (steps - 1);
            palette << qRgb(int(from.red() + t * (to.red() - from.red())),
                            int(from.green() + t * (to.green() - from.green())),
                            int(from.blue() + t * (to.blue() - from.blue())));
        }
    };
    ramp(tagColour, glyphColour, 128);
    ramp(tagColour, tagShade, 64);
    ramp(tagShade, glyphColour, 63);
    palette << qRgb(0, 0, 0); // transparent pixels, hidden by the mask
    return palette;
}

int nearest(const QList<QRgb> &palette, QRgb colour)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i + 1 < palette.size(); ++i) {
        const int dr = qRed(palette[i]) - qRed(colour);
        const int dg = qGreen(palette[i]) - qGreen(colour);
        const int db = qBlue(palette[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void put16(QByteArray &out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

// One icon image as an 8-bit bottom-up DIB with its AND mask.
QByteArray iconBitmap(const QImage &drawn)
{
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb> palette = iconPalette();
    const int size = image.width();
    const int pixelStride = (size + 3) & ~3;
    const int maskStride = ((size + 31) / 32) * 4;

    QByteArray out;
    put32(out, 40);
    put32(out, quint32(size));
    put32(out, quint32(size * 2)); // colour rows and mask rows
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, quint32((pixelStride + maskStride) * size));
    put32(out, 0);
    put32(out, 0);
    put32(out, 256);
    put32(out, 0);
    for (QRgb c : palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(pixelStride, 0);
        for (int x = 0; x < size; ++x) {
            const QRgb c = image.pixel(x, y);
            row[x] = char(qAlpha(c) < 128 ? 255 : nearest(palette, c));
        }
        out += row;
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskStride, 0);
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out += row;
    }
    return out;
}

QByteArray iconFile(const QList<int> &sizes)
{
    QList<QByteArray> images;
    for (int size : sizes)
        images << iconBitmap(icon(size));
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(sizes.size()));
    quint32 offset = 6 + 16 * quint32(sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        out.append(char(sizes[i]));
        out.append(char(sizes[i]));
        out.append(char(0)); // 256 colours are written as 0
        out.append(char(0));
        put16(out, 1);
        put16(out, 8);
        put32(out, quint32(images[i].size()));
        put32(out, offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        out += image;
    return out;
}

bool write(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    QImageWriter jpeg(out.filePath(QStringLiteral("photo.jpg")), "jpeg");
    jpeg.setQuality(88);
    jpeg.setProgressiveScanWrite(false);
    jpeg.setOptimizedWrite(false);
    ok = jpeg.write(photograph()) && ok;

    for (int size : {16, 24, 32, 48, 64, 128, 256})
        ok = icon(size).save(out.filePath(QStringLiteral("icons/%1.png").arg(size))) && ok;
    ok = write(out.filePath(QStringLiteral("dazhe.ico")), iconFile({16, 32, 48})) && ok;
    return ok ? 0 : 1;
}
