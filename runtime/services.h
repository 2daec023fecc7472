// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QUrl;

// What the window's handlers ask of the platform: message boxes, showing a
// web page, opening a document and telling a screen reader something. The window gets one of these,
// so tests can record what a handler asked for without showing or starting anything.
class Services
{
public:
    // The icon beside a message box's prompt; every box has one OK button.
    enum class MessageIcon { None, Information, Warning };

    // How the window showing a page or document first appears.
    enum class WindowShow { Normal, MinimizedWithFocus };

    virtual ~Services() = default;

    // Shows a modal message box and returns when it is closed. An empty
    // title shows the application title.
    virtual void messageBox(const QString &prompt, MessageIcon icon,
                            const QString &title = QString()) = 0;

    // Shows a web page in the desktop's browser; returns at once. False when
    // the page could not be handed on.
    virtual bool openWebPage(const QUrl &page, WindowShow show) = 0;

    // Hands a document or link to the desktop's default action for it, with
    // no parameters of its own. False when nothing took it.
    virtual bool openDocument(const QString &document, WindowShow show) = 0;

    // Has a screen reader, where one runs, speak a short text at once,
    // leaving the keyboard focus where it is. Nothing is shown.
    virtual void announce(const QString &text) = 0;
};
