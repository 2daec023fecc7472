#include "commands/commands.h"

#include "commands/information.h"
#include "runtime/services.h"

#include <QCoreApplication>

namespace commands {

void reportCalculation(const CalculateReport &report, Services &services)
{
    switch (report.outcome) {
    case CalculateOutcome::Calculated:
        break;
    case CalculateOutcome::RateMissing:
        services.messageBox(QStringLiteral("请先输入购买物品的折扣"),
                            Services::MessageIcon::Information);
        break;
    case CalculateOutcome::ArithmeticError:
        services.messageBox(QStringLiteral("数字太大，超出了可以计算的范围，计算已停止。\r\n"
                                           "请检查输入的单价、数量、金额和折扣。"),
                            Services::MessageIcon::Warning);
        break;
    case CalculateOutcome::RateUnreadable:
        services.messageBox(QCoreApplication::translate("commands",
                                                        "几折中的“%1”无法识别，没有计算。\r\n"
                                                        "请改写或删去这一部分后再计算。")
                                .arg(report.detail),
                            Services::MessageIcon::Information);
        break;
    case CalculateOutcome::QuantityMissing:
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
    services.messageBox(information::instructionsPrompt(), Services::MessageIcon::None,
                        information::instructionsTitle());
}

void showAbout(Services &services)
{
    services.openDocument(information::mailLink(), Services::WindowShow::Normal);
    services.messageBox(information::aboutPrompt(), Services::MessageIcon::None,
                        information::aboutTitle());
}

void openWebPage(Services &services)
{
    services.startProgram(information::webCommandLine(), Services::WindowShow::MinimizedWithFocus);
}

} // namespace commands
