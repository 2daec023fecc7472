#include "commands/information.h"

#include "commands/buildconstants.h"

namespace information {

namespace {
const QString lineBreak = QStringLiteral("\r\n");
}

QString webCommandLine()
{
    return QStringLiteral("explorer.exe http://") + buildconstants::wangzhi()
           + QStringLiteral("/?dz");
}

QString mailLink()
{
    return QStringLiteral("Mailto:") + buildconstants::youxiang();
}

QString instructionsPrompt()
{
    return QStringLiteral("输入购买商品的单价和数量之后") + lineBreak
           + QStringLiteral("然后再输入打折率如7折可以输入7") + lineBreak
           + QStringLiteral("或者可以直接输入消费金额和几折");
}

QString instructionsTitle()
{
    return QStringLiteral("说明");
}

QString aboutPrompt()
{
    return QStringLiteral("岚禾出品 : Http://") + buildconstants::wangzhi() + lineBreak
           + QStringLiteral("联系邮箱 : ") + buildconstants::youxiang();
}

QString aboutTitle()
{
    return QStringLiteral("关于");
}

} // namespace information
