#include "widgets/photograph.h"

#include <QTest>

// The photograph is decoded only as far as the window shows it, and what is
// decoded is the picture itself.
class TestPhotograph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodesWhatIsShown_data();
    void decodesWhatIsShown();
    void growsToTheWholePicture();
    void destroyedBeforeUse();
};

void TestPhotograph::decodesWhatIsShown_data()
{
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("decoded");
    QTest::newRow("starting client area") << QSize(312, 389) << QSize(312, 389);
    QTest::newRow("wider than the picture") << QSize(600, 300) << QSize(468, 300);
    QTest::newRow("larger than the picture") << QSize(900, 900) << QSize(468, 640);
}

void TestPhotograph::decodesWhatIsShown()
{
    QFETCH(QSize, area);
    QFETCH(QSize, decoded);
    Photograph photo(u":/dazhe/photo.jpg"_qs, area);
    QCOMPARE(photo.size(), QSize(468, 640));
    const QImage &part = photo.covering(area);
    QCOMPARE(part.size(), decoded);
    const QImage whole = QImage(u":/dazhe/photo.jpg"_qs).convertToFormat(QImage::Format_RGB32);
    // Well inside the part the pixels are the picture's own.
    const QRect inside = QRect(QPoint(0, 0), decoded).adjusted(0, 0, -16, -16);
    QCOMPARE(part.copy(inside), whole.copy(inside));
}

void TestPhotograph::growsToTheWholePicture()
{
    Photograph photo(u":/dazhe/photo.jpg"_qs, QSize(312, 389));
    QCOMPARE(photo.covering(QSize(312, 389)).size(), QSize(312, 389));
    QCOMPARE(photo.covering(QSize(300, 300)).size(), QSize(312, 389));
    QCOMPARE(photo.covering(QSize(320, 389)).size(), QSize(468, 640));
}

// A window closed before its first paint leaves no decoding behind.
void TestPhotograph::destroyedBeforeUse()
{
    for (int i = 0; i < 20; ++i)
        Photograph photo(u":/dazhe/photo.jpg"_qs, QSize(312, 389));
}

QTEST_MAIN(TestPhotograph)
#include "tst_photograph.moc"
