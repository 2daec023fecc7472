// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Tells a screen reader a short text from within a window, leaving the
// keyboard focus where it is. The widget itself is empty and takes no room.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    // Has the text spoken, even when it is the text told last.
    void announce(const QString &text);
    // The text told last.
    QString text() const { return m_text; }

private:
    // Tells the text told last in the platform's own way, before Qt 6.8.
    void tellPlatform();

    QString m_text;
};
