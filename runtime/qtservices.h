// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "runtime/services.h"

#include <QPointer>

class Announcer;
#include <QWidget>

// The services on the desktop the program runs on: Qt message boxes, and
// pages and documents handed to the desktop without a shell in between.
class QtServices : public Services
{
public:
    explicit QtServices(QString applicationTitle);

    // Message boxes are modal to this window and centred over it.
    void setParentWindow(QWidget *window) { m_parentWindow = window; }

    void messageBox(const QString &prompt, MessageIcon icon,
                    const QString &title = QString()) override;
    bool openWebPage(const QUrl &page, WindowShow show) override;
    bool openDocument(const QString &document, WindowShow show) override;
    // Told from within the window; nothing is told before there is one.
    void announce(const QString &text) override;

private:
    QString m_applicationTitle;
    QPointer<QWidget> m_parentWindow;
    QPointer<Announcer> m_announcer;
};
