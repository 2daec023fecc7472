// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/wholewords.h"

#include <QTest>

// Where the window's wrapped texts may break, and the lines they make.
class TestWholeWords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pieces_data();
    void pieces();
    void wrap_data();
    void wrap();
};

void TestWholeWords::pieces_data()
{
    // "|" marks where a line may break.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pieces");
    QTest::newRow("address after a Chinese colon")
        << u"来自：Http://a.b"_qs << u"来自：|Http://a.b"_qs;
    QTest::newRow("spaces stay with the piece before") << u"ab  cd"_qs << u"ab  |cd"_qs;
    QTest::newRow("a Chinese phrase stays whole") << u"希望大家"_qs << u"希望大家"_qs;
    QTest::newRow("Chinese comma breaks") << u"大家，喜欢"_qs << u"大家，|喜欢"_qs;
    QTest::newRow("punctuation before a space") << u"好， 的"_qs << u"好， |的"_qs;
    QTest::newRow("leading spaces") << u"  ab"_qs << u"  |ab"_qs;
    QTest::newRow("surrogate pairs kept") << u"a\U0001F600b c"_qs << u"a\U0001F600b |c"_qs;
    QTest::newRow("empty") << QString() << QString();
}

void TestWholeWords::pieces()
{
    QFETCH(QString, text);
    QFETCH(QString, pieces);
    QCOMPARE(wholewords::pieces(text).join(u'|'), pieces);
}

void TestWholeWords::wrap_data()
{
    // Measured in characters; "|" marks a line break in the result.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("lines");
    const QString link = u"来自：Http://lanhe.example   希望大家喜欢"_qs;
    QTest::newRow("all fits") << link << 100 << link;
    QTest::newRow("greeting moves down")
        << link << 25 << u"来自：Http://lanhe.example|希望大家喜欢"_qs;
    QTest::newRow("address moves down")
        << link << 19 << u"来自：|Http://lanhe.example|希望大家喜欢"_qs;
    QTest::newRow("a piece wider than the line")
        << link << 5 << u"来自：|Http://lanhe.example|希望大家喜欢"_qs;
    QTest::newRow("spaces at a break are dropped") << u"ab   cd"_qs << 3 << u"ab|cd"_qs;
    QTest::newRow("spaces at the end fit") << u"ab cd  "_qs << 5 << u"ab cd"_qs;
    QTest::newRow("empty") << QString() << 10 << QString();
}

void TestWholeWords::wrap()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, lines);
    const auto characters = [](QStringView line) { return int(line.size()); };
    QCOMPARE(wholewords::wrap(text, width, characters), lines.replace(u'|', u'\n'));
}

QTEST_APPLESS_MAIN(TestWholeWords)
#include "tst_wholewords.moc"
