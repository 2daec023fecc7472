#pragma once

#include <QString>

// What the window's handlers ask of the platform: message boxes, starting a
// program and opening a document. The window gets one of these, so tests can
// record what a handler asked for without showing or starting anything.
class Services
{
public:
    // Message box styles, by the values the handlers pass.
    enum MessageStyle {
        OkOnly = 0,
        Warning = 48,     // OK button and warning icon
        Information = 64, // OK button and information icon
    };

    // How a started program's window first appears.
    enum WindowStyle {
        Normal = 1,
        MinimizedFocus = 2,
    };

    virtual ~Services() = default;

    // Shows a modal message box and returns when it is closed. An empty
    // title shows the application title.
    virtual void messageBox(const QString &prompt, MessageStyle style,
                            const QString &title = QString()) = 0;

    // Starts the program named first in the command line with the rest as
    // its arguments; returns at once. False when it could not be started.
    virtual bool startProgram(const QString &commandLine, WindowStyle style) = 0;

    // Hands a document or link to the desktop's default action for it, with
    // no parameters of its own. False when nothing took it.
    virtual bool openDocument(const QString &document, WindowStyle show) = 0;
};
