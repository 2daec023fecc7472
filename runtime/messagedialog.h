// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>

// A message box that copies itself to the clipboard on Ctrl+C in the plain
// text layout desktop users know from other programs' message boxes, and
// that a screen reader hears as a dialog unless it warns.
class MessageDialog : public QMessageBox
{
    Q_OBJECT

public:
    explicit MessageDialog(QWidget *parent = nullptr);

    // The prompt as the program gave it, CR LF line breaks and all; the box
    // shows it with plain line breaks.
    void setPrompt(const QString &prompt);
    QString prompt() const { return m_prompt; }

    // Title, prompt and button texts between dashed rules.
    QString copyText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_prompt;
};
