#include "dazhe.h"
#include "recordingservices.h"
#include "settings.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>

// The window built under a desktop font of the given size.
class TestFontSize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void linkBreaksBetweenWords_data();
    void linkBreaksBetweenWords();

private:
    Dazhe *windowAt(int points);

    QFont m_desktopFont;
    RecordingServices m_services;
    std::unique_ptr<Dazhe> m_window;
};

void TestFontSize::initTestCase()
{
    m_desktopFont = QApplication::font();
}

void TestFontSize::cleanup()
{
    m_window.reset();
    QApplication::setFont(m_desktopFont);
}

Dazhe *TestFontSize::windowAt(int points)
{
    QFont font = m_desktopFont;
    font.setPointSize(points);
    QApplication::setFont(font);
    m_window = std::make_unique<Dazhe>(m_services);
    m_window->showCentred();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    return m_window.get();
}

namespace {
// The ink a widget draws itself, without its parent's background.
QImage ink(QWidget *widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool inked(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 0;
}

// The horizontal extent of the ink of each line of text, top to bottom: a
// line is a band of rows with ink between rows without.
QList<QPair<int, int>> inkedLines(const QImage &image)
{
    QList<QPair<int, int>> lines;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (inked(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine)
            lines.append({left, right});
        lines.last() = {std::min(lines.last().first, left), std::max(lines.last().second, right)};
        inLine = true;
    }
    return lines;
}

// The extent of a text's ink on one line in a label's font.
QPair<int, int> inkOf(const QString &text, const QLabel *like)
{
    QLabel single(text);
    single.setFont(like->font());
    single.adjustSize();
    const QList<QPair<int, int>> lines = inkedLines(ink(&single));
    return lines.size() == 1 ? lines.first() : QPair<int, int>(-1, -1);
}
} // namespace

void TestFontSize::linkBreaksBetweenWords_data()
{
    QTest::addColumn<int>("points");
    for (int points : {9, 12, 16})
        QTest::addRow("%d pt", points) << points;
}

// The link label's lines are, by their ink, "来自：", the address and the
// greeting, each as wide as drawn alone (give or take a pixel of subpixel
// placing): "Http://" stays with the host, the greeting stays whole, and
// nothing of them is cut at the label's edge.
void TestFontSize::linkBreaksBetweenWords()
{
    QFETCH(int, points);
    Dazhe *window = windowAt(points);
    QVERIFY(window);
    QLabel *link = nullptr;
    for (QLabel *label : window->findChildren<QLabel *>(u"Label6"_qs))
        if (label->property("index").toInt() == 0)
            link = label;
    QVERIFY(link);
    const QList<QPair<int, int>> lines = inkedLines(ink(link));
    const QList<QPair<int, int>> expected = {
        inkOf(u"来自："_qs, link),
        inkOf(u"Http://"_qs + settings::wangzhi(), link),
        inkOf(u"希望大家喜欢"_qs, link),
    };
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(qAbs(lines[i].first - expected[i].first) <= 1
                     && qAbs(lines[i].second - expected[i].second) <= 1,
                 qPrintable(u"line "_qs + QString::number(i) + u" is inked from "_qs
                            + QString::number(lines[i].first) + u" to "_qs
                            + QString::number(lines[i].second) + u", alone "_qs + QString::number(expected[i].first) + u" to "_qs + QString::number(expected[i].second) + u", label "_qs + QString::number(link->width())));
    }
}

QTEST_MAIN(TestFontSize)
#include "tst_fontsize.moc"
