#include "qtservices.h"

#include "messagebox.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace {

QMessageBox::Icon iconFor(Services::MessageStyle style)
{
    switch (style) {
    case Services::Information:
        return QMessageBox::Information;
    case Services::Warning:
        return QMessageBox::Warning;
    case Services::OkOnly:
        break;
    }
    return QMessageBox::NoIcon;
}

#ifndef Q_OS_WIN
// Elsewhere the Windows shell's explorer.exe is stood in for by the
// desktop's opener, which shows a web address in the browser.
bool isExplorer(const QString &program)
{
    return QFileInfo(program).fileName().compare(QStringLiteral("explorer.exe"),
                                                 Qt::CaseInsensitive) == 0;
}
#endif

} // namespace

QtServices::QtServices(QString applicationTitle)
    : m_applicationTitle(std::move(applicationTitle))
{
}

void QtServices::messageBox(const QString &prompt, MessageStyle style, const QString &title)
{
    MessageBox box(m_parentWindow);
    box.setWindowTitle(title.isEmpty() ? m_applicationTitle : title);
    box.setIcon(iconFor(style));
    box.setPrompt(prompt);
    QPushButton *ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool QtServices::startProgram(const QString &commandLine, WindowStyle style)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
#ifdef Q_OS_WIN
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setCreateProcessArgumentsModifier(
        [style](QProcess::CreateProcessArguments *args) {
            args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
            args->startupInfo->wShowWindow =
                style == MinimizedFocus ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
        });
    return process.startDetached();
#else
    if (isExplorer(program)) {
        bool opened = !arguments.isEmpty();
        for (const QString &argument : std::as_const(arguments))
            opened = openDocument(argument, style) && opened;
        return opened;
    }
    return QProcess::startDetached(program, arguments);
#endif
}

bool QtServices::openDocument(const QString &document, WindowStyle show)
{
#ifdef Q_OS_WIN
    const auto result = ShellExecuteW(nullptr, nullptr,
                                      reinterpret_cast<LPCWSTR>(document.utf16()),
                                      nullptr, nullptr, show == Normal ? SW_SHOWNORMAL
                                                                       : SW_SHOWMINIMIZED);
    return reinterpret_cast<INT_PTR>(result) > 32;
#else
    Q_UNUSED(show);
    QUrl url(document);
    if (url.scheme().isEmpty())
        url = QUrl::fromLocalFile(document);
    return QDesktopServices::openUrl(url);
#endif
}
