// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtservices.h"

#include <QProcess>
#include <QUrl>

#include <qt_windows.h>
#include <shellapi.h>

namespace {

WORD showCommand(Services::WindowShow show)
{
    return show == Services::WindowShow::MinimizedWithFocus ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
}

} // namespace

// The shell's explorer.exe shows a web address in the user's browser, its
// window first appearing as asked. The address goes as one argument with
// nothing in it that a command line would take apart.
bool QtServices::openWebPage(const QUrl &page, WindowShow show)
{
    if (!page.isValid() || page.isEmpty())
        return false;
    // Written whole, as QProcess would put two spaces after the program.
    const QString commandLine = QStringLiteral("explorer.exe ") + page.toString(QUrl::FullyEncoded);
    QProcess process;
    process.setProgram(QStringLiteral("explorer.exe"));
    process.setCreateProcessArgumentsModifier(
        [show, line = commandLine.toStdWString()](QProcess::CreateProcessArguments *args) mutable {
            args->arguments = line.data();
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
