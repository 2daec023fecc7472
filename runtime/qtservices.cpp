// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/qtservices.h"

#include "runtime/announcer.h"
#include "runtime/messagedialog.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>

namespace {

QMessageBox::Icon iconFor(Services::MessageIcon icon)
{
    switch (icon) {
    case Services::MessageIcon::Information:
        return QMessageBox::Information;
    case Services::MessageIcon::Warning:
        return QMessageBox::Warning;
    case Services::MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// What the icon says, for those who cannot see it. A warning is an alert,
// which a screen reader names as such (警告 in Chinese) already.
QString kindOf(Services::MessageIcon icon)
{
    if (icon == Services::MessageIcon::Information)
        return QCoreApplication::translate("QtServices", "信息");
    return {};
}

// Qt's standard OK, in the words of Qt's catalogues and, as on Windows, with
// no icon, which Qt's Linux desktop themes give it. The theme of GTK-based
// desktops gives it a mnemonic too, 确定(&O) in Chinese, which a box that
// Enter and Esc close does without: the button reads 确定 everywhere.
QPushButton *addOkButton(QMessageBox &box)
{
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    QString text = ok->text();
    text.remove(QRegularExpression(QStringLiteral("\\s*\\(&[^&]\\)")));
    text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    ok->setText(text);
    ok->setIcon(QIcon());
    return ok;
}

} // namespace

QtServices::QtServices(QString applicationTitle) : m_applicationTitle(std::move(applicationTitle))
{}

void QtServices::messageBox(const QString &prompt, MessageIcon icon, const QString &title)
{
    MessageDialog box(m_parentWindow);
    box.setWindowTitle(title.isEmpty() ? m_applicationTitle : title);
    box.setIcon(iconFor(icon));
    box.setAccessibleDescription(kindOf(icon));
    box.setPrompt(prompt);
    QPushButton *ok = addOkButton(box);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    bool hadKeyboard = false;
    QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                     [&box, &hadKeyboard] { hadKeyboard = box.isActiveWindow(); });
    box.exec();
    // Window managers hand the keyboard back to the window when its box
    // closes; on a bare X display nobody does, so the window takes it back.
    // A Wayland client cannot take it: there the compositor hands it back.
    if (hadKeyboard && m_parentWindow
        && !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland")))
        m_parentWindow->activateWindow();
}

void QtServices::announce(const QString &text)
{
    if (!m_parentWindow)
        return;
    if (!m_announcer || m_announcer->parentWidget() != m_parentWindow)
        m_announcer = new Announcer(m_parentWindow);
    m_announcer->announce(text);
}
