// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtservices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// The Windows shell's explorer.exe is stood in for by the desktop's opener,
// which shows a web address in the browser.
bool isExplorer(const QString &program)
{
    return QFileInfo(program).fileName().compare(QStringLiteral("explorer.exe"),
                                                 Qt::CaseInsensitive)
           == 0;
}

} // namespace

bool QtServices::startProgram(const QString &commandLine, WindowShow show)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    if (isExplorer(program)) {
        bool opened = !arguments.isEmpty();
        for (const QString &argument : std::as_const(arguments))
            opened = openDocument(argument, show) && opened;
        return opened;
    }
    return QProcess::startDetached(program, arguments);
}

bool QtServices::openDocument(const QString &document, WindowShow show)
{
    Q_UNUSED(show);
    QUrl url(document);
    if (url.scheme().isEmpty())
        url = QUrl::fromLocalFile(document);
    return QDesktopServices::openUrl(url);
}
