// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qttexts.h"

#include <QCoreApplication>
#include <QTest>

Q_DECLARE_METATYPE(chinesefont::Region)

using chinesefont::Region;

// Qt's own texts and the program's come in the region's Chinese: on
// Windows, whose Qt has no translations, from the program's resources;
// elsewhere from the Qt installation. The texts installed last are the
// ones looked up first, so each row sees its own.
class TestQtTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void inTheRegionsScript_data();
    void inTheRegionsScript();
};

void TestQtTexts::inTheRegionsScript_data()
{
    QTest::addColumn<Region>("region");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("title");
    const QString hant = QString::fromUtf8(DAZHE_APP_TITLE_HANT);
    QTest::newRow("mainland") << Region::Mainland << u"复制(&C)"_qs
                              << QString::fromUtf8(DAZHE_APP_TITLE);
    QTest::newRow("Taiwan") << Region::Taiwan << u"複製(&C)"_qs << hant;
    QTest::newRow("Hong Kong") << Region::HongKong << u"複製(&C)"_qs << hant;
}

void TestQtTexts::inTheRegionsScript()
{
    QFETCH(Region, region);
    QFETCH(QString, copy);
    QFETCH(QString, title);
    QVERIFY(installTexts(region));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), copy);
    QCOMPARE(QCoreApplication::translate("buildconstants", DAZHE_APP_TITLE), title);
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
