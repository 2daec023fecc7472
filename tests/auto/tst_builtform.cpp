// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/builtform.h"
#include "harness/windowfixture.h"
#include "widgets/backdrop.h"
#include "window/prefit.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

// The form the build fitted, which the program takes where the window would
// fit it so at start: under the build's own font, style and locale it is the
// fit worked out at start, and under any other desktop the window looks as
// it would with no prefit at all.
class TestBuiltForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void isTheFitAtStart();
    void otherDesktopsLookTheSame_data();
    void otherDesktopsLookTheSame();

private:
    QFont m_font;
    QPalette m_palette;
    QString m_style;
};

namespace {

// What can be seen of the form: every child's place and the colour of the
// labels' text.
struct Seen
{
    std::vector<QRect> places;
    QColor text;
    QSize window;
};

Seen seen(const std::unique_ptr<WindowFixture> &fixture)
{
    Seen out;
    for (const QWidget *child : fixture->window().centralWidget()->findChildren<QWidget *>())
        out.places.push_back(child->geometry());
    out.text = fixture->window().centralWidget()->palette().color(QPalette::WindowText);
    out.window = fixture->window().size();
    return out;
}

using Desktop = std::function<void()>;

} // namespace

Q_DECLARE_METATYPE(Desktop)

void TestBuiltForm::initTestCase()
{
    m_font = QApplication::font();
    m_palette = QApplication::palette();
    m_style = QApplication::style()->name();
}

void TestBuiltForm::cleanup()
{
    QApplication::setStyle(QStyleFactory::create(m_style));
    QApplication::setFont(m_font);
    QApplication::setPalette(m_palette);
}

// The build fits the form in this suite's font and locale: a window that
// fits it at start comes to the same key, places and range behind the
// labels, and so takes the prefit.
void TestBuiltForm::isTheFitAtStart()
{
    const Prefit &built = builtForm();
    if (built.places.empty())
        QSKIP("a cross build fits the form at start");
    const WindowFixture fixture;
    const FittedForm fitted = const_cast<WindowFixture &>(fixture).window().fittedForm();
    QCOMPARE(fitted.key, built.key.toByteArray());
    QCOMPARE(fitted.scale, built.scale);
    QCOMPARE(fitted.places, std::vector<QRect>(built.places.begin(), built.places.end()));
    QCOMPARE(fitted.behindLabels.darkest, built.behindLabels.darkest);
    QCOMPARE(fitted.behindLabels.lightest, built.behindLabels.lightest);
}

void TestBuiltForm::otherDesktopsLookTheSame_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<bool>("prefitTaken");
    const auto pointSize = [](int points) {
        return [points] {
            QFont font = QApplication::font();
            font.setPointSize(points);
            QApplication::setFont(font);
        };
    };
    QTest::newRow("the build's desktop") << Desktop([] {}) << true;
    QTest::newRow("a larger font") << Desktop(pointSize(16)) << false;
    QTest::newRow("a font a point smaller") << Desktop(pointSize(8)) << false;
    QTest::newRow("a wider face") << Desktop([] {
        QFont font = QApplication::font();
        font.setStretch(QFont::Expanded);
        font.setBold(true);
        QApplication::setFont(font);
    }) << false;
    QTest::newRow("another style")
        << Desktop([] { QApplication::setStyle(QStyleFactory::create(u"Windows"_qs)); }) << false;
    // The palette is no part of the fit: the places are the build's, the
    // colour is chosen against the desktop's text colour at start.
    QTest::newRow("a dark palette") << Desktop([] {
        QPalette dark = QApplication::palette();
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        QApplication::setPalette(dark);
    }) << true;
}

void TestBuiltForm::otherDesktopsLookTheSame()
{
    QFETCH(Desktop, desktop);
    QFETCH(bool, prefitTaken);
    const Prefit &built = builtForm();
    if (built.places.empty())
        QSKIP("a cross build fits the form at start");
    desktop();
    const auto shown = [](const Prefit *prefit) {
        auto fixture = std::make_unique<WindowFixture>(prefit);
        return fixture->show() ? std::move(fixture) : nullptr;
    };
    const std::unique_ptr<WindowFixture> atStart = shown(nullptr);
    const std::unique_ptr<WindowFixture> prefitted = shown(&built);
    QVERIFY(atStart && prefitted);
    QCOMPARE(prefitted->window().fittedForm().key == built.key.toByteArray(), prefitTaken);
    const Seen expected = seen(atStart);
    const Seen actual = seen(prefitted);
    QCOMPARE(actual.places, expected.places);
    QCOMPARE(actual.text, expected.text);
    QCOMPARE(actual.window, expected.window);
}

DAZHE_TEST_MAIN(TestBuiltForm)
#include "tst_builtform.moc"
