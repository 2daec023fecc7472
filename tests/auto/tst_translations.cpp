// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qttexts.h"
#include "harness/windowfixture.h"
#include "runtime/qtservices.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QXmlStreamReader>

Q_DECLARE_METATYPE(chinesefont::Region)

using chinesefont::Region;

// The window in the Chinese of the desktop's language: CTest runs this in
// several locales, and each run checks the texts of its own locale's region.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void regionOfLocale_data();
    void regionOfLocale();
    void windowTexts();
    void messageTexts();
    void messageBoxButton();
    void qtTextsInTheSameScript();
    void catalogsAreFinished_data();
    void catalogsAreFinished();
};

void TestTranslations::regionOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Region>("region");
    QTest::newRow("Taiwan") << u"zh_TW"_qs << Region::Taiwan;
    QTest::newRow("Hong Kong") << u"zh_HK"_qs << Region::HongKong;
    QTest::newRow("Macau") << u"zh_MO"_qs << Region::HongKong;
    QTest::newRow("Traditional alone") << u"zh_Hant"_qs << Region::Taiwan;
    QTest::newRow("Traditional in Hong Kong") << u"zh_Hant_HK"_qs << Region::HongKong;
    QTest::newRow("Simplified in Hong Kong") << u"zh_Hans_HK"_qs << Region::Mainland;
    QTest::newRow("mainland") << u"zh_CN"_qs << Region::Mainland;
    QTest::newRow("Singapore") << u"zh_SG"_qs << Region::Mainland;
    QTest::newRow("Chinese alone") << u"zh"_qs << Region::Mainland;
    QTest::newRow("C") << u"C"_qs << Region::Mainland;
    QTest::newRow("English") << u"en_US"_qs << Region::Mainland;
    QTest::newRow("German") << u"de_DE"_qs << Region::Mainland;
}

void TestTranslations::regionOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(Region, region);
    QCOMPARE(regionOf(QLocale(locale)), region);
}

namespace {

Region running()
{
    return regionOf(QLocale::system());
}

// A text as the mainland, Taiwan and Hong Kong read it.
QString inRegion(const QString &mainland, const QString &taiwan, const QString &hongKong)
{
    switch (running()) {
    case Region::Taiwan:
        return taiwan;
    case Region::HongKong:
        return hongKong;
    case Region::Mainland:
        break;
    }
    return mainland;
}

} // namespace

// Every text of the window, as each region writes it; elsewhere the texts
// the program is written in, to the byte.
void TestTranslations::windowTexts()
{
    WindowFixture fixture;
    CalculatorWindow &window = fixture.window();
    QCOMPARE(window.windowTitle(),
             inRegion(u"岚禾打折计算器"_qs, u"嵐禾打折計算器"_qs, u"嵐禾打折計算器"_qs));
    const QList<QAction *> menu = window.menuBar()->actions();
    QCOMPARE(menu.size(), 2);
    QCOMPARE(menu[0]->text(), inRegion(u"说明"_qs, u"說明"_qs, u"說明"_qs));
    QCOMPARE(menu[1]->text(), inRegion(u"关于"_qs, u"關於"_qs, u"關於"_qs));
    QCOMPARE(fixture.label("Label1")->text(), inRegion(u"单价："_qs, u"單價："_qs, u"單價："_qs));
    QCOMPARE(fixture.label("Label3")->text(),
             inRegion(u"消费金额："_qs, u"消費金額："_qs, u"消費金額："_qs));
    QCOMPARE(fixture.label("rateCaption")->text(),
             inRegion(u"几折："_qs, u"幾折："_qs, u"幾折："_qs));
    QCOMPARE(fixture.label("rateMark")->text(), u"(*必填)"_qs);
    QCOMPARE(fixture.button()->text(), inRegion(u"计算"_qs, u"計算"_qs, u"計算"_qs));
    QVERIFY(fixture.label("webLink")->text().endsWith(
        inRegion(u"希望大家喜欢"_qs, u"希望大家喜歡"_qs, u"希望大家喜歡"_qs)));
    QCOMPARE(fixture.box(Box::AmountDue)->accessibleName(),
             inRegion(u"应收金额"_qs, u"應收金額"_qs, u"應收金額"_qs));
    QCOMPARE(fixture.box(Box::Rate)->accessibleName(),
             inRegion(u"几折"_qs, u"幾折"_qs, u"幾折"_qs));
    QCOMPARE(fixture.label("webLink")->accessibleDescription(),
             inRegion(u"打开网页 http://"_qs, u"開啟網頁 http://"_qs, u"打開網頁 http://"_qs)
                 + fixture.label("webLink")->toolTip());
}

// What the menu commands and the reminder say, as the services are asked.
void TestTranslations::messageTexts()
{
    WindowFixture fixture;
    QTest::mouseClick(fixture.button(), Qt::LeftButton);
    for (QAction *action : fixture.window().menuBar()->actions())
        action->trigger();
    QStringList prompts;
    const auto boxes = [&fixture, &prompts] {
        prompts.clear();
        for (const RecordingServices::Call &call : std::as_const(fixture.services().calls)) {
            if (call.what == u"messageBox"_qs)
                prompts << call.title + u'|' + call.text;
        }
        return prompts.size();
    };
    QTRY_COMPARE(boxes(), 3);
    QCOMPARE(prompts[0], inRegion(u"|请先输入购买物品的折扣"_qs, u"|請先輸入購買物品的折扣"_qs,
                                  u"|請先輸入購買物品的折扣"_qs));
    QVERIFY2(prompts[1].startsWith(inRegion(u"说明|输入购买商品的单价和数量之后\r\n然后"_qs,
                                            u"說明|輸入購買商品的單價和數量之後\r\n然後"_qs,
                                            u"說明|輸入購買商品的單價和數量之後\r\n然後"_qs)),
             qPrintable(prompts[1]));
    // What a screen reader is told of the results.
    fixture.services().calls.clear();
    fixture.box(Box::AmountSpent)->setText(u"100"_qs);
    fixture.box(Box::Rate)->setText(u"7"_qs);
    QTest::mouseClick(fixture.button(), Qt::LeftButton);
    QCOMPARE(fixture.services().calls,
             QList<RecordingServices::Call>{RecordingServices::Call::announce(
                 inRegion(u"应收金额 70，折扣金额 30"_qs, u"應收金額 70，折扣金額 30"_qs,
                          u"應收金額 70，折扣金額 30"_qs))});
    // Mail is 邮箱 on the mainland, 信箱 in Taiwan and 電郵 in Hong Kong.
    QVERIFY2(prompts[2].contains(
                 inRegion(u"\r\n联系邮箱 : "_qs, u"\r\n聯絡信箱 : "_qs, u"\r\n聯絡電郵 : "_qs)),
             qPrintable(prompts[2]));
}

// A message box's OK is Qt's, in the words of Qt's catalogue of the
// region's script.
void TestTranslations::messageBoxButton()
{
    QtServices services(u"标题"_qs);
    QString seen;
    QTimer::singleShot(0, this, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        if (const QAbstractButton *ok = box->button(QMessageBox::Ok))
            seen = ok->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    services.messageBox(u"请先输入购买物品的折扣"_qs, Services::MessageIcon::Information);
    QCOMPARE(seen, inRegion(u"确定"_qs, u"確定"_qs, u"確定"_qs));
}

void TestTranslations::qtTextsInTheSameScript()
{
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"),
             inRegion(u"复制(&C)"_qs, u"複製(&C)"_qs, u"複製(&C)"_qs));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "Select All"),
             inRegion(u"全选"_qs, u"全部選擇"_qs, u"全部選擇"_qs));
}

void TestTranslations::catalogsAreFinished_data()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(DAZHE_TRANSLATIONS_DIR));
    for (const QString &name : folder.entryList({u"*.ts"_qs}))
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

// No text is left untranslated, nor a translation kept for a text gone.
void TestTranslations::catalogsAreFinished()
{
    QFETCH(QString, file);
    QFile catalogue(file);
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&catalogue);
    int messages = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(u"type"_qs).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            QVERIFY2(type.isEmpty() && !text.isEmpty(),
                     qPrintable(source + u": "_qs + (type.isEmpty() ? u"empty"_qs : type)));
            ++messages;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
}

DAZHE_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
