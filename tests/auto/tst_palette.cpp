// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "harness/windowfixture.h"
#include "widgets/contrast.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <memory>

// What the window draws under the desktop's palette: the texts on the
// photograph stay readable whatever the palette, the red marks stay red and
// the boxes and the button keep the desktop's colours.
class TestPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void ratioOfKnownPairs_data();
    void ratioOfKnownPairs();
    void rangeOverAPicture_data();
    void rangeOverAPicture();
    void readableColour_data();
    void readableColour();
    void textsOnThePhotograph_data();
    void textsOnThePhotograph();
    void boxesKeepTheDesktopsColours();
    void followsAPaletteChange();

private:
    CalculatorWindow *windowWith(const QPalette &palette);

    QPalette m_desktopPalette;
    std::unique_ptr<WindowFixture> m_fixture;
};

namespace {
// A dark desktop palette, as Adwaita-dark or Breeze Dark give.
QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x45, 0x45, 0x45));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

QPalette withText(QColor text)
{
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// The drawn colour of a text on the photograph: of the pixels inside the
// label, the one furthest from the photograph behind it.
QColor drawnColour(const QImage &shot, const QImage &photo, const QRect &place)
{
    QColor furthest;
    int distance = -1;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QColor a = shot.pixelColor(x, y);
            const QColor b = photo.pixelColor(x, y);
            const int d =
                qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            if (d > distance) {
                distance = d;
                furthest = a;
            }
        }
    }
    return furthest;
}
} // namespace

void TestPalette::initTestCase()
{
    m_desktopPalette = QApplication::palette();
}

void TestPalette::cleanup()
{
    m_fixture.reset();
    QApplication::setPalette(m_desktopPalette);
}

// The guidelines' own figures: black on white is the most there is, and
// #767676 the lightest grey on white that normal text may use.
void TestPalette::ratioOfKnownPairs_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("behind");
    QTest::addColumn<double>("expected");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x35, 0x84, 0xe4) << QColor(0x35, 0x84, 0xe4) << 1.0;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
    QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("#eeeeee on #353535")
        << QColor(0xee, 0xee, 0xee) << QColor(0x35, 0x35, 0x35) << 10.57;
}

void TestPalette::ratioOfKnownPairs()
{
    QFETCH(QColor, text);
    QFETCH(QColor, behind);
    QFETCH(double, expected);
    // The guidelines give two decimals.
    QCOMPARE(std::round(contrast::ratio(text, behind) * 100) / 100, expected);
}

// A picture's darkest and lightest pixels over part of it, whatever its
// pixel format; a part outside the picture has none.
void TestPalette::rangeOverAPicture_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QRect>("part");
    QTest::addColumn<double>("darkest");
    QTest::addColumn<double>("lightest");
    const double grey = contrast::luminance(QColor(0x77, 0x77, 0x77));
    const double blue = contrast::luminance(QColor(Qt::blue));
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32,
                                  QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888}) {
        const QByteArray name = QByteArray::number(int(format));
        QTest::newRow("whole, format " + name) << format << QRect(0, 0, 8, 8) << 0.0 << 1.0;
        QTest::newRow("inner column, format " + name)
            << format << QRect(3, 0, 2, 8) << blue << grey;
        QTest::newRow("one pixel, format " + name) << format << QRect(3, 7, 1, 1) << grey << grey;
        QTest::newRow("over the edge, format " + name) << format << QRect(6, 6, 9, 9) << 1.0 << 1.0;
        QTest::newRow("outside, format " + name) << format << QRect(9, 0, 4, 4) << 1.0 << 0.0;
    }
}

// White with a black left edge, and between them a grey bottom row under
// two blue columns.
void TestPalette::rangeOverAPicture()
{
    QFETCH(QImage::Format, format);
    QFETCH(QRect, part);
    QFETCH(double, darkest);
    QFETCH(double, lightest);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 1, 8, Qt::black);
    painter.fillRect(3, 0, 2, 7, Qt::blue);
    painter.fillRect(1, 7, 5, 1, QColor(0x77, 0x77, 0x77));
    painter.end();
    const contrast::Range found = contrast::range(picture.convertToFormat(format), part);
    // A colour's luminance comes from its channels as floats, a pixel's from
    // the 8-bit value: they agree to far better than a millionth.
    QVERIFY2(std::abs(found.darkest - darkest) < 1e-6, qPrintable(QString::number(found.darkest)));
    QVERIFY2(std::abs(found.lightest - lightest) < 1e-6,
             qPrintable(QString::number(found.lightest)));
}

// The desktop's text colour where it reads at 4.5 : 1 against all of the
// range, else black or white, whichever reads better.
void TestPalette::readableColour_data()
{
    QTest::addColumn<QColor>("wanted");
    QTest::addColumn<double>("darkest");
    QTest::addColumn<double>("lightest");
    QTest::addColumn<QColor>("expected");
    const double light = contrast::luminance(QColor(0xf8, 0xef, 0xe4));
    const double white = 1;
    const double grey = contrast::luminance(QColor(0x77, 0x77, 0x77));
    const QColor darkBlue(0x10, 0x20, 0x60);
    const QColor black(Qt::black);
    QTest::newRow("dark blue on light") << darkBlue << light << white << darkBlue;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << white << white << black;
    QTest::newRow("#767676 on white")
        << QColor(0x76, 0x76, 0x76) << white << white << QColor(0x76, 0x76, 0x76);
    QTest::newRow("light on light") << QColor(0xee, 0xee, 0xee) << light << white << black;
    QTest::newRow("dark grey on black")
        << QColor(0x44, 0x44, 0x44) << 0.0 << 0.0 << QColor(Qt::white);
    QTest::newRow("inside the range") << QColor(0x77, 0x77, 0x77) << 0.0 << 1.0 << black;
    QTest::newRow("white text, grey to white") << QColor(Qt::white) << grey << white << black;
    QTest::newRow("nothing behind")
        << QColor(0xee, 0xee, 0xee) << 1.0 << 0.0 << QColor(0xee, 0xee, 0xee);
}

void TestPalette::readableColour()
{
    QFETCH(QColor, wanted);
    QFETCH(double, darkest);
    QFETCH(double, lightest);
    QFETCH(QColor, expected);
    QCOMPARE(contrast::readableOn(wanted, contrast::Range{darkest, lightest}), expected);
}

CalculatorWindow *TestPalette::windowWith(const QPalette &palette)
{
    QApplication::setPalette(palette);
    m_fixture = std::make_unique<WindowFixture>();
    if (!m_fixture->show())
        return nullptr;
    return &m_fixture->window();
}

void TestPalette::textsOnThePhotograph_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("keepsItsColour");
    QTest::newRow("dark") << darkPalette() << false;
    QTest::newRow("light with dark blue text") << withText(QColor(0x10, 0x20, 0x60)) << true;
    QTest::newRow("light with grey text") << withText(QColor(0x80, 0x80, 0x80)) << false;
    QTest::newRow("white text") << withText(Qt::white) << false;
}

// Each caption and the link, as drawn, against every pixel of the
// photograph inside its box: at least 4.5 : 1. The marks are pure red,
// which on this light photograph reads at about 3 : 1 at best.
void TestPalette::textsOnThePhotograph()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, keepsItsColour);
    CalculatorWindow *window = windowWith(palette);
    QVERIFY(window);
    QWidget *client = window->centralWidget();
    const QImage shot = client->grab().toImage();
    const QImage photo = QImage(u":/dazhe/photo.jpg"_qs).convertToFormat(QImage::Format_RGB32);
    const QList<QLabel *> marks = m_fixture->requiredMarks();
    int captions = 0;
    for (QLabel *label : client->findChildren<QLabel *>()) {
        const QRect place = label->geometry();
        const QColor drawn = drawnColour(shot, photo, place);
        const double against = contrast::worst(drawn, contrast::range(photo, place));
        const QString name =
            label->objectName() + u": "_qs + drawn.name() + u" at "_qs + QString::number(against);
        qInfo("%s", qPrintable(name));
        if (marks.contains(label)) {
            QCOMPARE(drawn, QColor(255, 0, 0));
            QVERIFY2(against > 2.5, qPrintable(name));
            continue;
        }
        ++captions;
        QVERIFY2(against >= 4.5, qPrintable(name));
        if (keepsItsColour)
            QCOMPARE(drawn, palette.color(QPalette::WindowText));
    }
    QCOMPARE(captions, 7);
}

// The boxes and the button draw their own backgrounds in the desktop's
// colours, so they keep them: under a dark palette they are dark, with
// the desktop's light text.
void TestPalette::boxesKeepTheDesktopsColours()
{
    const QPalette dark = darkPalette();
    CalculatorWindow *window = windowWith(dark);
    QVERIFY(window);
    auto *unitPrice = m_fixture->box(Box::UnitPrice);
    auto *calculate = m_fixture->button();
    QCOMPARE(unitPrice->palette().color(QPalette::Base), dark.color(QPalette::Base));
    QCOMPARE(unitPrice->palette().color(QPalette::Text), dark.color(QPalette::Text));
    QCOMPARE(calculate->palette().color(QPalette::ButtonText), dark.color(QPalette::ButtonText));
    const QImage box = unitPrice->grab().toImage();
    QCOMPARE(box.pixelColor(box.width() / 2, box.height() / 2), dark.color(QPalette::Base));
    QVERIFY(contrast::ratio(dark.color(QPalette::Text), dark.color(QPalette::Base)) >= 4.5);
}

// Switching the desktop to a dark palette while the window is open.
void TestPalette::followsAPaletteChange()
{
    CalculatorWindow *window = windowWith(withText(QColor(0x10, 0x20, 0x60)));
    QVERIFY(window);
    auto *caption = window->findChild<QLabel *>(u"Label1"_qs);
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(0x10, 0x20, 0x60));
    QApplication::setPalette(darkPalette());
    QTRY_COMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::black));
    QApplication::setPalette(withText(QColor(0x10, 0x20, 0x60)));
    QTRY_COMPARE(caption->palette().color(QPalette::WindowText), QColor(0x10, 0x20, 0x60));
}

DAZHE_TEST_MAIN(TestPalette)
#include "tst_palette.moc"
