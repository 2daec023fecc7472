// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/commands.h"
#include "commands/information.h"
#include "constants/buildconstants.h"
#include "harness/recordingservices.h"

#include <QTest>

using Call = RecordingServices::Call;

Q_DECLARE_METATYPE(calculation::CalculateReport)

// What each handler asks of the platform, in order, with the exact texts.
class TestCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingRateReminds();
    void faultWarns();
    void calculationIsToldNotShown_data();
    void calculationIsToldNotShown();
    void ruleMessages_data();
    void ruleMessages();
    void instructions();
    void about();
    void webLink();
    void failingOpenerStillShowsTheBox();
};

namespace {

// What the boxes hold after 280 at 7折, or before a click that changed nothing.
const calculation::BoxTexts results{{}, {}, u"350"_qs, u"280"_qs, u"70"_qs, u"8"_qs};

} // namespace

// The reminder and the warning speak for themselves: no result is told.
void TestCommands::missingRateReminds()
{
    RecordingServices services;
    commands::reportCalculation({calculation::CalculateOutcome::RateMissing, {}, {}}, results,
                                services);
    const QList<Call> expected{
        Call::messageBox(u"请先输入购买物品的折扣"_qs, Services::MessageIcon::Information)};
    QCOMPARE(services.calls, expected);
}

void TestCommands::faultWarns()
{
    RecordingServices services;
    commands::reportCalculation({calculation::CalculateOutcome::ArithmeticError, {}, {}}, results,
                                services);
    QCOMPARE(services.calls.size(), 1);
    QCOMPARE(services.calls[0].what, u"messageBox"_qs);
    QCOMPARE(services.calls[0].icon, std::optional(Services::MessageIcon::Warning));
    QVERIFY(services.calls[0].title.isEmpty()); // so it carries the application title
    QVERIFY(services.calls[0].text.contains(u"超出了可以计算的范围"_qs));
}

// Both results by their boxes' names, then what more reaches a threshold
// not reached; and no box.
void TestCommands::calculationIsToldNotShown_data()
{
    QTest::addColumn<calculation::CalculateReport>("report");
    QTest::addColumn<QString>("told");
    using calculation::CalculateOutcome;
    QTest::newRow("results") << calculation::CalculateReport{CalculateOutcome::Calculated, {}, {}}
                             << u"应收金额 280，折扣金额 70"_qs;
    const rules::Reading hinted{u"满300元减40元"_qs,
                                {u"还差50元可减40元"_qs, u"还差1件可打8折"_qs}};
    QTest::newRow("hints after the results")
        << calculation::CalculateReport{CalculateOutcome::Calculated, {}, hinted}
        << u"应收金额 280，折扣金额 70；还差50元可减40元；还差1件可打8折"_qs;
    QTest::newRow("the rate worked out")
        << calculation::CalculateReport{CalculateOutcome::Calculated, {}, {}, true}
        << u"几折 8，折扣金额 70"_qs;
}

void TestCommands::calculationIsToldNotShown()
{
    QFETCH(calculation::CalculateReport, report);
    QFETCH(QString, told);
    RecordingServices services;
    commands::reportCalculation(report, results, services);
    const QList<Call> expected{Call::announce(told)};
    QCOMPARE(services.calls, expected);
}

// The part of a box that could not be read, named by its box, or the offer
// over the quantity, quoted in the message.
void TestCommands::ruleMessages_data()
{
    QTest::addColumn<calculation::CalculateReport>("report");
    QTest::addColumn<QString>("prompt");
    auto unread = [](calculation::Box box, const QString &part) {
        calculation::CalculateReport report{calculation::CalculateOutcome::Unreadable, part, {}};
        report.box = box;
        return report;
    };
    QTest::newRow("unread rule") << unread(calculation::Box::Rate, u"满300送40"_qs)
                                 << u"几折中的“满300送40”无法识别，没有计算。\r\n"
                                    u"请改写或删去这一部分后再计算。"_qs;
    QTest::newRow("unread unit price")
        << unread(calculation::Box::UnitPrice, u"×2"_qs)
        << u"单价中的“×2”无法识别，没有计算。\r\n请改写或删去这一部分后再计算。"_qs;
    QTest::newRow("unread quantity")
        << unread(calculation::Box::Quantity, u"3件8折"_qs)
        << u"数量中的“3件8折”无法识别，没有计算。\r\n请改写或删去这一部分后再计算。"_qs;
    QTest::newRow("unread amount spent")
        << unread(calculation::Box::AmountSpent, u"¥39.9-59.9"_qs)
        << u"消费金额中的“¥39.9-59.9”无法识别，没有计算。\r\n请改写或删去这一部分后再计算。"_qs;
    QTest::newRow("unread amount due")
        << unread(calculation::Box::AmountDue, u"8折"_qs)
        << u"应收金额中的“8折”无法识别，没有计算。\r\n请改写或删去这一部分后再计算。"_qs;
    QTest::newRow("no quantity") << calculation::CalculateReport{
        calculation::CalculateOutcome::QuantityMissing,
        u"第二件半价"_qs,
        {}} << u"“第二件半价”是按件数的优惠，计算要用到单价和数量。\r\n请先输入单价和数量。"_qs;
}

void TestCommands::ruleMessages()
{
    QFETCH(calculation::CalculateReport, report);
    QFETCH(QString, prompt);
    RecordingServices services;
    commands::reportCalculation(report, results, services);
    const QList<Call> expected{Call::messageBox(prompt, Services::MessageIcon::Information)};
    QCOMPARE(services.calls, expected);
}

void TestCommands::instructions()
{
    RecordingServices services;
    commands::showInstructions(services);
    const QList<Call> expected{
        Call::openWebPage(QUrl(u"http://"_qs + buildconstants::wangzhi() + u"/?dz"_qs),
                          Services::WindowShow::MinimizedWithFocus),
        Call::announce(u"正在打开网页"_qs),
        Call::messageBox(u"输入购买商品的单价和数量之后\r\n然后再输入打折率如7折可以输入7\r\n"
                         u"或者可以直接输入消费金额和几折"_qs,
                         Services::MessageIcon::None, u"说明"_qs),
    };
    QCOMPARE(services.calls, expected);
}

void TestCommands::about()
{
    RecordingServices services;
    commands::showAbout(services);
    const QList<Call> expected{
        Call::openDocument(u"Mailto:"_qs + buildconstants::youxiang(),
                           Services::WindowShow::Normal),
        Call::announce(u"正在打开邮件程序"_qs),
        Call::messageBox(u"岚禾出品 : Http://"_qs + buildconstants::wangzhi()
                             + u"\r\n联系邮箱 : "_qs + buildconstants::youxiang(),
                         Services::MessageIcon::None, u"关于"_qs),
    };
    QCOMPARE(services.calls, expected);
}

void TestCommands::webLink()
{
    RecordingServices services;
    commands::openWebPage(services);
    const QList<Call> expected{
        Call::openWebPage(QUrl(u"http://"_qs + buildconstants::wangzhi() + u"/?dz"_qs),
                          Services::WindowShow::MinimizedWithFocus),
        Call::announce(u"正在打开网页"_qs)};
    QCOMPARE(services.calls, expected);
}

// Nothing is said to be opening when it is not; the boxes still come.
void TestCommands::failingOpenerStillShowsTheBox()
{
    RecordingServices services;
    services.startSucceeds = false;
    commands::showInstructions(services);
    commands::showAbout(services);
    commands::openWebPage(services);
    QStringList whats;
    for (const Call &call : std::as_const(services.calls))
        whats << call.what;
    QCOMPARE(whats, (QStringList{u"openWebPage"_qs, u"messageBox"_qs, u"openDocument"_qs,
                                 u"messageBox"_qs, u"openWebPage"_qs}));
    QCOMPARE(services.calls[1].title, u"说明"_qs);
    QCOMPARE(services.calls[3].title, u"关于"_qs);
}

QTEST_APPLESS_MAIN(TestCommands)
#include "tst_commands.moc"
