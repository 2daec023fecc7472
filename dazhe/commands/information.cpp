// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commands/information.h"

#include "constants/buildconstants.h"

#include <QCoreApplication>

namespace commands {

QUrl webPage()
{
    return QUrl(QStringLiteral("http://") + buildconstants::wangzhi() + QStringLiteral("/?dz"));
}

QString mailLink()
{
    return QStringLiteral("Mailto:") + buildconstants::youxiang();
}

QString instructionsPrompt()
{
    return QCoreApplication::translate("information", "输入购买商品的单价和数量之后\r\n"
                                                      "然后再输入打折率如7折可以输入7\r\n"
                                                      "或者可以直接输入消费金额和几折");
}

QString instructionsTitle()
{
    return QCoreApplication::translate("information", "说明");
}

QString aboutPrompt()
{
    return QCoreApplication::translate("information", "岚禾出品 : Http://%1\r\n"
                                                      "联系邮箱 : %2")
        .arg(buildconstants::wangzhi(), buildconstants::youxiang());
}

QString aboutTitle()
{
    return QCoreApplication::translate("information", "关于");
}

} // namespace commands
