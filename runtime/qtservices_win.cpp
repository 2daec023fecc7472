#include "runtime/qtservices.h"

#include <QProcess>

#include <qt_windows.h>
#include <shellapi.h>

namespace {

WORD showCommand(Services::WindowStyle style)
{
    return style == Services::MinimizedFocus ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
}

} // namespace

bool QtServices::startProgram(const QString &commandLine, WindowStyle style)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    QProcess process;
    process.setProgram(arguments.takeFirst());
    process.setArguments(arguments);
    process.setCreateProcessArgumentsModifier([style](QProcess::CreateProcessArguments *args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = showCommand(style);
    });
    return process.startDetached();
}

bool QtServices::openDocument(const QString &document, WindowStyle show)
{
    const HINSTANCE result = ShellExecuteW(nullptr, nullptr,
                                           reinterpret_cast<LPCWSTR>(document.utf16()), nullptr,
                                           nullptr, showCommand(show));
    return reinterpret_cast<INT_PTR>(result) > 32;
}
