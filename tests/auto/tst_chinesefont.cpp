#include "widgets/chinesefont.h"
#include "harness/windowfixture.h"

#include <QApplication>
#include <QGlyphRun>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

// Which face draws the window's Chinese texts. CTest runs this in several
// locales; the answer is the same Simplified Chinese face in each.
class TestChineseFont : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSimplifiedChineseFaceIsInstalled();
    void chineseTextsUseIt();
    void desktopFontKeepsItsSizeAndFamilies();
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
} // namespace

void TestChineseFont::aSimplifiedChineseFaceIsInstalled()
{
    const QString face = chinesefont::installedFace();
    QVERIFY2(!face.isEmpty(), "no Simplified Chinese face installed (scripts/setup installs one)");
    QVERIFY(!face.contains(u" JP"_qs) && !face.contains(u" KR"_qs) && !face.contains(u" TC"_qs));
}

// The captions, the button and the menu are all Chinese: every glyph of
// theirs comes from the Chinese face.
void TestChineseFont::chineseTextsUseIt()
{
    WindowFixture fixture;
    const CalculatorWindow &window = fixture.window();
    // As the font database names it in this locale.
    const QString face = QRawFont::fromFont(QFont(chinesefont::installedFace())).familyName();
    QList<QPair<QString, QFont>> texts;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->objectName() != u"Label7"_qs && !label->text().contains(u':'))
            texts.append({label->text(), label->font()});
    }
    const QPushButton *command1 = fixture.button();
    texts.append({command1->text(), command1->font()});
    for (const QAction *action : window.menuBar()->actions())
        texts.append({action->text(), window.menuBar()->font()});
    QCOMPARE(texts.size(), 9);
    for (const auto &[text, font] : std::as_const(texts)) {
        const QStringList faces = facesDrawing(text, font);
        QVERIFY(!faces.isEmpty());
        for (const QString &drawnWith : faces)
            QVERIFY2(drawnWith == face, qPrintable(text + u" is drawn with "_qs + drawnWith));
    }
}

void TestChineseFont::desktopFontKeepsItsSizeAndFamilies()
{
    QFont desktop(u"DejaVu Sans"_qs, 13);
    const QFont chinese = chinesefont::forChineseText(desktop);
    QCOMPARE(chinese.families(), QStringList({u"DejaVu Sans"_qs, chinesefont::installedFace()}));
    QCOMPARE(chinese.pointSizeF(), 13.0);
    QCOMPARE(chinesefont::forChineseText(chinese), chinese);
}

QTEST_MAIN(TestChineseFont)
#include "tst_chinesefont.moc"
