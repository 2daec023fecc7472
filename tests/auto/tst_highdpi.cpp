// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appicon.h"
#include "harness/boxstart.h"
#include "harness/pictures.h"
#include "harness/windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <memory>

// The window on a screen of device-pixel ratio 2 (the test runs with
// QT_SCALE_FACTOR=2): every control at twice its place, nothing cut off, the
// photograph and the icon as sharp as their pixels allow.
class TestHighDpi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void controlsAtTwiceTheirPlace();
    void photographPixelsAreDoubled();
    void iconHasImagesForTheDensity();
    void longResultShowsItsStart();

private:
    QImage render(qreal ratio) const;

    std::unique_ptr<WindowFixture> m_fixture;
    CalculatorWindow *m_window = nullptr;
};

void TestHighDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    m_fixture = std::make_unique<WindowFixture>();
    m_window = &m_fixture->window();
    QVERIFY(m_fixture->show());
    QCOMPARE(m_window->centralWidget()->size(), QSize(312, 389));
}

void TestHighDpi::cleanupTestCase()
{
    m_fixture.reset();
}

// The client area as drawn on a device of the given pixel ratio.
QImage TestHighDpi::render(qreal ratio) const
{
    QWidget *client = m_window->centralWidget();
    QImage image(client->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    client->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

namespace {
// Mean difference of two images of one size, over all channels, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}
} // namespace

namespace {
// Sets a control's text, returning the one it had.
QString exchangeText(QWidget *control, const QString &text)
{
    QString old;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        old = label->text();
        label->setText(text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        old = edit->text();
        edit->setText(text);
        edit->home(false);
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        old = button->text();
        button->setText(text);
    }
    return old;
}
} // namespace

// Without their texts, each control's picture at ratio 2, halved, matches
// its picture at ratio 1 at the same logical place, and much better than one
// logical pixel beside it; each text's ink at ratio 2 covers twice its box at
// ratio 1, give or take the glyphs' own hinting, and stays inside the
// control: nothing moved or was cut off by the scaling. Nothing compared
// depends on which CJK face draws the glyphs.
void TestHighDpi::controlsAtTwiceTheirPlace()
{
    QList<QWidget *> controls;
    for (QWidget *w : m_window->centralWidget()->findChildren<QWidget *>())
        if (qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w)
            || qobject_cast<QPushButton *>(w))
            controls << w;
    QCOMPARE(controls.size(), 17);
    // The boxes start empty: they show a number here.
    QStringList texts;
    for (QWidget *control : std::as_const(controls)) {
        const QString text = exchangeText(control, QString());
        texts << (qobject_cast<QLineEdit *>(control) ? u"8.5"_qs : text);
    }
    const QImage bareSingle = render(1);
    const QImage bareTwice = render(2);
    for (int i = 0; i < controls.size(); ++i)
        exchangeText(controls[i], texts[i]);
    const QImage single = render(1);
    const QImage twice = render(2);

    for (QWidget *control : std::as_const(controls)) {
        const QString name = control->objectName();
        const QRect place = control->geometry();
        const QRect doubled(place.topLeft() * 2, place.size() * 2);
        const QImage halved = bareTwice.copy(doubled).scaled(place.size(), Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
        const double difference = meanDifference(halved, bareSingle.copy(place));
        const double besideIt =
            std::min(meanDifference(halved, bareSingle.copy(place.translated(1, 0))),
                     meanDifference(halved, bareSingle.copy(place.translated(0, 1))));
        QVERIFY2(difference < 12 && difference < besideIt / 2,
                 qPrintable(name + u" differs by "_qs + QString::number(difference)
                            + u", beside it by "_qs + QString::number(besideIt)));

        const QRect inkSingle = differingPixels(single.copy(place), bareSingle.copy(place));
        const QRect inkTwice = differingPixels(twice.copy(doubled), bareTwice.copy(doubled));
        QVERIFY2(!inkSingle.isEmpty() && !inkTwice.isEmpty(), qPrintable(name));
        const QRect expected(inkSingle.topLeft() * 2, inkSingle.size() * 2);
        const QMargins slack(3, 3, 3, 3);
        QVERIFY2(expected.marginsAdded(slack).contains(inkTwice)
                     && inkTwice.marginsAdded(slack).contains(expected),
                 qPrintable(name + u": ink at "_qs + QString::number(inkTwice.x()) + u','
                            + QString::number(inkTwice.y()) + u' '
                            + QString::number(inkTwice.width()) + u'x'
                            + QString::number(inkTwice.height())));
    }
}

void TestHighDpi::photographPixelsAreDoubled()
{
    const QImage single = render(1);
    const QImage twice = render(2);
    // Below the link label nothing covers the picture.
    for (int y = 340; y < 389; y += 7)
        for (int x = 0; x < 312; x += 11)
            QCOMPARE(twice.pixel(2 * x, 2 * y), single.pixel(x, y));
}

void TestHighDpi::iconHasImagesForTheDensity()
{
    const QIcon icon = applicationIcon();
    for (int size : {16, 32}) {
        const QPixmap pixmap = icon.pixmap(QSize(size, size), 2.0);
        QCOMPARE(pixmap.size(), QSize(2 * size, 2 * size));
        const QImage drawn(u":/dazhe/icons/%1.png"_qs.arg(2 * size));
        // Compared premultiplied, as the pixmap holds it: taking the alpha out
        // again rounds differently on different processors.
        QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown, drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

// 0.0000123456789012345 at 12 leaves -2.4691357802469E-06 in the discount
// box, wider than the box.
void TestHighDpi::longResultShowsItsStart()
{
    const auto box = [this](Box which) { return m_fixture->box(which); };
    box(Box::UnitPrice)->setText(u"0.0000123456789012345"_qs);
    box(Box::Quantity)->setText(u"1"_qs);
    box(Box::Rate)->setText(u"12"_qs);
    QTest::mouseClick(m_fixture->button(), Qt::LeftButton);
    TextBox *discount = box(Box::Discount);
    QVERIFY(discount->fontMetrics().horizontalAdvance(discount->text()) > discount->width());
    QCOMPARE(discount->grab().devicePixelRatio(), 2.0);
    QVERIFY(showsStartOfText(discount));
}

DAZHE_TEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
