// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/commands.h"

#include "commands/information.h"
#include "runtime/services.h"

#include <QCoreApplication>

namespace commands {

namespace {

// A box by the caption beside it.
QString boxName(calculation::Box box)
{
    switch (box) {
    case calculation::Box::UnitPrice:
        return QCoreApplication::translate("commands", "单价");
    case calculation::Box::Quantity:
        return QCoreApplication::translate("commands", "数量");
    case calculation::Box::AmountSpent:
        return QCoreApplication::translate("commands", "消费金额");
    case calculation::Box::AmountDue:
        return QCoreApplication::translate("commands", "应收金额");
    case calculation::Box::Discount:
        return QCoreApplication::translate("commands", "折扣金额");
    case calculation::Box::Rate:
        break;
    }
    return QCoreApplication::translate("commands", "几折");
}

// The two results by their boxes' names, which a screen reader user would
// otherwise have to go and find, then what more reaches a threshold not
// reached, which the rate box's reading says too.
QString resultsTold(const calculation::CalculateReport &report,
                    const calculation::BoxTexts &results)
{
    // Worked out from what was paid, the rate is the result a shopper asked for.
    QString told = report.rateWritten
                       ? QCoreApplication::translate("commands", "几折 %1，折扣金额 %2")
                             .arg(results.rate, results.discount)
                       : QCoreApplication::translate("commands", "应收金额 %1，折扣金额 %2")
                             .arg(results.amountDue, results.discount);
    for (const QString &hint : report.reading.hints)
        told += QCoreApplication::translate("commands", "；") + hint;
    return told;
}

} // namespace

void reportCalculation(const calculation::CalculateReport &report,
                       const calculation::BoxTexts &results, Services &services)
{
    switch (report.outcome) {
    case calculation::CalculateOutcome::Calculated:
        services.announce(resultsTold(report, results));
        break;
    case calculation::CalculateOutcome::RateMissing:
        services.messageBox(QCoreApplication::translate("commands", "请先输入购买物品的折扣"),
                            Services::MessageIcon::Information);
        break;
    case calculation::CalculateOutcome::ArithmeticError:
        services.messageBox(QCoreApplication::translate(
                                "commands", "数字太大，超出了可以计算的范围，计算已停止。\r\n"
                                            "请检查输入的单价、数量、金额和折扣。"),
                            Services::MessageIcon::Warning);
        break;
    case calculation::CalculateOutcome::Unreadable:
        services.messageBox(QCoreApplication::translate("commands",
                                                        "%1中的“%2”无法识别，没有计算。\r\n"
                                                        "请改写或删去这一部分后再计算。")
                                .arg(boxName(report.box), report.detail),
                            Services::MessageIcon::Information);
        break;
    case calculation::CalculateOutcome::QuantityMissing:
        services.messageBox(
            QCoreApplication::translate("commands", "“%1”是按件数的优惠，计算要用到单价和数量。\r\n"
                                                    "请先输入单价和数量。")
                .arg(report.detail),
            Services::MessageIcon::Information);
        break;
    }
}

void showInstructions(Services &services)
{
    openWebPage(services);
    services.messageBox(commands::instructionsPrompt(), Services::MessageIcon::None,
                        commands::instructionsTitle());
}

void showAbout(Services &services)
{
    if (services.openDocument(commands::mailLink(), Services::WindowShow::Normal))
        services.announce(QCoreApplication::translate("commands", "正在打开邮件程序"));
    services.messageBox(commands::aboutPrompt(), Services::MessageIcon::None,
                        commands::aboutTitle());
}

void openWebPage(Services &services)
{
    if (services.openWebPage(commands::webPage(), Services::WindowShow::MinimizedWithFocus))
        services.announce(QCoreApplication::translate("commands", "正在打开网页"));
}

} // namespace commands
