#include "widgets/contrast.h"
#include "harness/windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>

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
            const int d = qAbs(a.red() - b.red()) + qAbs(a.green() - b.green())
                          + qAbs(a.blue() - b.blue());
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
    int captions = 0;
    for (const QLabel *label : client->findChildren<QLabel *>()) {
        const QRect place = label->geometry();
        const QColor drawn = drawnColour(shot, photo, place);
        const double against = contrast::worst(drawn, contrast::range(photo, place));
        const QString name = label->objectName() + u' ' + label->property("index").toString()
                             + u": "_qs + drawn.name() + u" at "_qs + QString::number(against);
        qInfo("%s", qPrintable(name));
        if (label->objectName() == u"Label7"_qs) {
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
    auto *text1 = m_fixture->box("Text1");
    auto *command1 = m_fixture->button();
    QCOMPARE(text1->palette().color(QPalette::Base), dark.color(QPalette::Base));
    QCOMPARE(text1->palette().color(QPalette::Text), dark.color(QPalette::Text));
    QCOMPARE(command1->palette().color(QPalette::ButtonText), dark.color(QPalette::ButtonText));
    const QImage box = text1->grab().toImage();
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
