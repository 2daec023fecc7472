// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QMessageBox;

// What assistive technology is told about a message box: a dialog, or an
// alert where it warns, with what it says. Qt tells every message box as an
// alert, which screen readers announce as a warning even when it only
// informs.
class MessageDialogAccessible : public QAccessibleWidget
{
public:
    explicit MessageDialogAccessible(QMessageBox *box);

    // Makes every MessageDialog use this interface; safe to call again.
    static void install();

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;

private:
    QMessageBox *box() const;
    QString prompt() const;
};
