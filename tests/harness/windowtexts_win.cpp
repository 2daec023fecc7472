// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, in UTF-8, the visible windows of a desktop and the texts of their
// controls, as Windows holds them: for a test to read what an installer or
// a message box says, where a screenshot only shows it.
//
//   windowtexts DESKTOP
//   windowtexts DESKTOP --close TITLE
//
// A line for each top-level window, topmost first: "window", its size and
// place on the screen in pixels (WxH+X+Y), its class and its title; then one
// for each visible control beneath it: "  ", its class and its text.
// With --close, it asks each window titled TITLE to close, as its close
// button does, and prints nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {
void print(const std::wstring &line)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, line.data(), int(line.size()), utf8.data(), size, nullptr,
                        nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
}

// Another process's control answers WM_GETTEXT; GetWindowTextW would not ask it.
std::wstring text(HWND window)
{
    wchar_t buffer[4096] = {};
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, std::size(buffer), LPARAM(buffer),
                             SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    std::wstring result(buffer, wcsnlen(buffer, std::min<size_t>(length, std::size(buffer))));
    // A picture's control holds the number of its resource, not a text.
    if (!result.empty() && result.front() == 0xffff)
        return {};
    for (wchar_t &c : result)
        if (c < L' ')
            c = L' ';
    return result;
}

std::wstring className(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, std::size(name));
    return name;
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    if (IsWindowVisible(control))
        print(L"  " + className(control) + L'\t' + text(control));
    return TRUE;
}

BOOL CALLBACK closeWindow(HWND window, LPARAM title)
{
    if (IsWindowVisible(window) && text(window) == reinterpret_cast<const wchar_t *>(title))
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    RECT frame{};
    GetWindowRect(window, &frame);
    print(L"window " + std::to_wstring(frame.right - frame.left) + L'x'
          + std::to_wstring(frame.bottom - frame.top) + L'+' + std::to_wstring(frame.left) + L'+'
          + std::to_wstring(frame.top) + L' ' + className(window) + L'\t' + text(window));
    EnumChildWindows(window, printControl, 0);
    return TRUE;
}
} // namespace

int wmain(int argc, wchar_t **argv)
{
    const bool closing = argc == 4 && std::wstring(argv[2]) == L"--close";
    if (argc != 2 && !closing) {
        std::fputs("usage: windowtexts DESKTOP [--close TITLE]\n", stderr);
        return 2;
    }
    // The thread joins that desktop, whose windows EnumWindows then lists.
    HDESK desktop = OpenDesktopW(argv[1], 0, FALSE, GENERIC_ALL);
    if (!desktop || !SetThreadDesktop(desktop)) {
        std::fprintf(stderr, "windowtexts: no desktop (%lu)\n", GetLastError());
        return 1;
    }
    if (closing)
        EnumWindows(closeWindow, LPARAM(argv[3]));
    else
        EnumWindows(printWindow, 0);
    return 0;
}
