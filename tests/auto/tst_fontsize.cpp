// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "constants/buildconstants.h"
#include "harness/pictures.h"
#include "harness/windowfixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>

#include <functional>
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
    void largerWindowKeepsItsSize();
    void otherStyleRefitsTheForm();

private:
    CalculatorWindow *windowAt(int points);
    void setDesktopFontSize(int points);
    void changeFontTo(CalculatorWindow *window, int points);
    using Check = std::function<void(CalculatorWindow *, int)>;
    void atEachSize(const QList<int> &sizes, const Check &check);
    void checkLinkLines(CalculatorWindow *window);
    void checkTextsFit(CalculatorWindow *window, int points);
    void checkTextsFitAnyForm(CalculatorWindow *window);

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

void TestFontSize::setDesktopFontSize(int points)
{
    QFont font = m_desktopFont;
    font.setPointSize(points);
    QApplication::setFont(font);
}

CalculatorWindow *TestFontSize::windowAt(int points)
{
    setDesktopFontSize(points);
    m_fixture = std::make_unique<WindowFixture>();
    if (!m_fixture->show())
        return nullptr;
    return &m_fixture->window();
}

// As a desktop or platform theme does after start: the widgets hear of the
// font from the event loop, and the window takes the size the form needs in
// it, larger or smaller.
void TestFontSize::changeFontTo(CalculatorWindow *window, int points)
{
    setDesktopFontSize(points);
    QWidget *client = window->centralWidget();
    QTRY_COMPARE(client->font().pointSize(), points);
    QTRY_COMPARE(window->size(), window->sizeHint());
    QTRY_COMPARE(client->size(), client->sizeHint());
}

// Shows the window in the first of the desktop font's sizes and sets each
// later one while it is on the screen, checking the window in each.
void TestFontSize::atEachSize(const QList<int> &sizes, const Check &check)
{
    CalculatorWindow *window = windowAt(sizes.first());
    QVERIFY(window);
    for (int points : sizes) {
        changeFontTo(window, points);
        if (!QTest::currentTestFailed())
            check(window, points);
        if (QTest::currentTestFailed())
            return;
    }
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

// The desktop font's sizes in points, as atEachSize takes them.
void TestFontSize::linkBreaksBetweenWords_data()
{
    QTest::addColumn<QList<int>>("sizes");
    for (int points : {9, 12, 16})
        QTest::addRow("%d pt", points) << QList<int>{points};
    QTest::newRow("9 pt, then 16 and back") << QList<int>{9, 16, 9};
    QTest::newRow("12 pt, then 10") << QList<int>{12, 10};
}

void TestFontSize::linkBreaksBetweenWords()
{
    QFETCH(QList<int>, sizes);
    atEachSize(sizes, [this](CalculatorWindow *window, int) { checkLinkLines(window); });
}

// The link label's lines are, by their ink, "来自：", the address and the
// greeting, each as wide as drawn alone (give or take a pixel of subpixel
// placing): "Http://" stays with the host, the greeting stays whole, and
// nothing of them is cut at the label's edge.
void TestFontSize::checkLinkLines(CalculatorWindow *window)
{
    QLabel *link = window->findChild<QLabel *>(u"webLink"_qs);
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
                            + QString::number(lines[i].second) + u", alone "_qs
                            + QString::number(expected[i].first) + u" to "_qs
                            + QString::number(expected[i].second) + u", label "_qs
                            + QString::number(link->width())));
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
        edit->clear();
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
    QTest::addColumn<QList<int>>("sizes");
    for (int points : {9, 10, 11, 12, 13, 16})
        QTest::addRow("%d pt", points) << QList<int>{points};
    QTest::newRow("9 pt, then 16 and back") << QList<int>{9, 16, 9};
    QTest::newRow("16 pt, then 12, then 13") << QList<int>{16, 12, 13};
}

void TestFontSize::textsOverlapNothing()
{
    QFETCH(QList<int>, sizes);
    atEachSize(sizes,
               [this](CalculatorWindow *window, int points) { checkTextsFit(window, points); });
}

// No control's text runs into another control or out of the window, and
// none is cut: its ink is as tall (and, but for a box's, as wide) as the
// text's own. Up to 12 pt the form is as drawn; beyond it grows, keeping
// its proportions.
void TestFontSize::checkTextsFit(CalculatorWindow *window, int points)
{
    QWidget *client = window->centralWidget();
    if (points <= 12) {
        QCOMPARE(client->size(), QSize(312, 389));
        QCOMPARE(m_fixture->box(Box::UnitPrice)->geometry(), QRect(104, 16, 113, 25));
    } else {
        QVERIFY(client->width() > 312);
        QVERIFY(qAbs(client->width() / 312.0 - client->height() / 389.0) < 0.01);
    }
    checkTextsFitAnyForm(window);
}

void TestFontSize::checkTextsFitAnyForm(CalculatorWindow *window)
{
    QWidget *client = window->centralWidget();
    auto *calculate = m_fixture->button();
    calculate->setFocus();

    QList<QWidget *> controls;
    for (QWidget *w : client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        controls << w;
    QCOMPARE(controls.size(), 17);
    for (QWidget *control : std::as_const(controls)) {
        const auto [ink, text] = inkedText(control);
        const QString name = control->objectName();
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

// A window the user made larger than the form keeps its size while the
// form is fitted to each new font inside it.
void TestFontSize::largerWindowKeepsItsSize()
{
    CalculatorWindow *window = windowAt(9);
    QVERIFY(window);
    const QSize larger(700, 800);
    window->resize(larger);
    QTRY_COMPARE(window->size(), larger);
    QLineEdit *unitPrice = m_fixture->box(Box::UnitPrice);
    for (int points : {16, 9}) {
        setDesktopFontSize(points);
        QTRY_COMPARE(unitPrice->font().pointSize(), points);
        QCOMPARE(unitPrice->height() > 25, points > 12);
        QCOMPARE(window->size(), larger);
    }
}

namespace {
// A style whose frames are 6 px wide, as some desktop themes draw them.
class WideFrameStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_DefaultFrameWidth)
            return 6;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};
} // namespace

// A style set after start reaches the form, which fits its boxes to the
// style's frames, and back again.
void TestFontSize::otherStyleRefitsTheForm()
{
    CalculatorWindow *window = windowAt(9);
    QVERIFY(window);
    QLineEdit *unitPrice = m_fixture->box(Box::UnitPrice);
    QCOMPARE(unitPrice->geometry(), QRect(104, 16, 113, 25));
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new WideFrameStyle(QStyleFactory::create(styleName)));
    QTRY_COMPARE(unitPrice->geometry(), QRect(119, 18, 129, 29));
    QTRY_COMPARE(window->size(), window->sizeHint());
    checkTextsFitAnyForm(window);
    QApplication::setStyle(QStyleFactory::create(styleName));
    QTRY_COMPARE(unitPrice->geometry(), QRect(104, 16, 113, 25));
}

DAZHE_TEST_MAIN(TestFontSize)
#include "tst_fontsize.moc"
