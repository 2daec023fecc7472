// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messagedialog.h"

#include "runtime/messagecopy.h"
#include "runtime/messagedialogaccessible.h"

MessageDialog::MessageDialog(QWidget *parent) : QMessageBox(parent)
{
    MessageDialogAccessible::install();
    copyOnCtrlC(this);
}

void MessageDialog::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    QString shown = prompt;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setTextFormat(Qt::PlainText);
    setText(shown);
}
