// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/iconimages.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

// Facts about the artwork that a build or a redrawing could silently lose.
class TestResources : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void photographIsBaselineRgb();
    void iconHasThree256ColourImages();
    void windowIconImages();
    void windowIconAsBuilt();
};

namespace {
quint16 be16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(data.constData() + at);
}
quint16 le16(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}
quint32 le32(const QByteArray &data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// The photograph compiled into the program: 468 x 640, baseline, three components.
void TestResources::photographIsBaselineRgb()
{
    const QByteArray jpeg = contents(u":/dazhe/photo.jpg"_qs);
    QVERIFY(jpeg.startsWith("\xFF\xD8"));
    qsizetype at = 2;
    int frames = 0;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker == 0xDA) // start of scan: the headers are over
            break;
        const quint16 length = be16(jpeg, at + 2);
        QVERIFY2(marker < 0xC1 || marker > 0xCF || marker == 0xC4 || marker == 0xCC,
                 "only a baseline frame header is allowed");
        if (marker == 0xC0) {
            ++frames;
            QCOMPARE(uchar(jpeg[at + 4]), uchar(8));
            QCOMPARE(be16(jpeg, at + 5), quint16(640));
            QCOMPARE(be16(jpeg, at + 7), quint16(468));
            QCOMPARE(uchar(jpeg[at + 9]), uchar(3));
        }
        at += 2 + length;
    }
    QCOMPARE(frames, 1);
    QCOMPARE(QImage::fromData(jpeg).size(), QSize(468, 640));
}

// The Windows icon: 16, 32 and 48 pixels, 256 colours each.
void TestResources::iconHasThree256ColourImages()
{
    const QByteArray ico = contents(QStringLiteral(DAZHE_RESOURCES_DIR "/dazhe.ico"));
    QVERIFY(ico.size() > 6);
    QCOMPARE(le16(ico, 0), quint16(0));
    QCOMPARE(le16(ico, 2), quint16(1));
    QCOMPARE(le16(ico, 4), quint16(3));
    const int sizes[] = {16, 32, 48};
    for (int i = 0; i < 3; ++i) {
        const qsizetype entry = 6 + 16 * i;
        QCOMPARE(uchar(ico[entry]), uchar(sizes[i]));
        QCOMPARE(uchar(ico[entry + 1]), uchar(sizes[i]));
        QCOMPARE(le16(ico, entry + 6), quint16(8));
        const quint32 bytes = le32(ico, entry + 8);
        const quint32 offset = le32(ico, entry + 12);
        QVERIFY(offset + bytes <= quint32(ico.size()));
        // The image itself: a DIB of 8 bits a pixel with a 256-entry palette.
        QCOMPARE(le32(ico, offset), quint32(40));
        QCOMPARE(le32(ico, offset + 4), quint32(sizes[i]));
        QCOMPARE(le32(ico, offset + 8), quint32(sizes[i] * 2));
        QCOMPARE(le16(ico, offset + 14), quint16(8));
        QVERIFY(le32(ico, offset + 32) == 256 || le32(ico, offset + 32) == 0);
    }
}

void TestResources::windowIconImages()
{
    for (int size : {16, 32, 48}) {
        const QImage image(u":/dazhe/icons/%1.png"_qs.arg(size));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
    }
}

// The window icon's pixels that the build compiled in are those its
// pictures decode to.
void TestResources::windowIconAsBuilt()
{
    const QList<QImage> images = iconImages();
    QCOMPARE(images.size(), 4);
    for (const QImage &image : images) {
        QCOMPARE(image.width(), image.height());
        const QImage decoded(u":/dazhe/icons/%1.png"_qs.arg(image.width()));
        QVERIFY(!decoded.isNull());
        QCOMPARE(image, decoded.convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_APPLESS_MAIN(TestResources)
#include "tst_resources.moc"
