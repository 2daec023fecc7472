#include "wholewords.h"

#include <QTest>

class TestWholeWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void joiners_data();
    void joiners();
};

void TestWholeWords::joiners_data()
{
    // "+" marks a word joiner.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("address after a Chinese colon")
        << u"来自：Http://a.b"_qs << u"来+自+：H+t+t+p+:+/+/+a+.+b"_qs;
    QTest::newRow("spaces break") << u"ab  cd"_qs << u"a+b  c+d"_qs;
    QTest::newRow("a Chinese phrase stays whole") << u"希望大家"_qs << u"希+望+大+家"_qs;
    QTest::newRow("Chinese comma breaks") << u"大家，喜欢"_qs << u"大+家+，喜+欢"_qs;
    QTest::newRow("no joiner twice") << u"a+b"_qs << u"a+b"_qs;
    QTest::newRow("surrogate pairs kept") << u"a\U0001F600b"_qs << u"a+\U0001F600+b"_qs;
    QTest::newRow("empty") << QString() << QString();
}

void TestWholeWords::joiners()
{
    QFETCH(QString, text);
    QFETCH(QString, kept);
    text.replace(u'+', QChar(0x2060));
    kept.replace(u'+', QChar(0x2060));
    QCOMPARE(wholewords::keepWhole(text), kept);
}

QTEST_MAIN(TestWholeWords)
#include "tst_wholewords.moc"
