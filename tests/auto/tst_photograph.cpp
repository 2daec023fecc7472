// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/backdrop.h"
#include "widgets/photograph.h"

#include <QTest>

// The photograph behind the form: the picture in the resources, whole from
// the moment the backdrop is made, drawn at its own size from the top-left
// corner, with the highlight colour wherever the backdrop is larger.
class TestPhotograph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void builtFromTheResource();
    void drawsThePicture_data();
    void drawsThePicture();
    void growsToTheWholePicture();
    void readyWhenMade();
    void withoutAPhotograph();

private:
    QImage m_photo;
};

namespace {
const QString photoPath = u":/dazhe/photo.jpg"_qs;

QImage shotOf(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the shot shows the photograph over their common part and the
// highlight colour over the rest.
bool showsThePhotograph(const QImage &shot, const QImage &photo, QColor highlight)
{
    const QRect common = shot.rect().intersected(photo.rect());
    if (shot.copy(common) != photo.copy(common))
        return false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = common.right() + 1; x < shot.width(); ++x)
            if (shot.pixel(x, y) != highlight.rgb())
                return false;
    for (int y = common.bottom() + 1; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != highlight.rgb())
                return false;
    return true;
}
} // namespace

void TestPhotograph::initTestCase()
{
    m_photo = QImage(photoPath).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(m_photo.size(), QSize(468, 640));
}

// What the build decoded is the photograph the resources hold, pixel for
// pixel, and is handed over as the backdrop draws it.
void TestPhotograph::builtFromTheResource()
{
    const QImage built = photograph();
    QCOMPARE(built.format(), QImage::Format_RGB32);
    QCOMPARE(built, m_photo);
}

void TestPhotograph::drawsThePicture_data()
{
    QTest::addColumn<QSize>("area");
    QTest::newRow("starting client area") << QSize(312, 389);
    QTest::newRow("wider than the picture") << QSize(600, 300);
    QTest::newRow("taller than the picture") << QSize(300, 700);
    QTest::newRow("larger than the picture") << QSize(900, 900);
}

void TestPhotograph::drawsThePicture()
{
    QFETCH(QSize, area);
    Backdrop backdrop(photograph());
    backdrop.resize(area);
    const QImage shot = shotOf(backdrop);
    QCOMPARE(shot.size(), area);
    QVERIFY(showsThePhotograph(shot, m_photo, backdrop.palette().color(QPalette::Highlight)));
}

// Grown step by step from the starting size, as a user drags the corner.
void TestPhotograph::growsToTheWholePicture()
{
    Backdrop backdrop(photograph());
    const QColor highlight = backdrop.palette().color(QPalette::Highlight);
    for (const QSize area : {QSize(312, 389), QSize(300, 300), QSize(320, 389), QSize(500, 700)}) {
        backdrop.resize(area);
        QVERIFY2(showsThePhotograph(shotOf(backdrop), m_photo, highlight),
                 qPrintable(u"at %1x%2"_qs.arg(area.width()).arg(area.height())));
    }
}

// Nothing is left to finish later: drawn before it is ever shown or any
// event is handled, the whole picture is there.
void TestPhotograph::readyWhenMade()
{
    Backdrop backdrop(photograph());
    backdrop.resize(m_photo.size());
    QCOMPARE(shotOf(backdrop), m_photo);
}

// Without a photograph the highlight colour is everywhere.
void TestPhotograph::withoutAPhotograph()
{
    Backdrop backdrop{QImage()};
    backdrop.resize(312, 389);
    QImage expected(312, 389, QImage::Format_RGB32);
    expected.fill(backdrop.palette().color(QPalette::Highlight));
    QCOMPARE(shotOf(backdrop), expected);
}

QTEST_MAIN(TestPhotograph)
#include "tst_photograph.moc"
