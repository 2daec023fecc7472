// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/language.h"
#include "harness/windowfixture.h"
#include "widgets/chinesefont.h"

#include <QApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

// Which face draws the window's Chinese texts. CTest runs this in several
// locales; the answer is the same Simplified Chinese face in each, but in
// Taiwan's and Hong Kong's the Traditional face of the region.
class TestChineseFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theRegionsFaceIsInstalled();
    void chineseTextsUseIt_data();
    void chineseTextsUseIt();
    void desktopFontKeepsItsSizeAndFamilies();
    void desktopChineseFaceIsKept();
};

namespace {
QStringList facesDrawing(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns())
        faces.append(run.rawFont().familyName());
    return faces;
}

chinesefont::Region region()
{
    return fontRegion(languageOf(QLocale::system()));
}

} // namespace

void TestChineseFont::theRegionsFaceIsInstalled()
{
    const QString face = chinesefont::installedFace(region());
    QVERIFY2(!face.isEmpty(),
             "no Chinese face of the region installed (scripts/setup installs one)");
    const QString mark = region() == chinesefont::Region::Taiwan     ? u" TC"_qs
                         : region() == chinesefont::Region::HongKong ? u" HK"_qs
                                                                     : u" SC"_qs;
    // Each region's Noto face has its own glyph forms.
    for (const QString &other : {u" SC"_qs, u" TC"_qs, u" HK"_qs, u" JP"_qs, u" KR"_qs}) {
        if (other != mark)
            QVERIFY2(!face.contains(other), qPrintable(face));
    }
}

enum class FontSetBy { Nobody, Widgets, Gui };
Q_DECLARE_METATYPE(FontSetBy)

// A desktop or platform theme may set its own font after start, through
// QApplication or through QGuiApplication alone (as qt6ct does).
void TestChineseFont::chineseTextsUseIt_data()
{
    QTest::addColumn<FontSetBy>("setBy");
    QTest::newRow("the font at start") << FontSetBy::Nobody;
    QTest::newRow("a desktop font set later") << FontSetBy::Widgets;
    QTest::newRow("a desktop font set later without widgets") << FontSetBy::Gui;
}

// The captions, the button and the menu are all Chinese: every glyph of
// theirs comes from the Chinese face. A font the desktop sets later reaches
// the window, with the face still in it.
void TestChineseFont::chineseTextsUseIt()
{
    QFETCH(FontSetBy, setBy);
    const QFont atStart = QApplication::font();
    WindowFixture fixture;
    QVERIFY(fixture.show());
    const CalculatorWindow &window = fixture.window();
    const QFont desktop(u"DejaVu Sans"_qs, 13);
    if (setBy == FontSetBy::Widgets)
        QApplication::setFont(desktop);
    else if (setBy == FontSetBy::Gui)
        QGuiApplication::setFont(desktop);
    const QFont expected = setBy == FontSetBy::Nobody ? atStart : desktop;
    // The widgets hear of an application font from the event loop.
    QTRY_COMPARE(fixture.label("Label1")->font().pointSize(), expected.pointSize());
    // As the font database names it in this locale.
    const QString face =
        QRawFont::fromFont(QFont(chinesefont::installedFace(region()))).familyName();
    QList<QPair<QString, QFont>> texts;
    const QList<QLabel *> marks = fixture.requiredMarks();
    for (QLabel *label : window.findChildren<QLabel *>()) {
        if (!marks.contains(label) && !label->text().contains(u':'))
            texts.append({label->text(), label->font()});
    }
    const QPushButton *calculate = fixture.button();
    texts.append({calculate->text(), calculate->font()});
    for (const QAction *action : window.menuBar()->actions())
        texts.append({action->text(), window.menuBar()->font()});
    QCOMPARE(texts.size(), 9);
    for (const auto &[text, font] : std::as_const(texts)) {
        QCOMPARE(font.pointSize(), expected.pointSize());
        QCOMPARE(font.families().first(), expected.families().first());
        const QStringList faces = facesDrawing(text, font);
        QVERIFY(!faces.isEmpty());
        for (const QString &drawnWith : faces)
            QVERIFY2(drawnWith == face, qPrintable(text + u" is drawn with "_qs + drawnWith));
    }
    QApplication::setFont(atStart);
}

void TestChineseFont::desktopFontKeepsItsSizeAndFamilies()
{
    QFont desktop(u"DejaVu Sans"_qs, 13);
    const QFont chinese = chinesefont::forChineseText(desktop);
    QCOMPARE(chinese.families(), QStringList({u"DejaVu Sans"_qs, chinesefont::installedFace()}));
    QCOMPARE(chinese.pointSizeF(), 13.0);
    QCOMPARE(chinesefont::forChineseText(chinese), chinese);
}

// A desktop font drawn in the region's Chinese face already, as in a
// Chinese locale, is left as it is; one drawn in another region's Chinese
// face gets the region's first, for its glyph forms.
void TestChineseFont::desktopChineseFaceIsKept()
{
    using chinesefont::Region;
    for (Region region : {Region::Mainland, Region::Taiwan, Region::HongKong}) {
        const QFont own(chinesefont::installedFace(region), 11);
        QCOMPARE(chinesefont::forChineseText(own, region).families(), own.families());
    }
    // In a Chinese locale the desktop's fonts draw an absent face's name
    // with the locale's Chinese face: no family of its own names that.
    const QFont alias(u"Microsoft YaHei"_qs, 11);
    if (QFontInfo(alias).family() == chinesefont::installedFace(region()))
        QCOMPARE(chinesefont::forChineseText(alias, region()), alias);
    const QFont mainland(chinesefont::installedFace(Region::Mainland), 11);
    const QFont taiwan = chinesefont::forChineseText(mainland, Region::Taiwan);
    QCOMPARE(taiwan.families(),
             QStringList({chinesefont::installedFace(Region::Taiwan), mainland.family()}));
    QCOMPARE(taiwan.pointSize(), 11);
}

DAZHE_TEST_MAIN(TestChineseFont)
#include "tst_chinesefont.moc"
