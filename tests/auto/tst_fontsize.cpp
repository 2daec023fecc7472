#include "harness/windowfixture.h"
#include "harness/pictures.h"
#include "commands/buildconstants.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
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
    void textsOverlapNothing_data();
    void textsOverlapNothing();

private:
    CalculatorWindow *windowAt(int points);

    QFont m_desktopFont;
    std::unique_ptr<WindowFixture> m_fixture;
};

void TestFontSize::initTestCase()
{
    m_desktopFont = QApplication::font();
}

void TestFontSize::cleanup()
{
    m_fixture.reset();
    QApplication::setFont(m_desktopFont);
}

CalculatorWindow *TestFontSize::windowAt(int points)
{
    QFont font = m_desktopFont;
    font.setPointSize(points);
    QApplication::setFont(font);
    m_fixture = std::make_unique<WindowFixture>();
    if (!m_fixture->show())
        return nullptr;
    return &m_fixture->window();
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
    CalculatorWindow *window = windowAt(points);
    QVERIFY(window);
    QLabel *link = nullptr;
    for (QLabel *label : window->findChildren<QLabel *>(u"Label6"_qs))
        if (label->property("index").toInt() == 0)
            link = label;
    QVERIFY(link);
    const QList<QPair<int, int>> lines = inkedLines(ink(link));
    const QList<QPair<int, int>> expected = {
        inkOf(u"来自："_qs, link),
        inkOf(u"Http://"_qs + buildconstants::wangzhi(), link),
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

namespace {
// Where a control's text is drawn, in its parent's coordinates, and the
// text: the ink of a label, the difference a box's or button's text makes.
QPair<QRect, QString> inkedText(QWidget *control)
{
    QRect where;
    QString text;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const QImage drawn = ink(label);
        QImage none(drawn.size(), drawn.format());
        none.fill(Qt::transparent);
        where = differingPixels(drawn, none);
        text = label->text();
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        const QImage empty = edit->grab().toImage();
        text = u"7折"_qs;
        edit->setText(text);
        where = differingPixels(edit->grab().toImage(), empty);
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        text = button->text();
        const QImage drawn = button->grab().toImage();
        button->setText(QString());
        where = differingPixels(drawn, button->grab().toImage());
        button->setText(text);
    }
    return {where.translated(control->pos()), text};
}
} // namespace

void TestFontSize::textsOverlapNothing_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("asDrawn");
    for (int points : {9, 10, 11, 12})
        QTest::addRow("%d pt", points) << points << true;
    for (int points : {13, 16})
        QTest::addRow("%d pt", points) << points << false;
}

// No control's text runs into another control or out of the window, and
// none is cut: its ink is as tall (and, but for a box's, as wide) as the
// text's own. Up to 12 pt the form is as drawn; beyond it grows, keeping
// its proportions.
void TestFontSize::textsOverlapNothing()
{
    QFETCH(int, points);
    QFETCH(bool, asDrawn);
    CalculatorWindow *window = windowAt(points);
    QVERIFY(window);
    QWidget *client = window->centralWidget();
    if (asDrawn) {
        QCOMPARE(client->size(), QSize(312, 389));
        QCOMPARE(m_fixture->box("Text1")->geometry(), QRect(104, 16, 113, 25));
    } else {
        QVERIFY(client->width() > 312);
        QVERIFY(qAbs(client->width() / 312.0 - client->height() / 389.0) < 0.01);
    }
    auto *command1 = m_fixture->button();
    command1->setFocus();

    QList<QWidget *> controls;
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controls << w;
    QCOMPARE(controls.size(), 17);
    for (QWidget *control : std::as_const(controls)) {
        const auto [ink, text] = inkedText(control);
        const QString name = control->objectName() + u' ' + control->property("index").toString();
        QVERIFY2(!ink.isEmpty(), qPrintable(name));
        QVERIFY2(client->rect().contains(ink), qPrintable(name));
        for (const QWidget *other : std::as_const(controls))
            QVERIFY2(other == control || !other->geometry().intersects(ink),
                     qPrintable(name + u" runs into "_qs + other->objectName()));
        if (qobject_cast<QLabel *>(control) && static_cast<QLabel *>(control)->wordWrap())
            continue;
        const QRect whole = control->fontMetrics().tightBoundingRect(text);
        QVERIFY2(ink.height() >= whole.height() - 1,
                 qPrintable(name + u" is cut: "_qs + QString::number(ink.height()) + u" of "_qs
                            + QString::number(whole.height())));
        QVERIFY2(ink.width() >= whole.width() - 1, qPrintable(name));
    }
}

DAZHE_TEST_MAIN(TestFontSize)
#include "tst_fontsize.moc"
