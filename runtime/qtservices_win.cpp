// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtservices.h"

#include <QProcess>

#include <qt_windows.h>
#include <shellapi.h>

namespace {

WORD showCommand(Services::WindowShow show)
{
    return show == Services::WindowShow::MinimizedWithFocus ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
}

} // namespace

bool QtServices::startProgram(const QString &commandLine, WindowShow show)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    QProcess process;
    process.setProgram(arguments.takeFirst());
    process.setArguments(arguments);
    process.setCreateProcessArgumentsModifier([show](QProcess::CreateProcessArguments *args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = showCommand(show);
    });
    return process.startDetached();
}

bool QtServices::openDocument(const QString &document, WindowShow show)
{
    const HINSTANCE result =
        ShellExecuteW(nullptr, nullptr, reinterpret_cast<LPCWSTR>(document.utf16()), nullptr,
                      nullptr, showCommand(show));
    return reinterpret_cast<INT_PTR>(result) > 32;
}
