#include "appicon.h"
#include "boxstart.h"
#include "dazhe.h"
#include "recordingservices.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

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

    RecordingServices m_services;
    Dazhe *m_window = nullptr;
};

void TestHighDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    m_window = new Dazhe(m_services);
    m_window->showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QCOMPARE(m_window->centralWidget()->size(), QSize(312, 389));
}

void TestHighDpi::cleanupTestCase()
{
    delete m_window;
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
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q))
                   + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * a.width() * a.height());
}
} // namespace

// Each control's picture at ratio 2, halved, matches its picture at ratio 1
// at the same logical place, and much better than one logical pixel beside
// it: nothing moved or was cut off by the scaling.
void TestHighDpi::controlsAtTwiceTheirPlace()
{
    const QImage single = render(1);
    const QImage twice = render(2);
    QList<QWidget *> controls;
    for (QWidget *w : m_window->centralWidget()->findChildren<QWidget *>())
        if (qobject_cast<QLabel *>(w) || qobject_cast<QLineEdit *>(w)
            || qobject_cast<QPushButton *>(w))
            controls << w;
    QCOMPARE(controls.size(), 17);
    for (QWidget *control : std::as_const(controls)) {
        const QRect place = control->geometry();
        const QRect doubled(place.topLeft() * 2, place.size() * 2);
        const QImage halved = twice.copy(doubled).scaled(place.size(), Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation);
        const double difference = meanDifference(halved, single.copy(place));
        const double besideIt = std::min(meanDifference(halved, single.copy(place.translated(1, 0))),
                                         meanDifference(halved, single.copy(place.translated(0, 1))));
        QVERIFY2(difference < 12 && difference < besideIt / 2,
                 qPrintable(control->objectName() + u" differs by "_qs
                            + QString::number(difference) + u", beside it by "_qs
                            + QString::number(besideIt)));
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
        QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown, drawn.convertToFormat(QImage::Format_ARGB32));
    }
}

// 0.03 x 3 at 9.5 leaves 4.49999999999999E-03 in Text5, wider than the box.
void TestHighDpi::longResultShowsItsStart()
{
    const auto box = [this](const char *name) {
        return m_window->findChild<QLineEdit *>(QLatin1StringView(name));
    };
    box("Text1")->setText(u"0.03"_qs);
    box("Text2")->setText(u"3"_qs);
    box("Text6")->setText(u"9.5"_qs);
    QTest::mouseClick(m_window->findChild<QPushButton *>(u"Command1"_qs), Qt::LeftButton);
    QLineEdit *text5 = box("Text5");
    QVERIFY(text5->fontMetrics().horizontalAdvance(text5->text()) > text5->width());
    QCOMPARE(text5->grab().devicePixelRatio(), 2.0);
    QVERIFY(showsStartOfText(text5));
}

QTEST_MAIN(TestHighDpi)
#include "tst_highdpi.moc"
