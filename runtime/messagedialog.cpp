// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messagedialog.h"

#include "runtime/messagedialogaccessible.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

MessageDialog::MessageDialog(QWidget *parent) : QMessageBox(parent)
{
    MessageDialogAccessible::install();
}

void MessageDialog::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    QString shown = prompt;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setTextFormat(Qt::PlainText);
    setText(shown);
}

QString MessageDialog::copyText() const
{
    const QString rule = QStringLiteral("---------------------------\n");
    QStringList buttonTexts;
    const QList<QAbstractButton *> all = buttons();
    for (const QAbstractButton *button : all)
        buttonTexts << button->text();
    return rule + windowTitle() + u'\n' + rule + m_prompt + u'\n' + rule
           + buttonTexts.join(QStringLiteral("   ")) + u'\n' + rule;
}

void MessageDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(copyText());
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}
