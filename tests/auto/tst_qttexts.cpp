// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qttexts.h"

#include <QCoreApplication>
#include <QTest>

Q_DECLARE_METATYPE(Language)

// Qt's own texts and the program's come in the language's Chinese: on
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
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("title");
    const QString hant = QString::fromUtf8(DAZHE_APP_TITLE_HANT);
    QTest::newRow("mainland") << Language::Simplified << u"复制(&C)"_qs
                              << QString::fromUtf8(DAZHE_APP_TITLE);
    QTest::newRow("Taiwan") << Language::TraditionalTaiwan << u"複製(&C)"_qs << hant;
    QTest::newRow("Hong Kong") << Language::TraditionalHongKong << u"複製(&C)"_qs << hant;
}

void TestQtTexts::inTheRegionsScript()
{
    QFETCH(Language, language);
    QFETCH(QString, copy);
    QFETCH(QString, title);
    QVERIFY(installTexts(language));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), copy);
    QCOMPARE(QCoreApplication::translate("buildconstants", DAZHE_APP_TITLE), title);
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
