// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Stands in for explorer.exe: appends how it was started to the file named by
// DAZHE_EXPLORER_LOG, as one UTF-8 line: the window style it was asked for
// (STARTUPINFO.wShowWindow, or -1 without STARTF_USESHOWWINDOW), a tab, and
// its command line.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

int wmain()
{
    const wchar_t *log = _wgetenv(L"DAZHE_EXPLORER_LOG");
    if (!log)
        return 2;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
    const std::wstring line = std::to_wstring(show) + L'\t' + GetCommandLineW() + L'\n';

    const int size = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), int(line.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.c_str(), int(line.size()), utf8.data(), size, nullptr,
                        nullptr);
    FILE *file = _wfopen(log, L"ab");
    if (!file)
        return 2;
    std::fwrite(utf8.data(), 1, utf8.size(), file);
    std::fclose(file);
    return 0;
}
